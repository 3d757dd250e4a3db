// The subordinates window: the description card, the column headings, the table of the five posts
// (employment mark, name, yearly salary, hire/fire button) and the yes/no popup that hires for an
// advance or fires for a severance.

#include "economy/UIMenuPodchinennie.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/EconomyWidgets.h"
#include "scene/ItemTable.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

// Builds the window under the parent and connects it to its UIMenuPodchinennie component. The
// component gets pointers to the headings, the row parts, the popup and the info sheet, and it
// receives every row click by index as well as the yes and no answers. The finished window and the
// component are then recorded in objects for other code to wire.
void BuildPodchinennieWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuPodchinennie>(parent, "Podchinennie", {});
    AddExitStepNote(built.frame);
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuPodchinennie* podch = built.menu;

    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 104}, {0, -94}}, kCard, 22)->gameObject();
    ImageBox(*card, "Icon", {kLeft, {64, 64}, {16, 0}}, "sprites/ui/staff.svg");
    podch->LngPanel1 =
        Label(*card, "Description", {kLeft, {388, 96}, {92, 0}}, {19, kMuted, false, engine::TextAnchor::MiddleLeft});

    constexpr int kRows = 5;
    constexpr float kRowHeight = 70.0f;
    // Height kept for the column headings. It enters both the card's height and the rows' start,
    // so changing it moves the two together: the card is 44 + 5 * 70 + 14 = 408 high, the rows
    // begin at 52 and end at 402.
    constexpr float kHeadings = 44.0f;
    engine::GameObject* table =
        &Panel(window, "Rows", {kTop, {492, kHeadings + kRows * kRowHeight + 14}, {0, -212}}, kCard, 22)->gameObject();
    engine::GameObject* headings = Node(*table, "Headings", {kTop, {468, kHeadings}, {0, -6}});
    podch->CaptionRow1 =
        Label(*headings, "Name", {kLeft, {148, kHeadings}, {48, 0}}, {18, kGold, true, engine::TextAnchor::MiddleLeft});
    // The name heading spans 48 to 196 of the 468 wide strip and this one 204 to 454, so 8 units
    // stay between them.
    podch->CaptionRow2 = Label(*headings, "Price", {kRight, {250, kHeadings}, {-14, 0}},
                               {18, kGold, true, engine::TextAnchor::MiddleRight});
    for (int i = 0; i < kRows; ++i) {
        const ItemRow row = BuildItemRow(
            *table, i, kHeadings + 8.0f, kRowHeight, [podch, i] { podch->OnButtonNanyatUvolit(i); },
            [podch, i] { podch->OnButtonInfo(i); });
        // Appended in index order, so that element i of each list is the post that
        // OnButtonNanyatUvolit(i) and OnButtonInfo(i) speak of.
        podch->Row.emplace_back(row.row);
        podch->RowName.emplace_back(row.name);
        podch->RowPrice.emplace_back(row.price);
        podch->RowButton.emplace_back(row.button);
        podch->RowCheck.emplace_back(row.check);
        // Each employment mark starts hidden; the component reaches it through RowCheck.
        row.check->SetActive(false);
    }

    // The yes/no question before each deal, over the whole window until it is answered.
    PopupCard popup = BuildPopupCard(
        window, "PopupBuy", {468, 390}, 0, [podch] { podch->OnButtonPopupOk(); },
        [podch] { podch->OnButtonPopupCansel(); });
    ImageBox(*popup.popup, "Icon", {kTop, {60, 60}, {0, -24}}, "sprites/ui/staff.svg");
    podch->PopupBuyWindow = popup.popup;
    podch->PopupBuyText = Label(*popup.popup, "Text", {kTop, {420, 190}, {0, -92}}, {22, kText, true});
    podch->LngBtnYes = popup.yesLabel;
    podch->LngBtnNo = popup.noLabel;

    const InfoSheetCard sheet = BuildInfoSheet(window);
    podch->InfoSheetWindow = sheet.sheet;
    podch->InfoSheetText = sheet.text;

    // The address is that of the window object itself, not of the local build result, so it stays
    // usable after this function returns.
    objects.podchWindow = &window;
    objects.podch = podch;
}

}  // namespace scene
