// The cost of a frame of a screen of 200 labels drawn by the software renderer on an offscreen
// surface. Idle: the scene steps and the frame is prepared, but nothing changed, so nothing is
// drawn (the window then waits for events). Redraw: every quad drawn again from cached textures.
// ChangeOneLabel: one label's text changes each frame; its counter shows one render per frame.
// Chart: two lines of 100 points each (a life's worth and cash by year) over a background, drawn
// again every frame and left idle; its counter shows the quads a frame has.

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Polyline.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kLabels = 200;

struct Screen {
    engine::Scene scene;
    std::vector<engine::Text*> labels;
    engine::sdl::OffscreenRenderer renderer{std::filesystem::temp_directory_path()};

    Screen() {
        engine::GameObject* background = scene.CreateObject("Background", &scene.canvas());
        background->transform().Stretch();
        background->AddComponent<engine::Image>()->SetColor(engine::Color::FromRgba8(0x1B, 0x24, 0x33));
        for (int i = 0; i < kLabels; ++i) {
            engine::GameObject* object = scene.CreateObject("Label" + std::to_string(i), &scene.canvas());
            // Four columns of 50 rows, as dense as a table window gets.
            object->transform().Place({0.0f, 1.0f}, {130, 18}, {70.0f + (i % 4) * 133.0f, -10.0f - (i / 4) * 19.0f});
            auto* text = object->AddComponent<engine::Text>();
            text->SetFontSize(14);
            text->SetText("Row " + std::to_string(i) + " <color=#FFCD00FF>$</color>" + std::to_string(i * 37));
            labels.push_back(text);
        }
        scene.Step(1.0f / 60);
        renderer.Render(scene, true);  // warm: every label rendered once
    }
};

void BM_IdleFrame200Labels(benchmark::State& state) {
    Screen screen;
    const auto rendersBefore = screen.renderer.labelRenders();
    std::int64_t drawn = 0;
    for (auto _ : state) {
        screen.scene.Step(1.0f / 60);
        drawn += screen.renderer.Render(screen.scene) ? 1 : 0;
    }
    state.counters["label_renders"] = benchmark::Counter(
        static_cast<double>(screen.renderer.labelRenders() - rendersBefore), benchmark::Counter::kAvgIterations);
    state.counters["frames_drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFrame200Labels)->Unit(benchmark::kMicrosecond);

void BM_RedrawCached200Labels(benchmark::State& state) {
    Screen screen;
    const auto rendersBefore = screen.renderer.labelRenders();
    for (auto _ : state) {
        screen.scene.Step(1.0f / 60);
        screen.renderer.Render(screen.scene, true);
    }
    state.counters["label_renders"] = benchmark::Counter(
        static_cast<double>(screen.renderer.labelRenders() - rendersBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RedrawCached200Labels)->Unit(benchmark::kMicrosecond);

void BM_ChangeOneLabel(benchmark::State& state) {
    Screen screen;
    const auto rendersBefore = screen.renderer.labelRenders();
    int value = 0;
    for (auto _ : state) {
        screen.labels[57]->SetText("Row 57 <color=#FFCD00FF>$</color>" + std::to_string(++value));
        screen.scene.Step(1.0f / 60);
        screen.renderer.Render(screen.scene);
    }
    state.counters["label_renders"] = benchmark::Counter(
        static_cast<double>(screen.renderer.labelRenders() - rendersBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChangeOneLabel)->Unit(benchmark::kMicrosecond);

constexpr int kChartYears = 100;

struct Chart {
    engine::Scene scene;
    engine::sdl::OffscreenRenderer renderer{std::filesystem::temp_directory_path()};

    Chart() {
        engine::GameObject* background = scene.CreateObject("Background", &scene.canvas());
        background->transform().Stretch();
        background->AddComponent<engine::Image>()->SetColor(engine::Color::FromRgba8(0x1B, 0x24, 0x33));
        const engine::Color colours[2] = {engine::Color::FromRgba8(0x20, 0xC0, 0x40),
                                          engine::Color::FromRgba8(0xFF, 0xCD, 0x00)};
        for (int l = 0; l < 2; ++l) {
            engine::GameObject* object = scene.CreateObject("Line" + std::to_string(l), &scene.canvas());
            object->transform().Place({0.5f, 0.5f}, {500, 400}, {0, 0});
            auto* line = object->AddComponent<engine::Polyline>();
            line->SetColor(colours[l]);
            std::vector<engine::Vector2> points;
            for (int year = 0; year < kChartYears; ++year) {
                const float t = static_cast<float>(year) / (kChartYears - 1);
                // Worth climbs with ups and downs; cash swings about the middle.
                const float value = l == 0 ? 0.1f + 0.8f * t * t + 0.05f * std::sin(year * 0.7f)
                                           : 0.5f + 0.3f * std::sin(year * 0.23f) * (1.0f - 0.5f * t);
                points.push_back({t, value});
            }
            line->SetPoints(std::move(points));
        }
        scene.Step(1.0f / 60);
        renderer.Render(scene, true);
    }
};

void BM_IdleFrameChart(benchmark::State& state) {
    Chart chart;
    std::int64_t drawn = 0;
    for (auto _ : state) {
        chart.scene.Step(1.0f / 60);
        drawn += chart.renderer.Render(chart.scene) ? 1 : 0;
    }
    state.counters["frames_drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(chart.renderer.quadCount());
}
BENCHMARK(BM_IdleFrameChart)->Unit(benchmark::kMicrosecond);

void BM_RedrawChart(benchmark::State& state) {
    Chart chart;
    for (auto _ : state) {
        chart.scene.Step(1.0f / 60);
        chart.renderer.Render(chart.scene, true);
    }
    state.counters["quads"] = static_cast<double>(chart.renderer.quadCount());
}
BENCHMARK(BM_RedrawChart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
