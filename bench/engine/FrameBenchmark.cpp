// One headless frame (Scene::Step) of a settled scene: 500 objects, 200 of them labels, nothing
// changing. Goal: under 20 us per frame and no allocation at all in steady state. Allocations are
// counted by replacing the global operator new in this program and reported per frame; a frame
// that allocates fails the benchmark.

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::uint64_t g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++g_allocations;
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

/// A component with per-frame work of its own, as the game's windows have (a bar that glides).
class Ticker : public engine::Component {
public:
    float value = 0.0f;

protected:
    void Update() override { value += 0.001f; }
};

/// 50 windows of 10 objects each: 500 objects, 200 labels, buttons and backgrounds, a ticker per
/// window, and a few hidden windows as the game keeps them.
void BuildScene(engine::Scene& scene) {
    int labels = 0;
    for (int w = 0; w < 50; ++w) {
        engine::GameObject* window = scene.CreateObject("Window" + std::to_string(w), &scene.canvas());
        window->AddComponent<engine::Image>();
        window->AddComponent<Ticker>();
        for (int i = 0; i < 9; ++i) {
            engine::GameObject* o = scene.CreateObject("Item" + std::to_string(i), window);
            if (labels < 200 && i < 4) {
                o->AddComponent<engine::Text>()->SetText("Label " + std::to_string(labels++));
            } else if (i == 4) {
                o->AddComponent<engine::Image>();
                o->AddComponent<engine::Button>();
            }
        }
        if (w % 10 == 9) window->SetActive(false);
    }
}

void RunFrames(benchmark::State& state, engine::Scene& scene) {
    for (int i = 0; i < 10; ++i) scene.Step(1.0f / 60.0f);  // Starts run, lists settle
    const std::uint64_t before = g_allocations;
    for (auto _ : state) scene.Step(1.0f / 60.0f);
    const std::uint64_t allocations = g_allocations - before;
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = perFrame;
    if (allocations != 0) state.SkipWithError("a frame in which nothing changes allocated");
}

void BM_SettledFrame(benchmark::State& state) {
    const std::uint64_t start = g_allocations;
    engine::Scene scene;
    BuildScene(scene);
    // Shows the counter at work: building the scene allocates thousands of times.
    state.counters["allocs_to_build"] = static_cast<double>(g_allocations - start);
    int objects = 0;
    auto count = [&objects](auto& self, const engine::GameObject& o) -> void {
        ++objects;
        for (const auto& c : o.children()) self(self, *c);
    };
    for (const auto& c : scene.canvas().children()) count(count, *c);
    state.counters["objects"] = objects;
    RunFrames(state, scene);
}
BENCHMARK(BM_SettledFrame);

/// The same scene with routines and delayed calls waiting far in the future: waiting costs a check
/// per frame, still no allocation.
class Waiter : public engine::Component {
public:
    engine::Routine Wait() { co_await engine::WaitForSeconds{3600.0f}; }
};

void BM_SettledFrameWithWaits(benchmark::State& state) {
    engine::Scene scene;
    BuildScene(scene);
    for (int i = 0; i < 20; ++i) {
        auto* waiter = scene.CreateObject("Waiter", &scene.canvas())->AddComponent<Waiter>();
        waiter->StartCoroutine(waiter->Wait());
        waiter->Invoke([] {}, 3600.0f);
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_SettledFrameWithWaits);

}  // namespace

BENCHMARK_MAIN();
