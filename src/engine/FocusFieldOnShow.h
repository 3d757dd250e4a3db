#pragma once
// Put on a popup whose answer is typed: each time its object is shown, the first shown input field
// under it takes the keyboard focus and the typing, so that the player can type at once, and Enter
// there confirms.

#include "engine/Component.h"

namespace engine {

class FocusFieldOnShow : public Component {
protected:
    void OnEnable() override;
};

}  // namespace engine
