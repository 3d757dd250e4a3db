/*
 * Moves components through Awake, OnEnable, Start, Update, OnDisable and OnDestroy, and runs
 * delayed calls and coroutines between frames' updates and frees. Enable puts a component on the
 * update list and the start queue; the frame phases then walk those lists. User code may re-enter
 * nearly anything here, so state flags change before a callback runs, and list entries are nulled
 * or marked dead and removed later. Destruction marks a whole subtree first, then Free sends the
 * callbacks, takes the subtree off the lists and deletes it.
 */
#include "engine/SceneInternals.h"

#include "engine/DrawSerial.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace engine {

namespace {

std::string Where(const Component& c) {
    const GameObject& o = c.gameObject();
    const std::string path = o.Path();
    return path.empty() ? o.name() : path;
}

// With since and until both 5.0, a now of 5.0 gives false and 5.02 gives true. With until 5.5, the
// first frame at or past 5.5 is the one.
[[nodiscard]] bool TimeReached(double now, double until, double since) noexcept {
    // A wait of zero seconds still lets the clock move on once, so nothing resumes in the frame it
    // was scheduled in and nothing runs while the time scale is 0.
    return now >= until && now > since;
}

}  // namespace

void Scene::Internals::Call(Component& c, void (Component::*call)(), const char* what) noexcept {
    try {
        (c.*call)();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} of {} failed: {}", what, Where(c), e.what()));
    } catch (...) {
        Log::Error(fmt::format("{} of {} failed", what, Where(c)));
    }
}

void Scene::Internals::Call(const std::function<void()>& call, const char* what) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{} failed: {}", what, e.what()));
    } catch (...) {
        Log::Error(fmt::format("{} failed", what));
    }
}

// ----------------------------------------------------------------------------------------------
// lifecycle

void Scene::Internals::Enable(Component& c) {
    GameObject& o = *c.owner_;
    if (!o.activeInHierarchy_ || o.destroyPending_) return;
    if (!c.awoken_) {
        if (buildDepth > 0) {
            // The flag keeps a component enabled several times within one scope from being listed
            // twice.
            if (!c.pendingAwake_) {
                c.pendingAwake_ = true;
                pendingAwake.push_back(&c);
            }
            return;
        }
        // Set before the call, so an Awake that leads back into Enable does not run Awake again.
        c.awoken_ = true;
        Call(c, &Component::Awake, "Awake");
        // Awake may have hidden or destroyed its own object; OnEnable then must not follow.
        if (!o.activeInHierarchy_ || o.destroyPending_) return;
    }
    // The second test also covers an Awake that already got this component enabled through a
    // nested call.
    if (c.enabled_ && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        AddActive(c);
        // started_ survives disabling, so enabling again does not queue a second Start.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue.push_back(&c);
        }
        Call(c, &Component::OnEnable, "OnEnable");
    }
}

void Scene::Internals::Disable(Component& c) {
    if (!c.onEnableCalled_) return;
    // Cleared before OnDisable runs, so a nested Disable returns early and each OnEnable gets at
    // most one OnDisable.
    c.onEnableCalled_ = false;
    RemoveActive(c);
    Call(c, &Component::OnDisable, "OnDisable");
}

void Scene::Internals::ActivateTree(GameObject& o) {
    if (!o.activeSelf_ || o.activeInHierarchy_) return;
    o.activeInHierarchy_ = true;
    if (!o.destroyPending_) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            if (!o.activeInHierarchy_) return;  // a callback hid it again
            Enable(*o.components_[i]);
        }
    }
    // Children that a callback adds meanwhile are born active, as CreateObject copies the parent's
    // state, so ActivateTree returns at once for them.
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        if (!o.activeInHierarchy_) return;
        ActivateTree(*o.children_[i]);
    }
}

void Scene::Internals::DeactivateTree(GameObject& o) {
    if (!o.activeInHierarchy_) return;
    // Cleared before the callbacks: objects they create below this one start inactive, and Enable
    // refuses its components.
    o.activeInHierarchy_ = false;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks may add to it
    for (std::size_t i = 0; i < o.children_.size(); ++i) DeactivateTree(*o.children_[i]);
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks may add to it
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Disable(c);
        // Disable does not touch routines, so they are stopped here, including those of components
        // that were already disabled.
        StopRoutines(c);
    }
}

void Scene::Internals::RunPendingAwakes() {
    if (pendingAwake.empty()) return;
    // Taken out first: an Awake may open and close a scope of its own, which runs its own list.
    std::vector<Ref<Component>> batch;
    batch.reserve(pendingAwake.size());
    for (Component* c : pendingAwake) {
        if (c) batch.emplace_back(c);
    }
    pendingAwake.clear();
    for (auto& ref : batch) {
        Component* c = ref.get();
        // The flag stays set while a component waits in the batch, so a nested scope does not list
        // it again. A component freed by an earlier Awake reads null.
        if (!c || !c->pendingAwake_) continue;
        c->pendingAwake_ = false;
        Enable(*c);
    }
}

void Scene::Internals::AddActive(Component& c) {
    if (!c.updates_) return;  // nothing to call each frame
    // The stored index lets RemoveActive clear the entry without a search.
    c.activeSlot_ = active.size();
    active.push_back(&c);
}

void Scene::Internals::RemoveActive(Component& c) {
    if (c.activeSlot_ == kNoSlot) return;
    // Nulled rather than erased, so the indexes of a running RunUpdates walk and the other
    // components' slots stay right.
    active[c.activeSlot_] = nullptr;
    c.activeSlot_ = kNoSlot;
    ++activeHoles;
}

void Scene::Internals::CompactActive() noexcept {
    std::size_t j = 0;
    // Packs in place, which is sound because j never passes the read position. [A, null, B]
    // becomes [A, B], and B's slot goes from 2 to 1; enable order is kept.
    for (Component* c : active) {
        if (!c) continue;
        c->activeSlot_ = j;
        active[j++] = c;
    }
    active.resize(j);
    activeHoles = 0;
}

// ----------------------------------------------------------------------------------------------
// frame phases

void Scene::Internals::RunStarts() {
    const std::size_t n = startQueue.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = startQueue[i];
        if (!c) continue;
        // The entry is cleared along with startQueued_, as Detach searches the queue only while
        // that flag is set.
        startQueue[i] = nullptr;
        c->startQueued_ = false;
        // One disabled since keeps its Start for its next OnEnable.
        if (!c->started_ && c->onEnableCalled_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            Call(*c, &Component::Start, "Start");
        }
    }
    // Only the entries walked are erased. If two were queued and a Start enabled a third
    // component, the third stays for the next frame.
    startQueue.erase(startQueue.begin(), startQueue.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::Internals::RunUpdates() {
    if (activeHoles > 0) CompactActive();
    const std::size_t n = active.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = active[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        Call(*c, &Component::Update, "Update");
        // updates_ is read again because it may have changed during the call. The component leaves
        // the list but stays enabled.
        if (!c->updates_) RemoveActive(*c);
    }
}

void Scene::Internals::RunDelayed() {
    const std::size_t n = delayed.size();
    const double now = scene.clock_.time;
    for (std::size_t i = 0; i < n; ++i) {
        Delayed& d = delayed[i];
        // live is tested before the owner is touched: a dead entry's owner may already be freed.
        if (!d.live || !TimeReached(now, d.due, d.scheduledAt)) continue;
        if (d.owner && d.owner->owner_->destroyPending_) continue;  // cancelled when it is freed
        // Moved out because scheduling from inside the call can reallocate the vector and destroy
        // the function while it runs.
        std::function<void()> call = std::move(d.call);
        d.live = false;
        delayedDirty = true;
        Call(call, "a delayed call");  // `d` may be gone now: the call can schedule more
    }
    if (delayedDirty) {
        std::erase_if(delayed, [](const Delayed& d) { return !d.live; });
        delayedDirty = false;
    }
}

void Scene::Internals::RunRoutines() {
    const std::size_t n = routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines[i];
        // As with delayed calls, live comes first, since a dead entry may point to a freed owner.
        if (!e.live || e.owner->owner_->destroyPending_) continue;  // a destroyed object's routines stop
        const RoutineWait& w = e.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame:
                // A wait with afterFrame 7 resumes when frameCount is 8.
                due = scene.clock_.frameCount > w.afterFrame;
                break;
            case RoutineWait::Kind::GameTime:
                due = TimeReached(scene.clock_.time, w.until, w.since);
                break;
            case RoutineWait::Kind::RealTime:
                due = TimeReached(scene.clock_.unscaledTime, w.until, w.since);
                break;
        }
        if (due) Resume(i);
    }
    if (routinesDirty) {
        // A running entry is kept because its coroutine frame is still in use; Resume destroys
        // that frame once control comes back.
        std::erase_if(routines, [](const RoutineEntry& e) { return !e.live && !e.running; });
        routinesDirty = false;
    }
}

// ----------------------------------------------------------------------------------------------
// routines

RoutineHandle Scene::Internals::Start(Component& owner, Routine routine) {
    // The handle is taken out of the Routine, so this function owns the coroutine frame and must
    // destroy it when it refuses to start.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.owner_->activeInHierarchy_ || owner.owner_->destroyPending_) {
        Log::Warning(fmt::format("a routine cannot start on the inactive object {}", Where(owner)));
        h.destroy();
        return {};
    }
    const std::uint64_t id = ++lastRoutineId;
    routines.push_back(RoutineEntry{id, &owner, h, false, true});
    ++owner.routineCount_;
    // The first stretch runs right here, up to its first wait. The routine may therefore be
    // finished before the caller gets its id; stopping it then does nothing.
    Resume(routines.size() - 1);
    return RoutineHandle{id};
}

void Scene::Internals::Resume(std::size_t index) {
    Routine::Handle h = routines[index].handle;
    // Tells Kill not to destroy a coroutine frame that is executing.
    routines[index].running = true;
    h.resume();  // may start or stop routines: `routines` can grow, so it is read again below
    RoutineEntry& e = routines[index];
    e.running = false;
    // The routine was stopped during its own resume. Kill has done the counting and left only the
    // coroutine frame to destroy.
    if (!e.live) {
        h.destroy();
        e.handle = {};
        return;
    }
    if (h.done()) {
        // The promise holds the exception that ended the routine; it is rethrown to read its
        // message, and must be read before Kill destroys the promise.
        if (std::exception_ptr error = h.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                Log::Error(fmt::format("a routine of {} failed: {}", Where(*e.owner), ex.what()));
            } catch (...) {
                Log::Error(fmt::format("a routine of {} failed", Where(*e.owner)));
            }
        }
        Kill(e);
    }
}

// Ends a routine once: a second call finds live false, so routineCount_ drops by one only. The
// entry itself stays until RunRoutines removes it, which keeps indexes valid during a walk.
void Scene::Internals::Kill(RoutineEntry& e) {
    if (!e.live) return;
    e.live = false;
    routinesDirty = true;
    --e.owner->routineCount_;
    if (!e.running) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scene::Internals::Stop(std::uint64_t id) {
    for (auto& e : routines) {
        if (e.id == id) {
            Kill(e);
            return;
        }
    }
}

void Scene::Internals::StopRoutines(Component& owner) {
    if (owner.routineCount_ == 0) return;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks may add to it
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].live && routines[i].owner == &owner) Kill(routines[i]);
    }
}

// ----------------------------------------------------------------------------------------------
// delayed calls

void Scene::Internals::Schedule(Component* owner, double seconds, std::function<void()> call) {
    if (!call) return;
    if (!(seconds > 0.0)) seconds = 0.0;  // negative and NaN delays mean "as soon as possible"
    const double now = scene.clock_.time;
    // Due times follow scaled game time: 1.5 seconds from 10.0 is due at 11.5, which takes 3 real
    // seconds at a time scale of 0.5.
    delayed.push_back(Delayed{owner, now + seconds, now, std::move(call), true});
}

void Scene::Internals::CancelInvokes(const Component& owner) {
    for (auto& d : delayed) {
        if (d.live && d.owner == &owner) {
            // Only marked, as RunDelayed may be walking the list. Clearing the function releases
            // its captures without waiting for the clean-up.
            d.live = false;
            d.call = nullptr;
            delayedDirty = true;
        }
    }
}

bool Scene::Internals::HasInvokes(const Component& owner) const noexcept {
    return std::any_of(delayed.begin(), delayed.end(), [&](const Delayed& d) { return d.live && d.owner == &owner; });
}

// ----------------------------------------------------------------------------------------------
// destruction

void Scene::Internals::MarkDestroyed(GameObject& o) {
    // Marking reaches the descendants at once, so Enable refuses them and their delayed calls and
    // routines stay idle until the flush. Only the top object is queued.
    o.destroyPending_ = true;
    for (auto& child : o.children_) MarkDestroyed(*child);
}

void Scene::Internals::QueueDestroy(GameObject& o) {
    MarkDestroyed(o);
    DrawSerial::Bump();
    destroyQueue.emplace_back(&o);
}

void Scene::Internals::Free(GameObject& o) {
    DeactivateTree(o);  // OnDisable, children first
    SendDestroy(o);     // OnDestroy, children first
    Forget(o);          // off every list; every Ref reads null from here on
    auto& siblings = o.parent_ ? o.parent_->children_ : scene.roots_;
    // Looked up after the callbacks, which may have added siblings and shifted the vector.
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == siblings.end()) return;
    // Ownership moves out before the erase, so the object's destructor runs when the sibling list
    // is whole again.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
    DrawSerial::Bump();
}

void Scene::Internals::SendDestroy(GameObject& o) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks may add to it
    for (std::size_t i = 0; i < o.children_.size(); ++i) SendDestroy(*o.children_[i]);
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as callbacks may add to it
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // OnDestroy answers Awake: a component that never awoke gets neither.
        if (c.awoken_) Call(c, &Component::OnDestroy, "OnDestroy");
    }
}

void Scene::Internals::Forget(GameObject& o) {
    for (auto& child : o.children_) Forget(*child);
    for (auto& c : o.components_) Detach(*c);
    o.life()->object = nullptr;
}

void Scene::Internals::Detach(Component& c) {
    RemoveActive(c);
    c.onEnableCalled_ = false;
    if (c.startQueued_) {
        // Nulled in place so a RunStarts walk keeps its indexes. Without this the queue would hold
        // a pointer to a deleted component.
        std::replace(startQueue.begin(), startQueue.end(), &c, static_cast<Component*>(nullptr));
        c.startQueued_ = false;
    }
    if (c.pendingAwake_) {
        std::replace(pendingAwake.begin(), pendingAwake.end(), &c, static_cast<Component*>(nullptr));
        c.pendingAwake_ = false;
    }
    // Must precede deletion, because live routines and delayed calls are reached through their
    // owner pointer.
    StopRoutines(c);
    CancelInvokes(c);
    c.life()->object = nullptr;
}

}  // namespace engine
