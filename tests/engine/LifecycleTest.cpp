// Lifecycle order of components as the game relies on it: hidden windows start when first shown,
// Start before the first Update in the frame after activation, balanced enable/disable, walks that
// survive objects being made or destroyed, deferred destruction and quitting.

#include "Probe.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/SceneInternals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace engine::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The journal lines since `from`, without the Update lines unless `withUpdates`.
Journal Since(const Journal& j, std::size_t from, bool withUpdates = true) {
    Journal out;
    for (std::size_t i = from; i < j.size(); ++i) {
        if (withUpdates || j[i].find(":Update") == std::string::npos) out.push_back(j[i]);
    }
    return out;
}

TEST(Lifecycle, HiddenObjectRunsItsStartStepWhenFirstShown) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    GameObject* window = scene.CreateObject("Window", &scene.canvas());
    window->SetActive(false);
    window->AddComponent<Probe>(j, "w");
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_TRUE(j.empty());

    window->SetActive(true);
    EXPECT_EQ(j, (Journal{"w:Awake", "w:OnEnable"}));
    scene.Step(kFrame);  // the frame after activation: Start, then the first Update
    EXPECT_EQ(Since(j, 2), (Journal{"w:Start", "w:Update"}));
    scene.Step(kFrame);
    EXPECT_EQ(Since(j, 4), (Journal{"w:Update"}));
}

TEST(Lifecycle, HidingAndShowingAgainIsBalancedAndNeverStartsTwice) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    GameObject* parent = scene.CreateObject("P", &scene.canvas());
    GameObject* child = scene.CreateObject("C", parent);
    parent->AddComponent<Probe>(j, "p");
    child->AddComponent<Probe>(j, "c");
    scene.Step(kFrame);
    j.clear();

    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"c:OnDisable", "p:OnDisable"}));  // children first
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    scene.Step(kFrame);  // nothing runs on a hidden object
    EXPECT_EQ(j.size(), 2u);

    parent->SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(Since(j, 2), (Journal{"p:OnEnable", "c:OnEnable", "p:Update", "c:Update"}));  // parent first

    // A child hidden on its own stays hidden when the parent comes back.
    j.clear();
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(j, (Journal{"c:OnDisable", "p:OnDisable", "p:OnEnable"}));
    EXPECT_EQ(std::count(j.begin(), j.end(), "p:Start") + std::count(j.begin(), j.end(), "c:Start"), 0);
}

TEST(Lifecycle, ComponentsAddedAtRunTimeAwakeAtOnceAndStartNextFrame) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    GameObject* host = scene.CreateObject("Host", &scene.canvas());
    auto* spawner = host->AddComponent<Probe>(j, "s");
    spawner->onUpdate = [&](Probe& self) {
        if (self.updates == 1) scene.CreateObject("Made", &scene.canvas())->AddComponent<Probe>(j, "m");
    };
    scene.Step(kFrame);
    EXPECT_EQ(j, (Journal{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "m:Awake", "m:OnEnable"}));
    scene.Step(kFrame);
    EXPECT_EQ(Since(j, 6), (Journal{"m:Start", "s:Update", "m:Update"}));
}

TEST(Lifecycle, DisabledComponentKeepsItsStartForWhenItIsEnabled) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    auto* probe = scene.CreateObject("A", &scene.canvas())->AddComponent<Probe>(j, "a");
    probe->SetEnabled(false);
    scene.Step(kFrame);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    probe->SetEnabled(true);
    scene.Step(kFrame);
    EXPECT_EQ(Since(j, 3), (Journal{"a:OnEnable", "a:Start", "a:Update"}));
}

// One component meddles with the others from its Update; every other live component is still
// updated exactly once that frame, and no object made during the walk is updated in it.
struct WalkCase {
    const char* name;
    std::function<void(Scene&, std::vector<Probe*>&, Journal&)> meddle;
    std::vector<int> expectedUpdates;  // of probes 1..4 after the meddling frame
};

class UpdateWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(UpdateWalk, ChangesDuringTheWalkSkipNothingAndUpdateNothingTwice) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    std::vector<Probe*> probes;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "p" + std::to_string(i);
        probes.push_back(scene.CreateObject(name, &scene.canvas())->AddComponent<Probe>(j, name));
    }
    scene.Step(kFrame);  // every probe started and updated once
    probes[0]->onUpdate = [&](Probe&) { GetParam().meddle(scene, probes, j); };
    scene.Step(kFrame);
    std::vector<int> updates;  // read from the journal: a destroyed probe is gone by now
    for (int i = 1; i < 5; ++i) {
        updates.push_back(static_cast<int>(std::count(j.begin(), j.end(), "p" + std::to_string(i) + ":Update")));
    }
    EXPECT_EQ(updates, GetParam().expectedUpdates);
    EXPECT_EQ(std::count(j.begin(), j.end(), "n:Update"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, UpdateWalk,
    ::testing::Values(
        WalkCase{"DestroyLater", [](Scene&, auto& p, Journal&) { Destroy(&p[2]->gameObject()); }, {2, 1, 2, 2}},
        WalkCase{"HideLater", [](Scene&, auto& p, Journal&) { p[3]->gameObject().SetActive(false); }, {2, 2, 1, 2}},
        WalkCase{"HideAndShowLater",
                 [](Scene&, auto& p, Journal&) {
                     p[3]->gameObject().SetActive(false);
                     p[3]->gameObject().SetActive(true);
                 },
                 {2, 2, 1, 2}},
        WalkCase{"MakeMany",
                 [](Scene& s, auto&, Journal& j) {
                     for (int i = 0; i < 40; ++i) s.CreateObject("New", &s.canvas())->AddComponent<Probe>(j, "n");
                 },
                 {2, 2, 2, 2}},
        WalkCase{"DestroySelf", [](Scene&, auto& p, Journal&) { Destroy(&p[0]->gameObject()); }, {2, 2, 2, 2}}),
    [](const ::testing::TestParamInfo<WalkCase>& walk) { return std::string(walk.param.name); });

TEST(Lifecycle, DestroyedObjectReadsAsAbsentFromTheEndOfTheFrame) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    GameObject* parent = scene.CreateObject("P", &scene.canvas());
    GameObject* child = scene.CreateObject("C", parent);
    Ref<Probe> pp = parent->AddComponent<Probe>(j, "p");
    Ref<Probe> cp = child->AddComponent<Probe>(j, "c");
    Ref<GameObject> childRef = child;
    scene.Step(kFrame);
    j.clear();

    pp->onUpdate = [&](Probe&) {
        Destroy(parent);
        Destroy(parent);        // twice is harmless
        EXPECT_TRUE(childRef);  // still there until the frame ends
        EXPECT_TRUE(child->destroyPending());
        EXPECT_FALSE(cp->isActiveAndEnabled());
    };
    scene.Step(kFrame);
    EXPECT_FALSE(pp);
    EXPECT_FALSE(cp);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.Find("P"), nullptr);
    EXPECT_EQ(Since(j, 0, false), (Journal{"c:OnDisable", "p:OnDisable", "c:OnDestroy", "p:OnDestroy"}));
}

TEST(Lifecycle, DestroyAfterDelayRunsOnGameTime) {
    Scene scene;
    Ref<GameObject> o = scene.CreateObject("Doomed", &scene.canvas());
    Destroy(o.get(), 0.5f);
    scene.SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) scene.Step(0.25f);
    EXPECT_TRUE(o);
    scene.SetTimeScale(1.0f);
    scene.Step(0.25f);
    EXPECT_TRUE(o);
    scene.Step(0.25f);  // game time 0.5
    EXPECT_FALSE(o);
}

TEST(Lifecycle, TheCanvasCannotBeDestroyed) {
    Scene scene;
    LogCapture log;
    Log::SetStderrEnabled(false);
    Destroy(&scene.canvas());
    scene.Step(kFrame);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(scene.canvas().name(), "Canvas");
    EXPECT_EQ(log.Count(LogLevel::Error, "canvas"), 1);
}

TEST(Lifecycle, DestroyingTheSceneDisablesAndDestroysEverything) {
    Journal j;
    {
        Scene scene;
        scene.CreateObject("A", &scene.canvas())->AddComponent<Probe>(j, "a");
        GameObject* hidden = scene.CreateObject("H", &scene.canvas());
        hidden->SetActive(false);
        hidden->AddComponent<Probe>(j, "h");  // never awoken: no OnDestroy
        scene.Step(kFrame);
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, QuitReachesEveryLiveComponentOnce) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    scene.CreateObject("A", &scene.canvas())->AddComponent<Probe>(j, "a");
    GameObject* hidden = scene.CreateObject("H", &scene.canvas());
    hidden->AddComponent<Probe>(j, "h");
    hidden->SetActive(false);  // shown once, hidden now: still told
    GameObject* neverShown = scene.CreateObject("N", &scene.canvas());
    neverShown->SetActive(false);
    neverShown->AddComponent<Probe>(j, "n");  // never set up: left out
    scene.CreateObject("Root")->AddComponent<Probe>(j, "r");
    Ref<GameObject> doomed = scene.CreateObject("D", &scene.canvas());
    doomed->AddComponent<Probe>(j, "d");
    Destroy(doomed.get());
    int signalled = 0;
    Connection c = Application::quitting().Connect([&] {
        ++signalled;
        EXPECT_TRUE(std::none_of(j.begin(), j.end(), [](auto& l) { return l.ends_with(":Quit"); }));
    });
    scene.Quit();
    scene.Quit();
    c.Disconnect();
    Journal quits;
    std::copy_if(j.begin(), j.end(), std::back_inserter(quits), [](auto& l) { return l.ends_with(":Quit"); });
    EXPECT_EQ(quits, (Journal{"a:Quit", "h:Quit", "r:Quit"}));
    EXPECT_EQ(signalled, 1);
    EXPECT_TRUE(scene.quitting());
}

TEST(Lifecycle, BuildScopeDefersAwakeUntilTheBuilderHasConfiguredFields) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    Prefab prefab{"Popup", [&j](GameObject& root) {
                      auto* probe = root.AddComponent<Probe>(j, "root");
                      probe->configured = "set";
                      auto* label = root.scene().CreateObject("Label", &root)->AddComponent<Probe>(j, "label");
                      label->configured = "text";
                      EXPECT_TRUE(j.empty());
                  }};
    GameObject* copy = Instantiate(prefab, &scene.canvas());
    EXPECT_EQ(j, (Journal{"root:Awake(set)", "root:OnEnable", "label:Awake(text)", "label:OnEnable"}));
    EXPECT_EQ(copy->name(), "Popup");
    EXPECT_EQ(copy->parent(), &scene.canvas());

    // A scope opened by hand works the same, and scopes nest: the outermost close runs them.
    j.clear();
    {
        Scene::BuildScope outer(scene);
        {
            Scene::BuildScope inner(scene);
            scene.CreateObject("X", &scene.canvas())->AddComponent<Probe>(j, "x");
        }
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"x:Awake", "x:OnEnable"}));
}

TEST(Lifecycle, PrefabCopiesAreIndependent) {
    Journal j;
    Scene scene;
    struct Holder : Component {
        Probe* label = nullptr;
    };
    Prefab prefab{"Row", [&j](GameObject& root) {
                      root.AddComponent<Holder>()->label =
                          root.scene().CreateObject("Label", &root)->AddComponent<Probe>(j, "l");
                  }};
    GameObject* a = Instantiate(prefab, &scene.canvas());
    GameObject* b = Instantiate(prefab, &scene.canvas());
    Probe* la = a->GetComponent<Holder>()->label;
    Probe* lb = b->GetComponent<Holder>()->label;
    EXPECT_NE(la, lb);
    EXPECT_EQ(&la->gameObject(), a->Find("Label"));
    EXPECT_EQ(&lb->gameObject(), b->Find("Label"));
    Destroy(a);
    scene.Step(kFrame);
    EXPECT_EQ(b->GetComponent<Holder>()->label, lb);
    EXPECT_EQ(lb->updates, 1);
}

// A component with only a start step (most of a window's parts): it runs that, and then costs the
// frame nothing.
class StartsOnly : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

TEST(Lifecycle, ComponentsWithoutAnUpdateLeaveTheFrameAndThoseWithOneStayInIt) {
    Journal journal;  // outlives the scene, whose end the probe writes down too
    Scene scene;
    GameObject* window = scene.CreateObject("Window", &scene.canvas());
    std::vector<StartsOnly*> parts;
    for (int i = 0; i < 50; ++i) parts.push_back(window->AddComponent<StartsOnly>());
    window->AddComponent<Probe>(journal, "Window");
    for (int i = 0; i < 3; ++i) scene.Step(kFrame);
    EXPECT_EQ(scene.internals().active.size(), 1u) << "only the probe is walked each frame";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Window:Update"), 3);

    // Hidden and shown again: the probe is walked again, the others still are not, and none starts twice.
    window->SetActive(false);
    scene.Step(kFrame);
    window->SetActive(true);
    for (int i = 0; i < 2; ++i) scene.Step(kFrame);
    EXPECT_EQ(scene.internals().active.size(), 1u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Window:Update"), 5);
    for (const StartsOnly* part : parts) EXPECT_EQ(part->starts, 1);
}

TEST(Lifecycle, ExceptionInAnUpdateIsLoggedAndTheFrameGoesOn) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    LogCapture log;
    Log::SetStderrEnabled(false);
    auto* thrower = scene.CreateObject("T", &scene.canvas())->AddComponent<Probe>(j, "t");
    auto* after = scene.CreateObject("U", &scene.canvas())->AddComponent<Probe>(j, "u");
    thrower->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    scene.Step(kFrame);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(after->updates, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
}

TEST(Scene, CurrentIsTheLatestLiveSceneAndFallsBack) {
    EXPECT_EQ(Scene::Current(), nullptr);
    auto first = std::make_unique<Scene>();
    {
        Scene second;
        EXPECT_EQ(Scene::Current(), &second);
        auto third = std::make_unique<Scene>();
        Scene* thirdPtr = third.get();
        EXPECT_EQ(Scene::Current(), thirdPtr);
        // Freed out of order: the chain skips it.
        Scene* secondPtr = &second;
        third.reset();
        EXPECT_EQ(Scene::Current(), secondPtr);
    }
    EXPECT_EQ(Scene::Current(), first.get());
    first.reset();
    EXPECT_EQ(Scene::Current(), nullptr);
}

TEST(Scene, FindByPathFromTheCanvasOrFromARoot) {
    Scene scene;
    GameObject* menu = scene.CreateObject("Menu", &scene.canvas());
    GameObject* button = scene.CreateObject("Button", menu);
    GameObject* module = scene.CreateObject("CorvaneTweenModule");
    GameObject* inner = scene.CreateObject("Inner", module);
    button->SetActive(false);  // hidden objects are found too

    struct Case {
        const char* path;
        GameObject* expected;
    };
    for (const Case& c :
         {Case{"Menu", menu}, Case{"Menu/Button", button}, Case{"/CorvaneTweenModule", module},
          Case{"/CorvaneTweenModule/Inner", inner}, Case{"/Canvas/Menu", menu}, Case{"CorvaneTweenModule", nullptr},
          Case{"Menu/Nope", nullptr}, Case{"Menu//Button", nullptr}, Case{"Menu/", nullptr}, Case{"", nullptr},
          Case{"/", nullptr}}) {
        EXPECT_EQ(scene.Find(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(button->Path(), "Menu/Button");
    EXPECT_EQ(inner->Path(), "CorvaneTweenModule/Inner");
}

TEST(Scene, ReparentingUnderADescendantIsRefused) {
    Scene scene;
    LogCapture log;
    Log::SetStderrEnabled(false);
    GameObject* a = scene.CreateObject("A", &scene.canvas());
    GameObject* b = scene.CreateObject("B", a);
    a->SetParent(b);
    a->SetParent(a);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(a->parent(), &scene.canvas());
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(Scene, ReparentingChangesActivityAndSiblingOrder) {
    Journal j;  // outlives the scene, which writes to it as it goes
    Scene scene;
    GameObject* hidden = scene.CreateObject("Hidden", &scene.canvas());
    hidden->SetActive(false);
    GameObject* shown = scene.CreateObject("Shown", &scene.canvas());
    GameObject* o = scene.CreateObject("O", shown);
    o->AddComponent<Probe>(j, "o");
    o->SetParent(hidden);
    o->SetParent(shown);
    EXPECT_EQ(j, (Journal{"o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable"}));

    GameObject* c = scene.CreateObject("C", shown);
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetSiblingIndex(0);
    EXPECT_EQ(shown->GetChild(0), c);
    EXPECT_EQ(shown->GetChild(1), o);
    EXPECT_EQ(shown->GetChild(2), nullptr);
    EXPECT_EQ(shown->GetChild(-1), nullptr);
    c->transform().SetAsLastSibling();
    EXPECT_EQ(shown->GetChild(1), c);
}

}  // namespace
}  // namespace engine::testing
