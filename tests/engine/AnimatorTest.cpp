// The animator's parameters and the handlers the scene attaches to them.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Handlers run synchronously inside the setter, so the shared list records their exact order.
// Setting a bool to the value it already has still calls its handler.
TEST(Animator, ParametersReachTheirHandlersAndUnknownOnesAreRecorded) {
    Scene scene;
    auto* anim = scene.CreateObject("Window", &scene.canvas())->AddComponent<Animator>();
    std::vector<std::string> seen;
    anim->OnTrigger("Show", [&] { seen.push_back("show"); });
    anim->OnBool("Open", [&](bool open) { seen.push_back(open ? "open" : "closed"); });
    anim->OnStopPlayback([&] { seen.push_back("stop"); });

    anim->SetTrigger("Show");
    anim->SetTrigger("Show");
    anim->SetTrigger("Nobody");  // no handler: only counted
    anim->SetBool("Open", true);
    anim->SetBool("Open", true);  // applied again
    // Without a handler the value is still stored, and GetBool returns it below.
    anim->SetBool("Pulse", true);
    anim->StopPlayback();
    EXPECT_EQ(seen, (std::vector<std::string>{"show", "show", "open", "open", "stop"}));
    EXPECT_EQ(anim->TriggerCount("Show"), 2);
    EXPECT_EQ(anim->TriggerCount("Nobody"), 1);
    // A trigger that was never set counts 0, just as an unknown bool reads false.
    EXPECT_EQ(anim->TriggerCount("Hide"), 0);
    EXPECT_TRUE(anim->GetBool("Pulse"));
    EXPECT_FALSE(anim->GetBool("Missing"));
}

TEST(Animator, AHandlerMayReplaceItselfWhileItRuns) {
    Scene scene;
    auto* anim = scene.CreateObject("Cell", &scene.canvas())->AddComponent<Animator>();
    int first = 0;
    int second = 0;
    // The animator must keep the running handler alive while its entry is replaced. The counters
    // are locals of the test, so the inner handler's references outlast the outer one.
    anim->OnTrigger("Open", [&, anim] {
        ++first;
        anim->OnTrigger("Open", [&] { ++second; });
    });
    anim->SetTrigger("Open");
    anim->SetTrigger("Open");
    // The second trigger reaches only the replacement; if handlers were added up instead, first
    // would be 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine::testing
