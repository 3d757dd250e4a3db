#pragma once
// Base of the widgets the player operates (Button, Toggle, InputField): the interactable flag, the
// pressed and keyboard-focus states the backend draws, and the keyboard role of a button in its popup or window.

#include "engine/Component.h"
#include "engine/DrawSerial.h"

namespace engine {

enum class KeyRole {
    None,
    Confirm,  // Enter presses the topmost active, interactable Confirm button
    Cancel,   // Escape presses the topmost active, interactable Cancel button (a popup's cancel, a window's exit)
    Dismiss,  // both Enter and Escape press it: the OK of a notice, which only closes it
    Advance,  // Space presses the topmost active, interactable Advance button when nothing has the keyboard focus
    Home,     // Home presses the topmost active, interactable Home button (a jump to the start of a list)
    End,      // End presses the topmost active, interactable End button (a jump to its end)
};

class Selectable : public Component {
public:
    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool on) noexcept { Assign(interactable_, on); }
    /// What Enter, Escape or Space do to it (see KeyRole).
    [[nodiscard]] KeyRole keyRole() const noexcept { return keyRole_; }
    void SetKeyRole(KeyRole role) noexcept { Assign(keyRole_, role); }

    /// Interactable, and its object active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const noexcept { return interactable_ && isActiveAndEnabled(); }
    /// Set by the pointer routing while the primary pointer is held down on this widget.
    [[nodiscard]] bool pressed() const noexcept { return pressed_; }
    void SetPressed(bool on) noexcept { Assign(pressed_, on); }
    /// Set by the key routing on the one widget that has the keyboard focus.
    [[nodiscard]] bool keyboardFocus() const noexcept { return keyboardFocus_; }
    void SetKeyboardFocus(bool on) noexcept { Assign(keyboardFocus_, on); }

protected:
    /// Sets a drawn value; a real change moves the DrawSerial on.
    template <typename T>
    static void Assign(T& field, T value) noexcept {
        if (field == value) return;
        field = value;
        DrawSerial::Bump();
    }

private:
    KeyRole keyRole_ = KeyRole::None;
    bool interactable_ = true;
    bool pressed_ = false;
    bool keyboardFocus_ = false;
};

}  // namespace engine
