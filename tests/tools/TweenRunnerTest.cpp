// The runner: ids, the frame walk, pools, the host object's life and the generic forms.
#include "TweenFixture.h"

#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tools::Tween::testing {
namespace {

// Each test starts with a scene that has no runner yet, which is why ids can be checked as plain
// numbers.
class TweenRunner : public TweenFixture {};

TEST_F(TweenRunner, IdsRiseFromOneAndTheFirstFrameIsSkipped) {
    std::vector<float> values;
    // Nothing makes the runner ahead of time: the host object appears with the first static call,
    // here TweenFloat.
    EXPECT_EQ(Runner(), nullptr);
    EXPECT_EQ(Tween::TweenFloat([&](float v) { values.push_back(v); }, 0.0f, 1.0f, 0.5f), 1);
    ASSERT_NE(Runner(), nullptr);
    Frames(1);
    EXPECT_TRUE(values.empty());
    Frames(1);
    EXPECT_EQ(values.size(), 1u);
    // By the end of these frames the first tween is over. Its id is not handed out again, and the
    // float and vector kinds draw from the same sequence.
    Frames(2);
    EXPECT_EQ(Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.5f), 2);
    EXPECT_EQ(Tween::TweenVector2([](engine::Vector2) {}, engine::Vector2(0), engine::Vector2(1), 0.5f), 3);
}

TEST_F(TweenRunner, ACompletionCallbackThatStartsATweenSeesItUpdatedInTheSameWalk) {
    WarmUp();
    std::vector<float> next;
    int nextId = 0;
    const int first =
        Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.25f, 0.0f,
                          [&] { nextId = Tween::TweenFloat([&](float v) { next.push_back(v); }, 5.0f, 9.0f, 1.0f); });
    // The callback adds its tween to the list while the walk is under way, and the walk reaches it
    // before the frame ends. No time has passed for it, so it hands out its start, 5; a walk
    // bounded by the count at its beginning would leave `next` empty.
    Frames(1);
    EXPECT_FALSE(Tween::TweenIsActive(first));
    EXPECT_TRUE(Tween::TweenIsActive(nextId));
    EXPECT_EQ(next, std::vector<float>{5.0f});  // its first update, at elapsed 0
}

TEST_F(TweenRunner, TweenIsActiveWhileDelayedAndNotOnceTheCallbackHasRun) {
    WarmUp();
    bool activeInCallback = false;
    // Captured by reference, because the id is known only once TweenFloat returns; the callback
    // runs frames later and then reads the assigned value.
    int id = 0;
    id = Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.25f, 1.0f, [&] { activeInCallback = Tween::TweenIsActive(id); });
    Frames(3);
    EXPECT_TRUE(Tween::TweenIsActive(id));
    // The fourth frame uses up the 1 s delay, and the fifth covers the 0.25 s duration and runs
    // the callback.
    Frames(2);
    EXPECT_TRUE(activeInCallback);  // still listed while its own callback runs
    EXPECT_FALSE(Tween::TweenIsActive(id));
}

TEST_F(TweenRunner, PoolsAreReusedPerKindWithoutConstructingAgain) {
    WarmUp();
    // The counter is static and tests in the same program share it, so the checks compare against
    // this reading and not against fixed numbers.
    const auto constructed = ProcessTween::constructedCount();
    (void)Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.25f);
    (void)Tween::TweenVector2([](engine::Vector2) {}, engine::Vector2(0), engine::Vector2(1), 0.25f);
    Frames(1);
    EXPECT_EQ(ProcessTween::constructedCount(), constructed + 2);
    EXPECT_EQ(Runner()->dormantTweenCount(), 2);
    EXPECT_EQ(Runner()->activeTweenCount(), 0);

    for (int round = 0; round < 3; ++round) {
        (void)Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.25f);
        (void)Tween::TweenVector2([](engine::Vector2) {}, engine::Vector2(0), engine::Vector2(1), 0.25f);
        // Both processes came out of the pools, so the total stays at 2; a new one made beside a
        // pooled one would raise it.
        EXPECT_EQ(Runner()->totalTweenCount(), 2);
        Frames(1);
    }
    EXPECT_EQ(ProcessTween::constructedCount(), constructed + 2);

    // A kind whose pool is empty makes its own process; the pools of the others stay as they are.
    (void)Tween::TweenVector3([](engine::Vector3) {}, engine::Vector3(0), engine::Vector3(1), 0.25f);
    EXPECT_EQ(ProcessTween::constructedCount(), constructed + 3);
    EXPECT_EQ(Runner()->dormantTweenCount(), 2);
}

TEST_F(TweenRunner, StoppingAnEarlierTweenDuringTheWalkSkipsNoneAndRepeatsNone) {
    WarmUp();
    std::vector<std::string> order;
    int first = 0;
    first = Tween::TweenFloat([&](float) { order.emplace_back("a"); }, 0.0f, 1.0f, 5.0f);
    (void)Tween::TweenFloat(
        [&](float) {
            order.emplace_back("b");
            // In the second frame this id belongs to a tween that is already stopped, and the
            // repeated call must change nothing.
            Tween::StopTween(first);
        },
        0.0f, 1.0f, 5.0f);
    (void)Tween::TweenFloat([&](float) { order.emplace_back("c"); }, 0.0f, 1.0f, 5.0f);
    Frames(2);
    // Stopping "a" leaves a gap in front of the walk's position. If the later entries moved down
    // at once, "c" would be passed over in the first frame.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "b", "c"}));
    EXPECT_EQ(Runner()->activeTweenCount(), 2);
}

// The walk steps a run of tweens that share kind, easing and clock in one go; every change of
// those, a delayed tween and a hole made during the walk must still leave the start order intact.
TEST_F(TweenRunner, TheWalkKeepsStartOrderAcrossKindsClocksEasingsDelaysAndHoles) {
    WarmUp();
    std::vector<std::string> order;
    // The inner lambda takes `auto`, so one helper serves float and int tweens. It keeps just the
    // pointer to the name, which is fine for string literals because they live as long as the
    // program.
    const auto note = [&order](const char* name) { return [&order, name](auto) { order.emplace_back(name); }; };
    // "b" captures this by reference before "d" exists; it is set below, before the first frame
    // can run the action.
    int d = 0;
    (void)Tween::TweenFloat(note("a"), 0.0f, 1.0f, 5.0f, 0.0f, {}, false, TweenType::Linear);
    (void)Tween::TweenFloat(
        [&](float) {
            order.emplace_back("b");
            Tween::StopTween(d);  // a later tween of the same run
        },
        0.0f, 1.0f, 5.0f, 0.0f, {}, false, TweenType::Linear);
    (void)Tween::TweenFloat(note("c"), 0.0f, 1.0f, 5.0f, 0.0f, {}, true, TweenType::Linear);
    d = Tween::TweenFloat(note("d"), 0.0f, 1.0f, 5.0f, 0.0f, {}, true, TweenType::Linear);
    (void)Tween::TweenInt(note("e"), 0, 10, 5.0f, 0.0f, {}, true, TweenType::Linear);
    (void)Tween::TweenFloat(note("f"), 0.0f, 1.0f, 5.0f, 0.1f, {}, true, TweenType::Linear);  // starts in frame 1
    (void)Tween::TweenFloat(note("g"), 0.0f, 1.0f, 5.0f, 0.0f, {}, true, TweenType::Linear);
    (void)Tween::TweenFloat(note("h"), 0.0f, 1.0f, 5.0f, 0.0f, {}, true, TweenType::EaseOutQuint);
    Frames(2);
    // "d" never appears, since "b" stops it before the walk gets there. "f" spends the first frame
    // on its delay and then takes its place between "e" and "g", where it was started, not at the
    // end.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "e", "g", "h", "a", "b", "c", "e", "f", "g", "h"}));
    EXPECT_EQ(Runner()->activeTweenCount(), 7);
}

TEST_F(TweenRunner, ATweenThatStopsAndRestartsItselfKeepsItsCallablesIntact) {
    WarmUp();
    std::vector<float> restarted;
    int id = 0;
    auto label = std::make_shared<std::string>("first");
    // The update action stops its own tween and starts another of the same kind: the new tween must
    // not take over the process whose action is still running.
    id = Tween::TweenFloat(
        [&, label](float) {
            // The stop must not destroy the callable that is running. After the reset below, the
            // captured `label` is the sole owner of the string, so reading it after the restart
            // shows whether the captures are still alive.
            Tween::StopTween(id);
            id = Tween::TweenFloat([&](float v) { restarted.push_back(v); }, 0.0f, 1.0f, 0.5f, 0.0f, {}, false,
                                   TweenType::Linear);
            EXPECT_EQ(*label, "first");
        },
        0.0f, 1.0f, 1.0f);
    label.reset();
    Frames(3);
    // The new tween joins the list during the first frame and is updated there at elapsed 0, then
    // at 0.25 s and 0.5 s of its 0.5 s duration.
    EXPECT_EQ(restarted, (std::vector<float>{0.0f, 0.5f, 1.0f}));

    // A callback that stops its own tween again leaves the process in the pool only once.
    int selfStopping = 0;
    // The stop asks for the callback from inside that callback, so running it again would recurse
    // without end.
    selfStopping =
        Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 0.25f, 0.0f, [&] { Tween::StopTween(selfStopping, true); });
    Frames(1);
    EXPECT_EQ(Runner()->dormantTweenCount(), 2);  // the two processes made so far, each once
    // Two tweens started together show whether the pool holds a process twice: both would get the
    // same one, and the second start would overwrite the first one's action and values.
    std::vector<float> a;
    std::vector<float> b;
    (void)Tween::TweenFloat([&](float v) { a.push_back(v); }, 0.0f, 1.0f, 1.0f, 0.0f, {}, false, TweenType::Linear);
    (void)Tween::TweenFloat([&](float v) { b.push_back(v); }, 2.0f, 3.0f, 1.0f, 0.0f, {}, false, TweenType::Linear);
    Frames(1);
    EXPECT_EQ(a, std::vector<float>{0.25f});
    EXPECT_EQ(b, std::vector<float>{2.25f});
    EXPECT_EQ(Runner()->totalTweenCount(), 2);
}

TEST_F(TweenRunner, QuitDestroysTheHostAndTheNextCallStartsAFreshRunner) {
    WarmUp();
    EXPECT_EQ(Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 5.0f), 1);
    EXPECT_EQ(Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 5.0f), 2);
    scene.Quit();
    // The host outlives the quit call itself and is gone after the next frame.
    ASSERT_NE(Runner(), nullptr);
    Frames(1);
    EXPECT_EQ(Runner(), nullptr);
    // Even this query makes a runner when there is none, so the host exists again on the next
    // line.
    EXPECT_FALSE(Tween::TweenIsActive(1));  // a fresh runner, without the old tweens
    ASSERT_NE(Runner(), nullptr);
    // Ids begin at 1 again with a new runner, so an id kept from before the quit can now name a
    // different tween.
    EXPECT_EQ(Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 5.0f), 1);

    // Destroying the host directly has to end the same way as quitting: the runner is gone after
    // one frame and the next call builds another.
    engine::Destroy(&Runner()->gameObject());
    Frames(1);
    EXPECT_EQ(Runner(), nullptr);
    EXPECT_EQ(Tween::TweenInt([](int) {}, 0, 1, 5.0f), 1);
    EXPECT_EQ(Runner()->totalTweenCount(), 1);
}

TEST_F(TweenRunner, GenericFormsPickTheKindOrWarn) {
    WarmUp();
    // The log is searched for this text, so it has to change together with the module's warning.
    constexpr const char* kWarning = "Этот тип значения не поддерживается модулем";
    const CurvePtr curve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1));
    engine::Quaternion q;
    q.x = 0, q.y = 0, q.z = 0, q.w = 1;

    EXPECT_EQ(Tween::TweenValue<double>([](double) {}, 0.0, 1.0, 1.0f), 0);
    // A quaternion is refused in the easing form but accepted in the curve form further down, so
    // support depends on the form as well as on the type.
    EXPECT_EQ(Tween::TweenValue<engine::Quaternion>([](engine::Quaternion) {}, q, q, 1.0f), 0);
    EXPECT_EQ(Tween::TweenTweenValueCustom<std::string>([](const std::string&) {}, "a", "b", 1.0f, curve), 0);
    EXPECT_EQ(Tween::TweenValueCustom<unsigned>([](unsigned) {}, [] { return 0u; }, 1u, 1.0f, curve), 0);
    // Each of the four refused calls warns once, returns 0, which is no tween's id, and leaves no
    // process behind.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kWarning), 4);
    EXPECT_EQ(Runner()->totalTweenCount(), 0);

    float value = 0.0f;
    engine::Quaternion rotation;
    const int f = Tween::TweenValue([&](float v) { value = v; }, 0.0f, 8.0f, 1.0f, 0.0f, {}, false, TweenType::Linear);
    const int r = Tween::TweenValueCustom<engine::Quaternion>([&](engine::Quaternion v) { rotation = v; },
                                                              [q] { return q; }, q, 1.0f, curve);
    EXPECT_GT(f, 0);
    EXPECT_GT(r, 0);
    EXPECT_TRUE(Tween::TweenIsActive(r));
    Frames(1);
    // A quarter of the way from 0 to 8 is 2. The rotation runs from `q` to `q`, so it shows that
    // the value arrives without depending on the curve.
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(rotation == q);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kWarning), 4);
}

}  // namespace
}  // namespace Corvane::Tools::Tween::testing
