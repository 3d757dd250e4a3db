#pragma once
// A count of the changes that can alter what a scene looks like when drawn: placement, activity,
// sibling order, objects made or destroyed, components added or enabled, every drawn value of a
// widget (colour, sprite, fill, text and its look, points, check state, pressed, interactable,
// keyboard focus, key role, a field being edited, its placeholder and character limit, catching the
// pointer) and the player's text size. It only grows. A backend that drew the frame of a count, in
// the same viewport, may skip walking the scene until the count moves on. One count serves every
// scene: a change in one only costs another a walk.

#include <cstdint>

namespace engine {

class DrawSerial {
public:
    [[nodiscard]] static std::uint64_t Get() noexcept;
    /// Called by every setter of a drawn value when the value really changes.
    static void Bump() noexcept;
};

}  // namespace engine
