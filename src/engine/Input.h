#pragma once
// Pointer state of the current frame, fed by the backend (mouse or touch: the primary pointer) or
// by the script driver's `touch` line, and the mouse wheel's turn in this frame.

#include "engine/Math.h"

namespace engine {

class Input {
public:
    /// Whether pointer `button` (0: the primary pointer) is held in this frame.
    [[nodiscard]] static bool GetMouseButton(int button) noexcept;
    /// Whether it went down in this frame.
    [[nodiscard]] static bool GetMouseButtonDown(int button) noexcept;
    /// Pointer position in canvas units.
    [[nodiscard]] static Vector2 mousePosition() noexcept;
    /// How far the wheel turned in this frame, in notches (positive: away from the player, "up").
    [[nodiscard]] static float mouseScrollDelta() noexcept;

    // --- fed by the backend ---
    static void SetPrimaryPointer(bool held, Vector2 canvasPosition) noexcept;
    static void AddScroll(float notches) noexcept;
    /// Called by the runner after each frame: "down this frame" becomes "held".
    static void EndFrame() noexcept;
};

}  // namespace engine
