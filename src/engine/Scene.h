#pragma once
// The scene: owns every object, runs the frame and keeps the clock. One scene is current at a time
// (the last one constructed that is still alive); the free functions of the engine (Time, Destroy,
// Instantiate, Tween's host object, ...) act on it.
//
// One frame, Step(unscaledDelta):
//   1. the clock advances (scaled delta = unscaled delta * time scale);
//   2. pending Starts run (components that became enabled before this frame);
//   3. Update of every active, enabled, started component, over a snapshot taken at the start of
//      the walk (components added during the walk start next frame; one that is deactivated or
//      destroyed during the walk is not updated after that point);
//   4. due delayed calls (Invoke, Destroy after a delay), then due routines;
//   5. objects destroyed during the frame are freed, children first (OnDisable, OnDestroy), and
//      every Ref to them reads as absent.
// Drawing is the backend's, after Step. No allocation in a frame in which nothing changes.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

/// The time of the current frame.
struct FrameClock {
    double time = 0.0;          // game time, seconds (scaled)
    double unscaledTime = 0.0;  // real time since the scene began, seconds
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
};

class Scene {
public:
    static constexpr float kCanvasWidth = 540.0f;
    static constexpr float kCanvasHeight = 960.0f;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The current scene, or null when none exists.
    [[nodiscard]] static Scene* Current() noexcept;

    /// The root of the UI: 540 x 960, named "Canvas". Script paths start below it.
    [[nodiscard]] GameObject& canvas() noexcept { return *canvas_; }

    /// A new active object under `parent` (null: a scene root beside the canvas).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const noexcept { return roots_; }
    /// An object by '/'-joined path from the canvas (or from a root when the path starts with "/").
    [[nodiscard]] GameObject* Find(std::string_view path) const noexcept;

    /// While a BuildScope is open, Awake/OnEnable of added components wait until it closes, so that
    /// a builder can configure fields first. Scopes nest; the outermost close runs them.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };

    /// Runs one frame (see above).
    void Step(float unscaledDelta);
    [[nodiscard]] const FrameClock& clock() const noexcept { return clock_; }
    /// Negative, NaN and infinite scales read as 0 (paused).
    void SetTimeScale(float scale) noexcept { clock_.timeScale = scale > 0.0f && scale <= 1e6f ? scale : 0.0f; }

    /// Sends OnApplicationQuit to every live component once (idempotent).
    void Quit();
    [[nodiscard]] bool quitting() const noexcept { return quitting_; }

    /// Frees every object pending destruction now (the end-of-frame step); Step calls it.
    void FlushDestroyed();

    // --- used by the engine's own parts (GameObject, Component, Destroy) ---
    struct Internals;
    [[nodiscard]] Internals& internals() noexcept { return *internals_; }

private:
    std::unique_ptr<Internals> internals_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    GameObject* canvas_ = nullptr;
    FrameClock clock_;
    bool quitting_ = false;
    Scene* previous_ = nullptr;
    friend class GameObject;
    friend class Component;
};

}  // namespace engine
