// The businesses window: the description and the table of six rows under the price heading: the
// job (row 0) and the five businesses, each with its "owned" or "working" mark, its name over this
// year's income, its price and its button (work or quit, buy or sell). One confirmation popup
// serves every row.

#include "economy/UIMenuBuisnes.h"
#include "engine/GameObject.h"
#include "scene/EconomyWidgets.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

namespace {

constexpr float kRowHeight = 64.0f;

// Columns within a row 476 wide, from its left edge: the mark, the name over the income, the price
// and the button.
struct Column {
    float x;
    float width;
};
constexpr Column kInfo{40, 30};
constexpr Column kName{74, 182};
constexpr Column kPrice{256, 100};
constexpr Column kButton{364, 106};

void BuildTable(engine::GameObject& window, kariera::UIMenuBuisnes& buisnes) {
    kariera::UIMenuBuisnes* b = &buisnes;
    constexpr int kRows = 6;
    engine::GameObject* table =
        &Panel(window, "Rows", {kTop, {492, 38 + kRows * kRowHeight + 10}, {0, -190}}, kCard, 22)->gameObject();
    // The heading stands over the price column of the rows below (their left edge is 8 in).
    b->CaptionRow1 = Label(*table, "CaptionRow1", {{0, 1}, {kPrice.width, 30}, {8 + kPrice.x, -6}},
                           {16, kMuted, false, engine::TextAnchor::MiddleRight}, "BuisCaptionRow1");
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject* row =
            Node(*table, "Row" + std::to_string(i), {kTop, {476, kRowHeight - 4}, {0, -40.0f - kRowHeight * i}});
        if (i % 2 == 0) FillPanel(*row, "Stripe", kCardLight, {}, 12);
        b->RowCheck[i] = &ImageBox(*row, "Check", {kLeft, {28, 28}, {8, 0}}, "sprites/ui/connected.svg")->gameObject();
        b->RowCheck[i]->SetActive(false);
        InfoButton(*row, kInfo.x, kInfo.width, [b, i] { b->OnButtonInfo(i); });
        b->RowName[i] = Label(*row, "Name", {kLeft, {kName.width, 58}, {kName.x, 0}},
                              {20, kText, true, engine::TextAnchor::MiddleLeft});
        b->RowPrice[i] = Label(*row, "Price", {kLeft, {kPrice.width, 58}, {kPrice.x, 0}},
                               {20, kText, true, engine::TextAnchor::MiddleRight});
        b->RowButton[i] = RowButton(*row, "Button", kButton.x, kButton.width, i == 0 ? kBlue : kGreen,
                                    [b, i] { b->OnButtonSelectedRow(i); });
    }
}

void BuildPopup(engine::GameObject& window, kariera::UIMenuBuisnes& buisnes) {
    kariera::UIMenuBuisnes* b = &buisnes;
    PopupCard card = BuildPopupCard(
        window, "PopupBuy", {468, 360}, 40, [b] { b->OnButtonPopupOk(); }, [b] { b->OnButtonPopupCansel(); });
    engine::GameObject& popup = *card.popup;
    b->PopupBuyWindow = &popup;
    b->LngBtnYes = card.yesLabel;
    b->LngBtnNo = card.noLabel;
    ImageBox(popup, "Icon", {kTop, {60, 60}, {0, -24}}, "sprites/ui/business.svg");
    b->PopupBuyText = Label(popup, "Text", {kTop, {420, 170}, {0, -92}}, {22, kText, true});
}

}  // namespace

void BuildBuisnesWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuBuisnes>(parent, "Buisnes", "BuisCaption");
    AddExitStepNote(built.frame);
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuBuisnes* buisnes = built.menu;

    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 84}, {0, -96}}, kCard, 22)->gameObject();
    ImageBox(*card, "Icon", {kLeft, {54, 54}, {16, 0}}, "sprites/ui/business.svg");
    buisnes->LngPanel1 = Label(*card, "Description", {kLeft, {400, 78}, {82, 0}}, {20, kText}, "BuisPanel1");

    BuildTable(window, *buisnes);
    BuildPopup(window, *buisnes);
    const InfoSheetCard sheet = BuildInfoSheet(window);
    buisnes->InfoSheetWindow = sheet.sheet;
    buisnes->InfoSheetText = sheet.text;
    objects.buisnesWindow = &window;
    objects.buisnes = buisnes;
}

}  // namespace scene
