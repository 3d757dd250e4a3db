#pragma once
// A particle effect reduced to what the game asks of it: it emits for `duration` seconds (or until
// stopped when looping), each particle lives `startLifetime` seconds, and it is alive while it emits
// or any particle lives. The backend may draw sparks from `particleCount()`.

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    float startLifetime = 1.0f;
    float emissionRate = 20.0f;  // particles per second
    bool looping = false;
    bool playOnAwake = true;

    void Play();
    void Stop();  // stops emitting; living particles finish
    void Clear();
    [[nodiscard]] int particleCount() const noexcept;
    /// Alive while emitting or a particle lives; with children, also while a child system is alive.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] double EmissionEnd(double now) const noexcept;
    [[nodiscard]] static bool AnyAlive(const GameObject& object);

    bool emitting_ = false;
    double emitStarted_ = 0.0;
    double lastEmitted_ = -1.0;  // game time of the last particle emitted; < 0: none
    double clearedAt_ = -1.0;    // particles emitted before this game time were cleared away
};

}  // namespace engine
