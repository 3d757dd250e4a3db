/*
 * Keeps the current pointer and wheel state in file-level variables that the setters fill and the
 * getters read; EndFrame has to run after the frame's readers, since it wipes the press and the
 * scroll.
 */
#include "engine/Input.h"

namespace engine {

namespace {
bool g_held = false;
bool g_down = false;
Vector2 g_position{0.0f, 0.0f};
float g_scroll = 0.0f;
}  // namespace

bool Input::GetMouseButton(int button) noexcept { return button == 0 && g_held; }
bool Input::GetMouseButtonDown(int button) noexcept { return button == 0 && g_down; }
Vector2 Input::mousePosition() noexcept { return g_position; }
float Input::mouseScrollDelta() noexcept { return g_scroll; }

void Input::AddScroll(float notches) noexcept {
    if (notches == notches) g_scroll += notches;  // a NaN from a device is no turn
}

void Input::SetPrimaryPointer(bool held, Vector2 canvasPosition) noexcept {
    // Only the change from up to down counts as a press; a release later in the same frame leaves
    // the flag set, so a quick tap is still seen.
    if (held && !g_held) g_down = true;
    g_held = held;
    g_position = canvasPosition;
}

void Input::EndFrame() noexcept {
    g_down = false;
    g_scroll = 0.0f;
}

}  // namespace engine
