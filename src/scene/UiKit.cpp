#include "scene/UiKit.h"

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "navigation/LocalizedText.h"
#include "navigation/StringExtensions.h"

namespace scene::ui {

using engine::GameObject;

std::function<void()> Sounded(int sound, std::function<void()> action) {
    return [sound, action = std::move(action)] {
        if (auto* gp = kariera::GamePlay::Instance()) gp->PlayAudioButton(sound);
        if (action) action();
    };
}

GameObject* Node(GameObject& parent, std::string name, const Place& place) {
    GameObject* object = parent.scene().CreateObject(std::move(name), &parent);
    object->transform().Place(place.anchor, place.size, place.position);
    return object;
}

GameObject* Fill(GameObject& parent, std::string name, const Insets& insets) {
    GameObject* object = parent.scene().CreateObject(std::move(name), &parent);
    engine::RectTransform& t = object->transform();
    t.Stretch();
    // Stretched: the size is the parent's less the insets, the pivot kept in the middle.
    t.sizeDelta = {-(insets.left + insets.right), -(insets.bottom + insets.top)};
    t.anchoredPosition = {(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f};
    return object;
}

GameObject* Window(GameObject& parent, std::string name, const Insets& insets) {
    GameObject* window = Fill(parent, std::move(name), insets);
    window->SetActive(false);
    return window;
}

engine::Image* Panel(GameObject& parent, std::string name, const Place& place, engine::Color color, float radius) {
    auto* image = Node(parent, std::move(name), place)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->cornerRadius = radius;
    return image;
}

engine::Image* FillPanel(GameObject& parent, std::string name, engine::Color color, const Insets& insets,
                         float radius) {
    auto* image = Fill(parent, std::move(name), insets)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->cornerRadius = radius;
    return image;
}

engine::Image* ImageBox(GameObject& parent, std::string name, const Place& place, std::string sprite) {
    auto* image = Node(parent, std::move(name), place)->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite{std::move(sprite)});
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

void Style(engine::Text& text, const TextStyle& style) {
    text.SetFontSize(style.size);
    text.SetColor(style.color);
    text.SetBold(style.bold);
    text.SetAlignment(style.align);
}

namespace {

engine::Text* AddText(GameObject& object, const TextStyle& style, std::string_view key) {
    auto* text = object.AddComponent<engine::Text>();
    Style(*text, style);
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

ButtonParts ButtonWithLabel(GameObject& parent, std::string name, const Place& place, engine::Color color,
                            std::function<void()> onClick, std::string_view key, engine::KeyRole role,
                            const TextStyle& style) {
    GameObject* object = Node(parent, std::move(name), place);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->cornerRadius = std::min(place.size.y * 0.5f, 22.0f);
    auto* button = object->AddComponent<engine::Button>();
    button->keyRole = role;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    engine::Text* label = AddText(*Fill(*object, "Label", {12, 4, 12, 4}), style, key);
    return {button, label};
}

InputParts InputBox(GameObject& parent, std::string name, const Place& place, int characterLimit) {
    GameObject* object = Node(parent, std::move(name), place);
    auto* back = object->AddComponent<engine::Image>();
    back->SetColor(kField);
    back->cornerRadius = 14.0f;
    auto* field = object->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    field->characterLimit = characterLimit;
    field->textComponent = AddText(*Fill(*object, "Text", {18, 0, 18, 0}), {30, kInk, true}, {});
    field->placeholder =
        AddText(*Fill(*object, "Placeholder", {18, 0, 18, 0}), {24, engine::Color::FromRgba8(0x8A, 0x93, 0xA1)}, {});
    return {field, field->placeholder};
}

ToggleParts ToggleBox(GameObject& parent, std::string name, const Place& place, std::function<void(bool)> onChange) {
    GameObject* object = Node(parent, std::move(name), place);
    auto* back = object->AddComponent<engine::Image>();
    back->SetColor(kCardLight);
    back->cornerRadius = 14.0f;
    auto* toggle = object->AddComponent<engine::Toggle>();
    if (onChange) toggle->onValueChanged.AddListener(std::move(onChange));
    // The box takes the left square of the row; the label stands right of it.
    const float box = place.size.y;
    engine::Text* label = AddText(*Fill(*object, "Label", {box + 6, 0, 12, 0}), kBodyLeft, {});
    return {toggle, label};
}

}  // namespace scene::ui
