#pragma once
// The pieces that the property and subordinates windows share: a table card of item rows (an
// ownership mark, the item's name, its price and the buy/sell button on the right) and the yes/no
// popup that asks before each deal. The popup lies over a backdrop that fills its window, so the
// rows and the exit button cannot be pressed until it is answered; Enter answers yes, Escape no.

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace scene {

struct ItemRow {
    engine::GameObject* row = nullptr;
    engine::Text* name = nullptr;
    engine::Text* price = nullptr;
    engine::Button* button = nullptr;  // its caption is the text on its child "Label"
    engine::GameObject* check = nullptr;
};

/// Row `index` ("Row<index>") of a table card, `height` units apart from the card's top.
ItemRow BuildItemRow(engine::GameObject& table, int index, float top, float height, std::function<void()> onClick);

struct YesNoPopup {
    engine::GameObject* popup = nullptr;  // hidden until its window shows it
    engine::Text* text = nullptr;
    engine::Text* yes = nullptr;
    engine::Text* no = nullptr;
};

/// The popup "<name>" over all of `window`: its card with `icon`, the message "Text" and the
/// buttons "ButtonOk" and "ButtonCancel".
YesNoPopup BuildYesNoPopup(engine::GameObject& window, std::string name, const char* icon,
                           std::function<void()> onYes, std::function<void()> onNo);

}  // namespace scene
