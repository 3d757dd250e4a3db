// The history window over a hundred-year life (a record a year, each with a few events), in the
// real game scene, drawn by the software renderer on an offscreen surface.
//
// BM_BuildHistoryWindow100Years: the office's button opens the window (the history read from the
// settings file, the chart and the chronicle filled) and the frame is stepped, not drawn.
// BM_OpenHistoryWindow100Years: the same, and the frame drawn (its labels rendered afresh).
// BM_IdleFrameHistoryWindow: the window stays open and nothing changes: the scene steps, the
// frame is prepared and found equal to the last, and nothing is drawn (frames_drawn 0). Goal:
// within the idle-frame figure of the SDL benchmarks (BM_IdleFrame200Labels).

#include "GameSession.h"
#include "app/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "services/LifeHistory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kYears = 100;

// A game session in the office with a hundred years of history stored.
struct HistorySession {
    bench::GameSession session;
    std::unique_ptr<engine::sdl::OffscreenRenderer> renderer;
    std::string error;

    HistorySession() {
        if (session.setupError()) {
            error = *session.setupError();
            return;
        }
        if (auto failure = session.Run("wait 6\npress StartMenu/PanelNewGame/ButtonGo\nframes 1\n"
                                       "type AgeMenu/Card/Input 20\npress AgeMenu/Card/ButtonGo\nframes 1\n"
                                       "press Windows/Main/NewGamePanel/Panel/ButtonNew\nframes 1")) {
            error = *failure;
            return;
        }
        services::LifeHistory history(session.store());
        for (int i = 0; i < kYears; ++i) {
            services::YearRecord r{
                2030 + i, 20 + i, i / 25, 1000 * i, 500 * i, i % 7 == 0 ? 10000 : 0, 3000 * i + (i % 5) * 4000,
                9000,     -4000,  {}};
            r.events = {{"business_bought", "", i % 6, 0, 5000 * i},
                        {"shares_sold", "", i % 5, 40, 1200},
                        {"misfortune", "PipecSud", -1, 0, 700},
                        {"year_good"}};
            if (!history.Append(r)) {
                error = "the history was not stored";
                return;
            }
        }
        const auto assets = app::AppPaths::AssetsDirectory(error);
        if (!assets) return;
        renderer = std::make_unique<engine::sdl::OffscreenRenderer>(*assets);
        if (!renderer->ok()) error = renderer->error();
    }

    bool Open() { return !session.Run("press Windows/Main/ButtonHistory\nframes 1"); }
    bool Close() { return !session.Run("press Windows/History/ButtonExit\nframes 1"); }
};

void OpenAndClose(benchmark::State& state, bool draw) {
    HistorySession h;
    if (!h.error.empty()) {
        state.SkipWithError(h.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!h.Open()) {
            state.SkipWithError("the history window did not open");
            return;
        }
        if (draw) h.renderer->Render(h.session.scene());
        state.PauseTiming();
        h.Close();
        if (draw) h.renderer->Render(h.session.scene());
        state.ResumeTiming();
    }
}

void BM_BuildHistoryWindow100Years(benchmark::State& state) { OpenAndClose(state, false); }
BENCHMARK(BM_BuildHistoryWindow100Years)->Unit(benchmark::kMicrosecond);

void BM_OpenHistoryWindow100Years(benchmark::State& state) { OpenAndClose(state, true); }
BENCHMARK(BM_OpenHistoryWindow100Years)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameHistoryWindow(benchmark::State& state) {
    HistorySession h;
    if (!h.error.empty() || !h.Open()) {
        state.SkipWithError(h.error.empty() ? "the history window did not open" : h.error.c_str());
        return;
    }
    engine::Scene& scene = h.session.scene();
    for (int i = 0; i < 3; ++i) {
        scene.Step(1.0f / 60);
        h.renderer->Render(scene);
    }
    std::int64_t drawn = 0;
    for (auto _ : state) {
        scene.Step(1.0f / 60);
        drawn += h.renderer->Render(scene) ? 1 : 0;
    }
    state.counters["frames_drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFrameHistoryWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
