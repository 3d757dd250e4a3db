#pragma once
// The victory window, shown when an election takes the player to the top status; it congratulates
// and leads back to the office, and the game goes on.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace kariera {

class UIMenuWin : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> LngPanel2;
    engine::Ref<engine::Text> LngPanel3;

    void OnButtonCloseMenu();

protected:
    void Start() override;
};

}  // namespace kariera
