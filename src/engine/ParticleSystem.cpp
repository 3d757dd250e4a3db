/*
 * Works out how many particles live from a few game-time stamps instead of simulating each one.
 * Play stamps the start, Update and Stop move the stamp of the last emission, and particleCount
 * measures the part of the emission span that is still within one lifetime. Once emission ends,
 * lastEmitted_ stays fixed while the lifetime window slides past it, so the count falls to 0
 * without further updates.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

// Particles leave evenly at emissionRate from the moment Play starts until emission ends (the
// duration passes, or Stop); each one lives startLifetime seconds of game time.

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    emitStarted_ = Time::timeAsDouble();
    lastEmitted_ = emitStarted_;
    clearedAt_ = -1.0;
}

void ParticleSystem::Stop() {
    if (!emitting_) return;
    // Taken before the flag drops, because EmissionEnd returns the old stamp once emitting_ is
    // false.
    lastEmitted_ = EmissionEnd(Time::timeAsDouble());
    emitting_ = false;
}

void ParticleSystem::Clear() { clearedAt_ = Time::timeAsDouble(); }

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!emitting_) return;
    const double now = Time::timeAsDouble();
    lastEmitted_ = EmissionEnd(now);
    if (!looping && now >= emitStarted_ + duration) emitting_ = false;
}

double ParticleSystem::EmissionEnd(double now) const noexcept {
    if (!emitting_) return lastEmitted_;
    return looping ? now : std::min(now, emitStarted_ + static_cast<double>(duration));
}

int ParticleSystem::particleCount() const noexcept {
    if (lastEmitted_ < 0.0 || !(emissionRate > 0.0f)) return 0;
    const double now = Time::timeAsDouble();
    // The earliest emission that can still count. With a start at 0, a duration and lifetime of 1
    // second and 20 particles per second, at 1.5 seconds the window runs from 0.5 to 1, which
    // gives 10 particles.
    const double from = std::max({emitStarted_, now - static_cast<double>(startLifetime), clearedAt_});
    const double window = EmissionEnd(now) - from;
    if (!(window > 0.0)) return 0;
    const double count = std::ceil(window * static_cast<double>(emissionRate));
    // Converting a double too large for int is undefined, hence the cap.
    return count >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const double now = Time::timeAsDouble();
    const bool stillEmitting = emitting_ && (looping || now < emitStarted_ + static_cast<double>(duration));
    if (stillEmitting || particleCount() > 0) return true;
    if (!withChildren) return false;
    for (const auto& child : gameObject().children()) {
        if (AnyAlive(*child)) return true;
    }
    return false;
}

bool ParticleSystem::AnyAlive(const GameObject& object) {
    for (const auto& c : object.components()) {
        // Asks each system about itself only, since the loop below already walks the children.
        if (const auto* ps = dynamic_cast<const ParticleSystem*>(c.get()); ps && ps->IsAlive(false)) return true;
    }
    for (const auto& child : object.children()) {
        if (AnyAlive(*child)) return true;
    }
    return false;
}

}  // namespace engine
