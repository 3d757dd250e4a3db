#pragma once
// Routes the player's pointer and keys to the widgets of a scene, the same way for the window
// backend and for tests. A click goes to the topmost raycast target under the pointer (the last one
// drawn: hierarchy order, later siblings over earlier ones); if that target belongs to an
// interactable Button, Toggle or InputField (on it or an ancestor), that widget is operated;
// anything else there (a popup's backdrop) swallows the click. Keys: typed text goes to the
// focused input field; Enter presses the topmost Confirm button, Escape the topmost Cancel button,
// and either presses the topmost Dismiss button, a notice's OK (see KeyRole).
//
// Keyboard focus: Tab and Shift+Tab step through the buttons, toggles and input fields a click could
// operate (in drawing order, wrapping round), the arrow keys move to the nearest of them in that
// direction (by the centres of their rectangles). A focused input field takes the typed text, and
// Enter there ends the typing and presses the Confirm button. Enter or Space presses the focused
// button or toggle; with no focus Enter keeps its role above and Space presses the topmost Advance
// button; Home and End press the topmost Home or End button. The focus, and which field is being edited, are flags on
// the widgets, so that a renderer, a dump or a component made with another EventSystem of the scene sees and sets the
// same; a widget that a click can no longer reach (hidden, covered by a popup) does not count as focused.

#include "engine/Key.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Selectable;
class InputField;
class Graphic;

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
    /// The shown input field being edited (what typing goes to), or null.
    [[nodiscard]] InputField* focused() const;
    /// Whether a click at the widget's centre would operate it (shown, interactable, not covered).
    [[nodiscard]] bool Reachable(const Selectable& widget) const;
    /// The widget with the keyboard focus, while a click at its centre would still operate it; or null.
    [[nodiscard]] Selectable* keyboardFocus() const;
    /// Every button and toggle a click could operate, in drawing order: what Tab steps through.
    [[nodiscard]] std::vector<Selectable*> Focusable() const;
    /// Gives `widget` the keyboard focus (null: none).
    void SetKeyboardFocus(Selectable* widget);
    /// Moves the keyboard focus to `widget` as Tab does: an input field then also takes the typing.
    void Focus(Selectable* widget);

private:
    /// Makes `field` the one that takes the typing (null: none); the one it replaces ends its editing.
    void EditField(InputField* field);
    bool MoveFocus(Key key);
    bool PressRole(Key key);

    Scene& scene_;
    // Weak, so that a widget destroyed while held or focused reads as gone.
    Ref<Selectable> pressed_;  // between PointerDown and PointerUp
};

}  // namespace engine
