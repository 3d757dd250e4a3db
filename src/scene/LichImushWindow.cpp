// The personal property window: the description card, the table of the six items (ownership mark,
// name, price, buy/sell button) and the yes/no popup that buys or sells the chosen item.

#include "economy/UIMenuLichImush.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/EconomyWidgets.h"
#include "scene/ItemTable.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

// Builds the window under the parent and hands its labels, rows, popup and info sheet to the
// UIMenuLichImush component. Row clicks, Info clicks and both popup answers all go back to that
// component, so this function only lays out and wires.
void BuildLichImushWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuLichImush>(parent, "LichImush", {});
    AddExitStepNote(built.frame);
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuLichImush* imush = built.menu;

    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 104}, {0, -94}}, kCard, 22)->gameObject();
    ImageBox(*card, "Icon", {kLeft, {64, 64}, {16, 0}}, "sprites/ui/property.svg");
    imush->LngPanel1 =
        Label(*card, "Description", {kLeft, {388, 96}, {92, 0}}, {19, kMuted, false, engine::TextAnchor::MiddleLeft});

    constexpr int kRows = 6;
    constexpr float kRowHeight = 64.0f;
    // The card is 6 * 64 + 14 = 398 high. The rows start 10 below its top edge and end at 394,
    // which leaves 4 under the last one.
    engine::GameObject* table =
        &Panel(window, "Rows", {kTop, {492, kRows * kRowHeight + 14}, {0, -212}}, kCard, 22)->gameObject();
    for (int i = 0; i < kRows; ++i) {
        // The handlers take the index by value because they run long after the loop has ended.
        const ItemRow row = BuildItemRow(
            *table, i, 10.0f, kRowHeight, [imush, i] { imush->OnButtonBuySell(i); },
            [imush, i] { imush->OnButtonInfo(i); });
        // The five lists grow together, so element i in each belongs to the row whose buttons
        // report i. Skipping one append would shift that list against the others.
        imush->Row.emplace_back(row.row);
        imush->RowName.emplace_back(row.name);
        imush->RowPrice.emplace_back(row.price);
        imush->RowButton.emplace_back(row.button);
        imush->RowCheck.emplace_back(row.check);
        row.check->SetActive(false);
    }

    // The yes/no question before each deal, over the whole window until it is answered.
    PopupCard popup = BuildPopupCard(
        window, "PopupBuy", {468, 390}, 0, [imush] { imush->OnButtonPopupOk(); },
        [imush] { imush->OnButtonPopupCansel(); });
    ImageBox(*popup.popup, "Icon", {kTop, {60, 60}, {0, -24}}, "sprites/ui/property.svg");
    imush->PopupBuyWindow = popup.popup;
    // The text starts at 92, below the icon that ends at 84, and ends at 282 of 390, above the
    // answer buttons.
    imush->PopupBuyText = Label(*popup.popup, "Text", {kTop, {420, 190}, {0, -92}}, {22, kText, true});
    imush->LngBtnYes = popup.yesLabel;
    imush->LngBtnNo = popup.noLabel;

    // One sheet serves all six rows.
    const InfoSheetCard sheet = BuildInfoSheet(window);
    imush->InfoSheetWindow = sheet.sheet;
    imush->InfoSheetText = sheet.text;

    objects.imushWindow = &window;
    objects.imush = imush;
}

}  // namespace scene
