/*
 * Builds the popups and small row buttons that the economy windows share. Question popups and
 * notices start from the same hidden card over a backdrop, and the caller then adds its own labels
 * and inputs to the returned popup. Callbacks are wrapped with a sound before they reach a button.
 * No state is kept here: a caller that needs a part later has to store the returned pointer.
 */
#include "scene/EconomyWidgets.h"

#include "engine/Button.h"
#include "engine/FocusFieldOnShow.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "navigation/LocalizedText.h"
#include "navigation/StringExtensions.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

namespace {

// The backdrop reaches past every edge of the window whatever the card's size and place.
constexpr float kPastTheEdges = -2000.0f;

// Makes the backdrop, the card and the accent strip in that order, so the backdrop stays behind
// the rest. The popup starts inactive and shows nothing until it is activated.
engine::GameObject* Card(engine::GameObject& window, std::string name, engine::Vector2 size, float offsetY) {
    engine::GameObject* popup = Node(window, std::move(name), {kCentre, size, {0.0f, offsetY}});
    // Insets normally move the edges inwards; negative ones push each edge 2000 outwards.
    FillPanel(*popup, "Backdrop", kBackdrop, {kPastTheEdges, kPastTheEdges, kPastTheEdges, kPastTheEdges});
    FillPanel(*popup, "Card", kCard, {}, 24);
    Panel(*popup, "Accent", {kTop, {size.x - 64.0f, 6}, {0, 0}}, kGold, 3);
    popup->SetActive(false);
    return popup;
}

}  // namespace

// Neither button hides the popup here, so closing it is left to onYes and onNo. For a destructive
// question the colours change over: yes turns red and no becomes neutral.
PopupCard BuildPopupCard(engine::GameObject& window, std::string name, engine::Vector2 size, float offsetY,
                         std::function<void()> onYes, std::function<void()> onNo, std::string_view yesKey,
                         std::string_view noKey, YesKind kind) {
    const bool destructive = kind == YesKind::Destructive;
    PopupCard card;
    card.popup = Card(window, std::move(name), size, offsetY);
    // The two buttons span -204 to -8 and 8 to 204 from the centre, so a card has to be wider than
    // 408 to hold them.
    card.yesLabel =
        ButtonWithLabel(*card.popup, "ButtonOk", {kBottom, {196, 64}, {-106, 24}}, destructive ? kRed : kGreen,
                        Sounded(kSoundConfirm, std::move(onYes)), yesKey, engine::KeyRole::Confirm)
            .label;
    card.noLabel =
        ButtonWithLabel(*card.popup, "ButtonCancel", {kBottom, {196, 64}, {106, 24}}, destructive ? kCardLight : kRed,
                        Sounded(kSoundBack, std::move(onNo)), noKey, engine::KeyRole::Cancel)
            .label;
    return card;
}

// Moves yes and then no to the end of the popup's children, which puts the inputs ahead of them
// and keeps yes before no. It relies on each label being a direct child of its button.
void TypedAnswerFirst(const PopupCard& card) {
    for (const engine::Text* label : {card.yesLabel, card.noLabel}) {
        if (label) label->gameObject().parent()->transform().SetAsLastSibling();
    }
    card.popup->AddComponent<engine::FocusFieldOnShow>();
}

// Unlike the question popup, this one closes itself: its only button deactivates the popup it
// belongs to.
engine::GameObject* BuildNoticeCard(engine::GameObject& window, std::string name, engine::Vector2 size, float offsetY,
                                    std::string_view okKey) {
    engine::GameObject* popup = Card(window, std::move(name), size, offsetY);
    ButtonWithLabel(*popup, "ButtonOk", {kBottom, {220, 64}, {0, 24}}, kGreen,
                    Sounded(kSoundConfirm, [popup] { popup->SetActive(false); }), okKey, engine::KeyRole::Dismiss);
    return popup;
}

engine::Button* RowButton(engine::GameObject& row, std::string name, float x, float width, engine::Color color,
                          std::function<void()> action, std::string_view key) {
    LabelledButton labelled = ButtonWithLabel(row, std::move(name), {kLeft, {width, 46}, {x, 0}}, color,
                                              Sounded(kSoundTap, std::move(action)), key, engine::KeyRole::None,
                                              {16, engine::Color::White(), true});
    // Taken off the button's size: a button 84 by 46 leaves its label 78 by 42.
    labelled.label->transform().SetSizeDelta({-6.0f, -4.0f});
    return labelled.button;
}

engine::Button* InfoButton(engine::GameObject& row, float x, float size, std::function<void()> action) {
    engine::GameObject* object = Node(row, "Info", {kLeft, {size, size}, {x, 0}});
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(Sounded(kSoundTap, std::move(action)));
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite{"sprites/ui/info.svg"});
    image->SetPreserveAspect(true);
    return button;
}

// The text ends 308 below the top and the button starts at 312, so there is no room for a taller
// text without a taller sheet.
InfoSheetCard BuildInfoSheet(engine::GameObject& window) {
    InfoSheetCard card;
    card.sheet = BuildNoticeCard(window, "InfoSheet", {480, 400}, 20, "Popup.Ok");
    card.text =
        Label(*card.sheet, "Text", {kTop, {440, 280}, {0, -28}}, {20, kText, false, engine::TextAnchor::UpperLeft});
    return card;
}

// Sets the translated text at once and leaves its own copy of the key on the label, as the view
// passed in may not outlive the call. Each call adds another component, so key a label once.
void Keyed(engine::Text& label, std::string_view key) {
    label.SetText(kariera::Localize(key));
    label.gameObject().AddComponent<kariera::LocalizedText>()->localizedKey = std::string(key);
}

}  // namespace scene
