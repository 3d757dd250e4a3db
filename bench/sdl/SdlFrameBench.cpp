// The cost of a frame of a screen of 200 labels drawn by the software renderer on an offscreen
// surface. Idle: the scene steps and the frame is prepared, but nothing changed, so nothing is
// drawn (the window then waits for events). Redraw: every quad drawn again from cached textures.
// ChangeOneLabel: one label's text changes each frame; its counter shows one render per frame.

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
