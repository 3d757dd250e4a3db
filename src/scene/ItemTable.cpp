/*
 * Lays out one row of an item table, from check mark to action button, and returns pointers to its
 * parts so that the owning window can fill and update them.
 */
#include "scene/ItemTable.h"

#include "economy/CashCue.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/EconomyWidgets.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

// The price labels of every table are drawn in the text colour, which the cash cue restores.
static_assert(kariera::CashCue::kCovered == kText);

ItemRow BuildItemRow(engine::GameObject& table, int index, float top, float height, std::function<void()> onClick,
                     std::function<void()> onInfo) {
    ItemRow item;
    // Rows hang down from the table's top edge and are 6 shorter than their step, which leaves the
    // gap: with top 10 and height 50, row 2 sits at -110 and is 44 tall.
    item.row = Node(table, "Row" + std::to_string(index), {kTop, {468, height - 6}, {0, -top - height * index}});
    // Even rows, starting with row 0, get the stripe; it is created first so that it is drawn
    // beneath the row's other widgets.
    if (index % 2 == 0) FillPanel(*item.row, "Stripe", kCardLight, {}, 12);
    item.check = &ImageBox(*item.row, "Check", {kLeft, {30, 30}, {10, 0}}, "sprites/ui/check.svg")->gameObject();
    item.info = InfoButton(*item.row, 46, 32, std::move(onInfo));
    item.name = Label(*item.row, "Name", {kLeft, {132, height - 6}, {84, 0}},
                      {21, kText, false, engine::TextAnchor::MiddleLeft});
    item.price = Label(*item.row, "Price", {kRight, {116, height - 6}, {-134, 0}},
                       {21, kText, true, engine::TextAnchor::MiddleRight});
    LabelledButton button =
        ButtonWithLabel(*item.row, "Button", {kRight, {118, height - 16}, {-8, 0}}, kGreen,
                        Sounded(kSoundTap, std::move(onClick)), {}, engine::KeyRole::None, kSmallButtonText);
    item.button = button.button;
    return item;
}

}  // namespace scene
