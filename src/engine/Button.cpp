/*
 * Turns a press into a signal, and reports refused presses.
 */
#include "engine/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Emit();
    return true;
}

}  // namespace engine
