#pragma once
// The component at the root of every message popup (fines, elections, the year's verdict,
// misfortunes). The popup is a copy of GamePlay's template, attached under the popup container; its
// OK button destroys the whole copy.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace kariera {

class popupShtrafUI : public engine::Component {
public:
    engine::Ref<engine::Text> messageText;

    /// Bound to the popup's OK button: destroys the popup's object.
    void OnButtonOk();
};

}  // namespace kariera
