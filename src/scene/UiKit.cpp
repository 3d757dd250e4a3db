/*
 * Builds the widgets that windows are composed of, each as a named node under a given parent with
 * its components attached and styled. Panels and pictures return their image, from which a caller
 * reaches the object to add children. The text on labels, buttons, inputs and toggles goes through
 * AddText, which decides by the key whether it is translated or left for the caller to fill.
 */
#include "scene/UiKit.h"

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Toggle.h"
#include "navigation/LocalizedText.h"
#include "navigation/StringExtensions.h"

namespace scene::ui {

using engine::GameObject;

// GamePlay is looked up at each call, not when the widget is built, so without an instance the
// action still runs, only silently. An empty action leaves just the sound.
std::function<void()> Sounded(int sound, std::function<void()> action) {
    return [sound, action = std::move(action)] {
        if (auto* gp = kariera::GamePlay::Instance()) gp->PlayAudioButton(sound);
        if (action) action();
    };
}

GameObject* Window(GameObject& parent, std::string name, const Insets& insets) {
    GameObject* window = Fill(parent, std::move(name), insets);
    window->SetActive(false);
    return window;
}

engine::Image* Panel(GameObject& parent, std::string name, const Place& place, engine::Color color, float radius) {
    return engine::kit::Block(*Node(parent, std::move(name), place), color, radius);
}

engine::Image* FillPanel(GameObject& parent, std::string name, engine::Color color, const Insets& insets,
                         float radius) {
    return engine::kit::Block(*Fill(parent, std::move(name), insets), color, radius);
}

engine::Image* ImageBox(GameObject& parent, std::string name, const Place& place, std::string sprite) {
    auto* image = Node(parent, std::move(name), place)->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite{std::move(sprite)});
    image->SetPreserveAspect(true);
    // A picture takes no clicks, so an icon laid over a button does not block it.
    image->SetRaycastTarget(false);
    return image;
}

namespace {

// With an empty key the text stays unset and gets no LocalizedText, so whatever the caller writes
// later has no translation key attached. The key is copied, so the view need only last for this
// call.
engine::Text* AddText(GameObject& object, const TextStyle& style, std::string_view key) {
    engine::Text* text = engine::kit::Label(object, style);
    if (!key.empty()) {
        text->SetText(kariera::Localize(key));
        object.AddComponent<kariera::LocalizedText>()->localizedKey = std::string(key);
    }
    return text;
}

}  // namespace

engine::Text* Label(GameObject& parent, std::string name, const Place& place, const TextStyle& style,
                    std::string_view key) {
    return AddText(*Node(parent, std::move(name), place), style, key);
}

GameObject* BackdropCard(GameObject& overlay, engine::Vector2 size, std::string_view captionKey) {
    FillPanel(overlay, "Backdrop", kBackdrop);
    GameObject* card = &Panel(overlay, "Panel", {kCentre, size, {0, 0}}, kCard, 24)->gameObject();
    // The accent is 32 units short of the card on each side, which keeps it clear of the 24-unit
    // rounded corners: a card 500 wide gets a line of 436.
    Panel(*card, "Accent", {kTop, {size.x - 64, 6}, {0, 0}}, kGold, 3);
    Label(*card, "Caption", {kTop, {size.x - 40, 56}, {0, -22}}, kCaption, captionKey);
    return card;
}

LabelledButton ButtonWithLabel(GameObject& parent, std::string name, const Place& place, engine::Color color,
                               std::function<void()> onClick, std::string_view key, engine::KeyRole role,
                               const TextStyle& style) {
    // Half the height gives fully round ends, capped at 22: a button 40 high gets radius 20, one
    // 58 high gets 22.
    engine::Button* button = engine::kit::ButtonBlock(parent, std::move(name), place, color,
                                                      std::min(place.size.y * 0.5f, 22.0f), std::move(onClick), role);
    // The label is a child of its own, so a caller can shift or narrow it, for instance to make
    // room for an icon, without moving the button.
    engine::Text* label = AddText(*Fill(button->gameObject(), "Label", {12, 4, 12, 4}), style, key);
    return {button, label};
}

LabelledInput InputBox(GameObject& parent, std::string name, const Place& place, int characterLimit) {
    GameObject* object = Node(parent, std::move(name), place);
    engine::kit::Block(*object, kField, 14.0f);
    auto* field = object->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    field->SetCharacterLimit(characterLimit);
    // Text and placeholder share the same insets, so the typed number starts where the hint stood.
    // Neither has a key: the caller fills the placeholder through the returned pointer.
    field->SetTextComponent(AddText(*Fill(*object, "Text", {18, 0, 18, 0}), {30, kInk, true}, {}));
    field->SetPlaceholder(
        AddText(*Fill(*object, "Placeholder", {18, 0, 18, 0}), {24, engine::Color::FromRgba8(0x8A, 0x93, 0xA1)}, {}));
    return {field, field->placeholder()};
}

LabelledToggle ToggleBox(GameObject& parent, std::string name, const Place& place, std::function<void(bool)> onChange,
                         std::string_view key) {
    GameObject* object = Node(parent, std::move(name), place);
    engine::kit::Block(*object, kCardLight, 14.0f);
    auto* toggle = object->AddComponent<engine::Toggle>();
    // An empty function is not attached, since calling one would throw when the toggle changes.
    if (onChange) toggle->onValueChanged.AddListener(std::move(onChange));
    // The box takes the left square of the row; the label stands right of it.
    const float box = place.size.y;
    // In a row 50 high the label starts 56 from the left edge, 6 past the box, and ends 12 before
    // the right one.
    engine::Text* label = AddText(*Fill(*object, "Label", {box + 6, 0, 12, 0}), kBodyLeft, key);
    return {toggle, label};
}

}  // namespace scene::ui
