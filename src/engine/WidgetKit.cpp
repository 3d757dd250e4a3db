/*
 * Builds widgets by creating an object in the parent's scene and adding components to it. Node and
 * Fill make the objects, Block and Label add a component to an object the caller already has, and
 * ButtonBlock chains Node, Block and a Button. The pointers returned are for further setup.
 */
#include "engine/WidgetKit.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"

#include <utility>

namespace engine::kit {

GameObject* Node(GameObject& parent, std::string name, const Place& place) {
    GameObject* object = parent.scene().CreateObject(std::move(name), &parent);
    object->transform().Place(place.anchor, place.size, place.position);
    return object;
}

GameObject* Fill(GameObject& parent, std::string name, const Insets& insets) {
    GameObject* object = parent.scene().CreateObject(std::move(name), &parent);
    RectTransform& t = object->transform();
    t.Stretch();
    // Stretched: the size is the parent's less the insets, the pivot kept in the middle.
    t.SetSizeDelta({-(insets.left + insets.right), -(insets.bottom + insets.top)});
    // Unequal insets move the centre by half their difference. In a parent 100 wide, left 10 and
    // right 30 give a width of 60 and a shift of -10, so the object spans 10 to 70.
    t.SetAnchoredPosition({(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f});
    return object;
}

Image* Block(GameObject& object, Color color, float radius) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

void Style(Text& text, const TextLook& look) {
    text.SetFontSize(look.size);
    text.SetColor(look.color);
    text.SetBold(look.bold);
    text.SetAlignment(look.align);
}

Text* Label(GameObject& object, const TextLook& look) {
    auto* text = object.AddComponent<Text>();
    Style(*text, look);
    return text;
}

Button* ButtonBlock(GameObject& parent, std::string name, const Place& place, Color color, float radius,
                    std::function<void()> onClick, KeyRole role) {
    GameObject* object = Node(parent, std::move(name), place);
    Block(*object, color, radius);
    auto* button = object->AddComponent<Button>();
    button->SetKeyRole(role);
    // An empty callback is not connected; listeners can still be added through the returned
    // button.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->SetText(text);
}

}  // namespace engine::kit
