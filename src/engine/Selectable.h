#pragma once
// Base of the widgets the player operates (Button, Toggle, InputField): the interactable flag, the
// pressed and keyboard-focus states the backend draws, and the keyboard role of a button in its popup or window.

#include "engine/Component.h"

namespace engine {

enum class KeyRole {
    None,
    Confirm,  // Enter presses the topmost active, interactable Confirm button
    Cancel,   // Escape presses the topmost active, interactable Cancel button (a popup's cancel, a window's exit)
    Dismiss,  // both Enter and Escape press it: the OK of a notice, which only closes it
    Advance,  // Space presses the topmost active, interactable Advance button when nothing has the keyboard focus
};

class Selectable : public Component {
public:
    bool interactable = true;
    KeyRole keyRole = KeyRole::None;

    /// Interactable, and its object active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const noexcept { return interactable && isActiveAndEnabled(); }
    /// Set by the pointer routing while the primary pointer is held down on this widget.
    bool pressed = false;
    /// Set by the key routing on the one widget that has the keyboard focus.
    bool keyboardFocus = false;
};

}  // namespace engine
