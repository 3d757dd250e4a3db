#pragma once
// A behaviour attached to a GameObject. The scene calls the lifecycle in this order:
//   Awake      once, when the object is first active in the hierarchy (or when added to one that is);
//   OnEnable   right after Awake, and on every later activation while the component is enabled;
//   Start      once, in the frame after the component first became enabled, before its first Update;
//   Update     every frame while the object is active in the hierarchy and the component enabled
//              (a component that does not override it is called once, then left out of the walk);
//   OnDisable  when the object leaves activity (or the component is disabled);
//   OnDestroy  when the object is freed at the end of the frame it was destroyed in;
//   OnApplicationQuit  once to every live component that has awoken, when the application quits.
// A window that starts hidden therefore runs its start step when it is first shown, unless its owner
// asks for it earlier with StartNow (the frame then skips it).

#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <functional>

namespace engine {

class GameObject;
class RectTransform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *owner_; }
    [[nodiscard]] RectTransform& transform() const noexcept;
    [[nodiscard]] Scene& scene() const noexcept;

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    /// Disabling runs OnDisable (when it was enabled and active); enabling runs OnEnable.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, not pending destruction.
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;
    /// Runs Start at once if it has not run yet, also on an object that was never shown (Awake and
    /// OnEnable still wait for its first activation); Start is not called again when it is shown.
    /// For a component whose start step must come before something else touches its fields.
    void StartNow();
    [[nodiscard]] bool started() const noexcept { return started_; }

    // --- delayed calls on game (scaled) time; they stop with the object's destruction ---
    /// Calls `call` after `seconds` of game time (on the first frame at or after that time). Even a
    /// delay of 0 waits for a frame in which game time moves on, so nothing runs at time scale 0.
    void Invoke(std::function<void()> call, float seconds);
    /// Cancels every pending delayed call of this component.
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking() const;

    // --- routines (C++20 coroutines returning engine::Routine) ---
    /// Runs `routine` at once up to its first wait; the scene resumes it after each wait. It stops
    /// when this component's object becomes inactive or is destroyed, or by StopCoroutine.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool quitSent_ = false;
    bool updates_ = true;        // false once the base Update ran: the class has none of its own
    bool pendingAwake_ = false;  // waiting for a build scope to close
    std::size_t activeSlot_ = static_cast<std::size_t>(-1);  // index in the scene's update list
    int routineCount_ = 0;                                   // live routines started by this component
};

}  // namespace engine
