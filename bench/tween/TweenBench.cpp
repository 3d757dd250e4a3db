// Our tween runner against tweeny, on the same work: 1000 float tweens with a quintic ease-out,
// each created, stepped by 1/60 s every frame until it has finished and read on every step. Each
// side reports nanoseconds per tween-step; the comparison reports both, with creation apart and
// only the steps each side really made credited, and their ratio. A steady
// stream of short tweens reports how many process objects were constructed after warm-up.
#include "engine/Scene.h"
#include "tools/tween/ProcessTween.h"
#include "tools/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

// tweeny uses the fixed-width integer types without including <cstdint>, so it comes after it.
#include <tweeny.h>

namespace {

using Corvane::Tools::Tween::ProcessTween;
using Corvane::Tools::Tween::Tween;
using Corvane::Tools::Tween::TweenType;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDurationSeconds = 1.0f;
constexpr int kFrames = 61;  // 60 frames of easing and the one that lands on the target
constexpr double kStepsPerRound = double(kTweens) * kFrames;

using TweenyFloat = tweeny::tween<float>;

// One round of ours: start every tween, then step the scene until all have finished.
void OursRound(engine::Scene& scene, std::vector<float>& values) {
    for (int i = 0; i < kTweens; ++i) {
        float* slot = &values[static_cast<std::size_t>(i)];
        (void)Tween::TweenFloat([slot](float v) { *slot = v; }, 0.0f, 1.0f, kDurationSeconds, 0.0f, {}, false,
                                TweenType::EaseOutQuint);
    }
    for (int frame = 0; frame < kFrames; ++frame) scene.Step(kFrame);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
}

// tweeny's 1000 tweens of the same round. Its durations are integer milliseconds, so a frame is
// stepped as a fraction of the whole tween instead, which keeps the 1/60 s frame exact.
void MakeTweenyTweens(std::vector<TweenyFloat>& tweens) {
    tweens.clear();
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f)
                             .during(static_cast<std::uint16_t>(kDurationSeconds * 1000.0f))
                             .via(tweeny::easing::quinticOut));
    }
}

// The same round with tweeny.
void TweenyRound(std::vector<TweenyFloat>& tweens, std::vector<float>& values) {
    MakeTweenyTweens(tweens);
    const float progressPerFrame = kFrame / kDurationSeconds;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kTweens; ++i) {
            values[static_cast<std::size_t>(i)] = tweens[static_cast<std::size_t>(i)].step(progressPerFrame);
        }
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
}

// A scene whose runner exists and has had its skipped first frame.
struct OursSetup {
    engine::Scene scene;
    std::vector<float> values = std::vector<float>(kTweens);
    OursSetup() {
        (void)Tween::TweenIsActive(0);
        scene.Step(kFrame);
        OursRound(scene, values);  // fills the float pool
    }
};

// Nanoseconds per tween-step of `round`, timed around each call.
template <typename Round>
double TimeRounds(benchmark::State& state, Round round) {
    std::chrono::duration<double, std::nano> total{0};
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
        const auto start = std::chrono::steady_clock::now();
        round();
        total += std::chrono::steady_clock::now() - start;
    }
    return total.count() / (double(state.iterations()) * kStepsPerRound);
}

void BM_OursFloatQuintOut(benchmark::State& state) {
    OursSetup setup;
    state.counters["ns_per_tween_step"] = TimeRounds(state, [&] { OursRound(setup.scene, setup.values); });
}
BENCHMARK(BM_OursFloatQuintOut)->Unit(benchmark::kMicrosecond);

void BM_TweenyFloatQuintOut(benchmark::State& state) {
    std::vector<TweenyFloat> tweens;
    tweens.reserve(kTweens);
    std::vector<float> values(kTweens);
    state.counters["ns_per_tween_step"] = TimeRounds(state, [&] { TweenyRound(tweens, values); });
}
BENCHMARK(BM_TweenyFloatQuintOut)->Unit(benchmark::kMicrosecond);

// Both sides in turn within each iteration, so that they share the machine's state, on equal
// work: creating the tweens is timed apart from stepping them, and each side is credited only with
// the steps it really made (ours: calls of the setter; tweeny: steps of a tween not yet at its end),
// so neither is paid for frames in which a finished tween costs nothing. The ratio is of the
// stepping, ours over tweeny, and must stay at or below 0.4.
void BM_CompareOursToTweeny(benchmark::State& state) {
    OursSetup ours;
    std::vector<TweenyFloat> tweens;
    tweens.reserve(kTweens);
    std::vector<float> values(kTweens);
    using Nanoseconds = std::chrono::duration<double, std::nano>;
    Nanoseconds oursCreate{0}, oursStep{0}, tweenyCreate{0}, tweenyStep{0};
    double oursSteps = 0;
    double tweenySteps = 0;
    std::int64_t oursCalls = 0;
    const auto now = [] { return std::chrono::steady_clock::now(); };
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
        auto t0 = now();
        for (int i = 0; i < kTweens; ++i) {
            float* slot = &ours.values[static_cast<std::size_t>(i)];
            (void)Tween::TweenFloat(
                [slot, &oursCalls](float v) {
                    *slot = v;
                    ++oursCalls;
                },
                0.0f, 1.0f, kDurationSeconds, 0.0f, {}, false, TweenType::EaseOutQuint);
        }
        auto t1 = now();
        const std::int64_t callsBefore = oursCalls;
        for (int frame = 0; frame < kFrames; ++frame) ours.scene.Step(kFrame);
        benchmark::DoNotOptimize(ours.values.data());
        auto t2 = now();
        oursCreate += t1 - t0;
        oursStep += t2 - t1;
        oursSteps += static_cast<double>(oursCalls - callsBefore);

        t0 = now();
        MakeTweenyTweens(tweens);
        t1 = now();
        const float progressPerFrame = kFrame / kDurationSeconds;
        std::int64_t made = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kTweens; ++i) {
                TweenyFloat& tween = tweens[static_cast<std::size_t>(i)];
                if (tween.progress() >= 1.0f) continue;
                values[static_cast<std::size_t>(i)] = tween.step(progressPerFrame);
                ++made;
            }
        }
        benchmark::DoNotOptimize(values.data());
        t2 = now();
        tweenyCreate += t1 - t0;
        tweenyStep += t2 - t1;
        tweenySteps += static_cast<double>(made);
    }
    const double created = double(state.iterations()) * kTweens;
    const double oursNs = oursStep.count() / oursSteps;
    const double tweenyNs = tweenyStep.count() / tweenySteps;
    state.counters["ours_ns_per_step"] = oursNs;
    state.counters["tweeny_ns_per_step"] = tweenyNs;
    state.counters["ours_steps_per_tween"] = oursSteps / created;
    state.counters["tweeny_steps_per_tween"] = tweenySteps / created;
    state.counters["ours_ns_per_create"] = oursCreate.count() / created;
    state.counters["tweeny_ns_per_create"] = tweenyCreate.count() / created;
    state.counters["ratio"] = oursNs / tweenyNs;
    state.counters["goal_met"] = oursNs <= 0.4 * tweenyNs ? 1.0 : 0.0;
    if (ours.values[0] != 1.0f || values[0] != 1.0f) state.SkipWithError("a tween did not reach its target");
}
BENCHMARK(BM_CompareOursToTweeny)->Unit(benchmark::kMicrosecond);

// A steady stream: every frame starts 20 short float tweens (a quarter second), so about 300 run at
// once. After warm-up no process object may be constructed.
void BM_SteadyStreamOfShortTweens(benchmark::State& state) {
    engine::Scene scene;
    float sink = 0.0f;
    const auto frame = [&] {
        for (int i = 0; i < 20; ++i) {
            (void)Tween::TweenFloat([&sink](float v) { sink += v; }, 0.0f, 1.0f, 0.25f);
        }
        scene.Step(kFrame);
    };
    for (int i = 0; i < 120; ++i) frame();
    const std::uint64_t warmedUp = ProcessTween::constructedCount();
    for (auto _ : state) frame();  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
    const std::uint64_t after = ProcessTween::constructedCount() - warmedUp;
    benchmark::DoNotOptimize(sink);
    state.counters["constructed_after_warmup"] = static_cast<double>(after);
    if (after != 0) state.SkipWithError("process objects were constructed after warm-up");
}
BENCHMARK(BM_SteadyStreamOfShortTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
