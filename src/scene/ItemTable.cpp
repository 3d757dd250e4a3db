#include "scene/ItemTable.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

ItemRow BuildItemRow(engine::GameObject& table, int index, float top, float height, std::function<void()> onClick) {
    ItemRow parts;
    parts.row = Node(table, "Row" + std::to_string(index), {kTop, {468, height - 6}, {0, -top - height * index}});
    if (index % 2 == 0) FillPanel(*parts.row, "Stripe", kCardLight, {}, 12);
    parts.check = &ImageBox(*parts.row, "Check", {kLeft, {30, 30}, {10, 0}}, "sprites/ui/check.svg")->gameObject();
    parts.name = Label(*parts.row, "Name", {kLeft, {170, height - 6}, {48, 0}}, {21, kText, false,
                                                                                  engine::TextAnchor::MiddleLeft});
    parts.price = Label(*parts.row, "Price", {kRight, {116, height - 6}, {-134, 0}}, {21, kText, true,
                                                                                      engine::TextAnchor::MiddleRight});
    ButtonParts button = ButtonWithLabel(*parts.row, "Button", {kRight, {118, height - 16}, {-8, 0}}, kGreen,
                                         Sounded(kSoundTap, std::move(onClick)), {}, engine::KeyRole::None,
                                         kSmallButtonText);
    parts.button = button.button;
    return parts;
}

YesNoPopup BuildYesNoPopup(engine::GameObject& window, std::string name, const char* icon,
                           std::function<void()> onYes, std::function<void()> onNo) {
    YesNoPopup parts;
    parts.popup = Fill(window, std::move(name));
    FillPanel(*parts.popup, "Backdrop", kBackdrop);
    engine::GameObject* card = &Panel(*parts.popup, "Panel", {kCentre, {468, 330}, {0, 0}}, kCard, 24)->gameObject();
    Panel(*card, "Accent", {kTop, {404, 6}, {0, 0}}, kGold, 3);
    ImageBox(*card, "Icon", {kTop, {60, 60}, {0, -24}}, icon);
    parts.text = Label(*parts.popup, "Text", {kCentre, {420, 130}, {0, 20}}, {23, kText, true});
    parts.yes = ButtonWithLabel(*parts.popup, "ButtonOk", {kCentre, {196, 68}, {-106, -103}}, kGreen,
                                Sounded(kSoundConfirm, std::move(onYes)), {}, engine::KeyRole::Confirm)
                    .label;
    parts.no = ButtonWithLabel(*parts.popup, "ButtonCancel", {kCentre, {196, 68}, {106, -103}}, kRed,
                               Sounded(kSoundBack, std::move(onNo)), {}, engine::KeyRole::Cancel)
                   .label;
    parts.popup->SetActive(false);
    return parts;
}

}  // namespace scene
