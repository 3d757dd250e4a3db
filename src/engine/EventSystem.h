#pragma once
// Routes the player's pointer and keys to the widgets of a scene, the same way for the window
// backend and for tests. A click goes to the topmost raycast target under the pointer (the last one
// drawn: hierarchy order, later siblings over earlier ones); if that target belongs to an
// interactable Button, Toggle or InputField (on it or an ancestor), that widget is operated;
// anything else there (a popup's backdrop) swallows the click. Keys: typed text goes to the
// focused input field; Enter presses the topmost Confirm button, Escape the topmost Cancel button,
// and either presses the topmost Dismiss button, a notice's OK (see KeyRole).

#include "engine/Math.h"
#include "engine/Object.h"

#include <string_view>

namespace engine {

class Scene;
class Selectable;
class InputField;
class Graphic;

enum class Key { Enter, Escape, Backspace };

class EventSystem {
public:
    explicit EventSystem(Scene& scene) noexcept : scene_(scene) {}

    /// Pointer positions are in canvas units (origin lower left, y up).
    void PointerDown(Vector2 canvasPosition);
    void PointerMove(Vector2 canvasPosition);
    void PointerUp(Vector2 canvasPosition);
    void TextInput(std::string_view utf8);
    /// Returns whether the key did something.
    bool KeyDown(Key key);

    /// The topmost raycast target under the point (active, enabled, raycastTarget), or null.
    [[nodiscard]] Graphic* Raycast(Vector2 canvasPosition) const;
    /// The widget a click at the point would operate, or null.
    [[nodiscard]] Selectable* SelectableAt(Vector2 canvasPosition) const;
    [[nodiscard]] InputField* focused() const noexcept;

private:
    Scene& scene_;
    // Weak, so that a widget destroyed while held or focused reads as gone.
    Ref<Selectable> pressed_;  // between PointerDown and PointerUp
    Ref<InputField> focused_;
};

}  // namespace engine
