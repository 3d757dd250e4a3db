// The cost of laying out and drawing one label from its text: a single unbroken word of 1, 10 and
// 100 KB wrapped at a label's width, ordinary words of the same lengths, markup nested 100 000 tags
// deep (parsed alone, and drawn as a label) and tags left open. Each iteration renders the label
// from nothing, as the label cache does when the text changes. The goal: under 20 ms for each.

#include "engine/RichText.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LabelRasterizer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

constexpr int kWrapWidth = 500;  // pixels: a label across the 540-unit canvas at scale 1

std::string OneWord(std::size_t bytes) { return std::string(bytes, 'w'); }

std::string Words(std::size_t bytes) {
    static constexpr const char* kWords[] = {"the ", "bank ", "pays ", "twelve ", "per ", "cent ", "a ", "year "};
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i) text += kWords[i % 8];
    text.resize(bytes);
    return text;
}

/// `depth` size tags, a letter inside each, all closed at the end.
std::string DeepMarkup(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "<size=5>a";
    for (std::size_t i = 0; i < depth; ++i) text += "</size>";
    return text;
}

/// `count` bold tags never closed, a letter after each, and `count` '<' that open no tag.
std::string UnclosedMarkup(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "<b>a";
    text += std::string(count, '<');
    return text + ">";
}

struct Fixture {
    engine::sdl::FontLibrary fonts;
    engine::sdl::LabelRasterizer rasterizer{fonts};
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void RenderLabel(benchmark::State& state, const std::string& text) {
    Fixture& fixture = Shared();
    engine::sdl::LabelStyle style;
    style.text = text;
    style.fontSize = 18;
    style.wrapWidth = kWrapWidth;
    int height = 0;
    for (auto _ : state) {
        const engine::sdl::RasterizedLabel label = fixture.rasterizer.Render(style);
        height = label.height;
        benchmark::DoNotOptimize(label.surface.get());
    }
    state.counters["height_px"] = height;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_LongWord(benchmark::State& state) { RenderLabel(state, OneWord(static_cast<std::size_t>(state.range(0)))); }
void BM_OrdinaryWords(benchmark::State& state) { RenderLabel(state, Words(static_cast<std::size_t>(state.range(0)))); }
void BM_DeepMarkupLabel(benchmark::State& state) {
    RenderLabel(state, DeepMarkup(static_cast<std::size_t>(state.range(0))));
}

void Parse(benchmark::State& state, const std::string& markup) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseRichText(markup));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(markup.size()));
}
void BM_DeepMarkupParse(benchmark::State& state) { Parse(state, DeepMarkup(static_cast<std::size_t>(state.range(0)))); }
void BM_UnclosedMarkupParse(benchmark::State& state) {
    Parse(state, UnclosedMarkup(static_cast<std::size_t>(state.range(0))));
}

/// The line breaking alone, with the label's length limit lifted: a long word is still laid out in
/// time in proportion to its length.
void BM_LongWordLayoutUncut(benchmark::State& state) {
    Fixture& fixture = Shared();
    engine::sdl::LabelStyle style;
    style.text = OneWord(static_cast<std::size_t>(state.range(0)));
    style.fontSize = 18;
    style.wrapWidth = kWrapWidth;
    style.maxCodePoints = style.text.size();
    std::size_t lines = 0;
    for (auto _ : state) {
        const engine::sdl::LabelLayout layout = engine::sdl::LayOutLabel(fixture.fonts, style);
        lines = layout.lines.size();
        benchmark::DoNotOptimize(layout.lines.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(style.text.size()));
}

}  // namespace

BENCHMARK(BM_LongWord)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaryWords)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepMarkupParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnclosedMarkupParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordLayoutUncut)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepMarkupLabel)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
