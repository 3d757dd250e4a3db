#pragma once
// Switches a button's animation between a still and a pulsing look through the animator's bool
// parameter "Pulse". A change of `animType` is applied on the next frame, or when the object is
// enabled again.

#include "engine/Component.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace kariera {

class ButtonAnimation : public engine::Component {
public:
    enum class AnimType : std::int32_t { normal = 0, pulse = 1 };

    AnimType animType = AnimType::normal;
    AnimType _animType = AnimType::normal;
    engine::Animator* anim = nullptr;

    /// Applies `animType` to the animator now.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace kariera
