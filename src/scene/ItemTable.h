#pragma once
// The rows that the property and subordinates windows share: on a table card, each row holds an
// ownership mark, the item's name, its price and, on the right, the buy/sell (hire/fire) button.

#include <functional>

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
    engine::Button* info = nullptr;  // "Info", left of the name
};

/// Row `index` ("Row<index>") of a table card: the rows start `top` below its top edge, `height` apart.
/// `onClick` is the row's button, `onInfo` its Info button.
ItemRow BuildItemRow(engine::GameObject& table, int index, float top, float height, std::function<void()> onClick,
                     std::function<void()> onInfo);

}  // namespace scene
