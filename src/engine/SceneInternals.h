#pragma once
// The scene's bookkeeping behind the frame: the update list, the queues of pending Awakes, Starts
// and destructions, delayed calls and routines, and the lifecycle dispatch that GameObject,
// Component and Scene share. Only the engine's own files include this header.
//
// Every list is a reused vector: in a frame in which nothing changes, none of them allocates.
// Walks go by index up to the size at the start of the walk, so entries added during a walk wait
// for the next one, and removed entries are nulled (or marked dead) and compacted between walks.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Scene::Internals {
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    struct Delayed {
        Component* owner;  // null: not tied to a component (destroy after a delay)
        double due;
        double scheduledAt;
        std::function<void()> call;
        bool live;
    };
    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool running;
        bool live;
    };

    explicit Internals(Scene& owner) noexcept : scene(owner) {}

    Scene& scene;
    int buildDepth = 0;
    bool flushing = false;
    bool tearingDown = false;

    std::vector<Component*> active;  // OnEnable'd components in enable order; null: removed
    std::size_t activeHoles = 0;
    std::vector<Component*> startQueue;  // null: removed
    std::vector<Component*> pendingAwake;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<GameObject>> freeing;
    std::vector<Delayed> delayed;
    bool delayedDirty = false;
    std::vector<RoutineEntry> routines;
    bool routinesDirty = false;
    std::uint64_t lastRoutineId = 0;

    // --- lifecycle ---
    /// Awake when not yet awoken, then OnEnable when enabled; the object must be active.
    void Enable(Component& c);
    /// OnDisable when OnEnable ran.
    void Disable(Component& c);
    /// The object (active itself, under an active parent) becomes active: parent first.
    void ActivateTree(GameObject& o);
    /// The object becomes inactive: children first; its routines stop.
    void DeactivateTree(GameObject& o);
    void RunPendingAwakes();

    // --- frame phases ---
    void RunStarts();
    void RunUpdates();
    void RunDelayed();
    void RunRoutines();

    // --- destruction ---
    void MarkDestroyed(GameObject& o);
    void QueueDestroy(GameObject& o);
    void Free(GameObject& o);

    // --- delayed calls and routines ---
    void Schedule(Component* owner, double seconds, std::function<void()> call);
    void CancelInvokes(const Component& owner);
    [[nodiscard]] bool HasInvokes(const Component& owner) const noexcept;
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopRoutines(Component& owner);

    /// Runs a lifecycle call; an exception escaping it is logged and does not end the frame.
    static void Call(Component& c, void (Component::*call)(), const char* what) noexcept;
    static void Call(const std::function<void()>& call, const char* what) noexcept;

private:
    void AddActive(Component& c);
    void RemoveActive(Component& c);
    void CompactActive() noexcept;
    void Kill(RoutineEntry& e);
    void Resume(std::size_t index);
    void SendDestroy(GameObject& o);
    void Forget(GameObject& o);
    void Detach(Component& c);
};

}  // namespace engine
