/*
 * Connects a component to its owner object and scene. Enabling, delayed calls and routines are
 * passed to the scene's internals, which do the scheduling; without an owner those requests do
 * nothing.
 */
#include "engine/Component.h"

#include "engine/DrawSerial.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneInternals.h"

namespace engine {

RectTransform& Component::transform() const noexcept { return owner_->transform(); }

Scene& Component::scene() const noexcept { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Bumped even if the object is inactive, since the flag has changed either way.
    DrawSerial::Bump();
    // On an inactive object only the flag changes and no hook runs here.
    if (!owner_ || !owner_->activeInHierarchy() || owner_->destroyPending()) return;
    Scene::Internals& in = scene().internals();
    if (enabled) {
        in.Enable(*this);
    } else {
        in.Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const noexcept {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->destroyPending();
}

void Component::StartNow() {
    // Repeated calls are harmless: `started_` is set before `Start` runs, so a nested call from
    // inside it returns here.
    if (started_ || !owner_ || owner_->destroyPending()) return;
    started_ = true;  // a Start already queued for the next frame is then skipped
    Scene::Internals::Call(*this, &Component::Start, "Start");
}

void Component::Invoke(std::function<void()> call, float seconds) {
    if (!owner_) return;
    scene().internals().Schedule(this, seconds, std::move(call));
}

void Component::CancelInvoke() {
    if (owner_) scene().internals().CancelInvokes(*this);
}

bool Component::IsInvoking() const { return owner_ && scene().internals().HasInvokes(*this); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Without an owner the routine never starts, and the caller gets an empty handle, which
    // `StopCoroutine` ignores.
    if (!owner_) return {};
    return scene().internals().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (owner_ && handle) scene().internals().Stop(handle.id);
}

void Component::StopAllCoroutines() {
    if (owner_) scene().internals().StopRoutines(*this);
}

void Component::Update() {
    // Only a class without an Update of its own gets here: the scene stops calling it.
    updates_ = false;
}

}  // namespace engine
