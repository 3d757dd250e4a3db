#pragma once
// A button. Press() is what a click does: it emits onClick when the button is interactable and
// active; otherwise nothing happens. Bindings are lambdas connected by the scene.

#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;

    /// Emits onClick if IsInteractable(); returns whether it did.
    bool Press();
};

}  // namespace engine
