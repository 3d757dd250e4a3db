// The stock exchange window: the description, the status and allowance line, and the table of the
// five shares (name, price with this year's dividend, shares held, the buy and sell buttons under
// the four column headings). One popup buys or sells: its caption, the cash or the question, the
// count input and the cost line that follows every keystroke; the allowance notice closes with its
// own button.

#include "economy/UIMenuBirja.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "scene/EconomyWidgets.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

namespace {

// Up to ten digits: a count as large as the signed 32-bit read takes.
constexpr int kCountDigits = 10;
// The step from one row to the next. Each row is made 4 shorter than this, which leaves the gap
// between neighbours.
constexpr float kRowHeight = 62.0f;

// Columns of the table, left edges within a row 476 wide: company, price / dividend, held, trade.
struct Column {
    float x;
    float width;
};
// The company column starts at 42, clear of the info button that ends at 36 (6 + 30). The last
// column ends at 468, inside the row's 476, so widening one column means moving those to its
// right.
constexpr Column kColumns[4] = {{42, 100}, {144, 100}, {244, 50}, {296, 172}};
constexpr Column kInfo{6, 30};

// Two of these and the gap of 4 between them fill the trade column exactly: 84 + 4 + 84 = 172.
constexpr float kTradeButton = 84.0f;

// Creates the heading and the rows and stores each label and button in the menu's array under its
// row number, the same number the button callbacks pass back. The callbacks keep a plain pointer
// to the menu, so it has to live as long as the buttons.
void BuildTable(engine::GameObject& window, kariera::UIMenuBirja& birja) {
    kariera::UIMenuBirja* b = &birja;
    constexpr int kRows = 5;
    // With five rows the height is 44 + 310 + 12 = 366. The last row spans 294 to 352 below the
    // top edge, which leaves 14 under it.
    engine::GameObject* table =
        &Panel(window, "Rows", {kTop, {492, 44 + kRows * kRowHeight + 12}, {0, -238}}, kCard, 22)->gameObject();
    // As wide as a row and centred the same way, so the kColumns offsets mean the same place in
    // both.
    engine::GameObject* heading = Node(*table, "Heading", {kTop, {476, 40}, {0, -6}});
    const TextStyle headingStyle{15, kMuted, false, engine::TextAnchor::MiddleLeft};
    for (int c = 0; c < 4; ++c) {
        TextStyle style = headingStyle;
        if (c == 2 || c == 3) style.align = engine::TextAnchor::MiddleCenter;
        // Heading keys count from 1 while the array counts from 0: c = 2 fills CaptionRow[2] from
        // "BirjCaptionRow3". The company names below use the row number unchanged.
        birja.CaptionRow[c] =
            Label(*heading, "Caption" + std::to_string(c + 1), {kLeft, {kColumns[c].width, 38}, {kColumns[c].x, 0}},
                  style, "BirjCaptionRow" + std::to_string(c + 1));
    }
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject* row =
            Node(*table, "Row" + std::to_string(i), {kTop, {476, kRowHeight - 4}, {0, -46.0f - kRowHeight * i}});
        // Rows 0, 2 and 4 are striped. The stripe is made before the row's labels and buttons, so
        // they come after it among the children.
        if (i % 2 == 0) FillPanel(*row, "Stripe", kCardLight, {}, 12);
        // The row number is captured by value; a reference would dangle once the loop has ended.
        InfoButton(*row, kInfo.x, kInfo.width, [b, i] { b->OnButtonInfo(i); });
        birja.RowName[i] = Label(*row, "Name", {kLeft, {kColumns[0].width, 56}, {kColumns[0].x, 0}},
                                 {17, kText, true, engine::TextAnchor::MiddleLeft}, "BirjNames" + std::to_string(i));
        birja.RowPrice[i] = Label(*row, "Price", {kLeft, {kColumns[1].width, 56}, {kColumns[1].x, 0}},
                                  {19, kText, true, engine::TextAnchor::MiddleLeft});
        birja.RowCount[i] =
            Label(*row, "Count", {kLeft, {kColumns[2].width, 56}, {kColumns[2].x, 0}}, {18, kGold, true});
        const float trade = kColumns[3].x;
        // Buy covers 296 to 380 and sell 384 to 468.
        birja.RowButtonPlus[i] = RowButton(
            *row, "ButtonPlus", trade, kTradeButton, kGreen, [b, i] { b->OnButtonPlus(i); }, "BtnBuy");
        birja.RowButtonMinus[i] = RowButton(
            *row, "ButtonMinus", trade + kTradeButton + 4, kTradeButton, kRed, [b, i] { b->OnButtonMinus(i); },
            "BtnSell");
    }
}

// The parts are stacked by fixed offsets: the cost line ends 300 below the top and the answer
// buttons begin at 312 (400 - 24 - 64), so a taller line needs a taller card.
void BuildTradePopup(engine::GameObject& window, kariera::UIMenuBirja& birja) {
    kariera::UIMenuBirja* b = &birja;
    PopupCard card = BuildPopupCard(
        window, "PopupBuy", {468, 400}, 40, [b] { b->OnButtonPopupOk(); }, [b] { b->OnButtonPopupCansel(); });
    engine::GameObject& popup = *card.popup;
    birja.PopupBuyWindow = &popup;
    birja.LngBtnYes = card.yesLabel;
    birja.LngBtnNo = card.noLabel;
    birja.PopupBuyCaption = Label(popup, "Caption", {kTop, {428, 72}, {0, -20}}, {26, kGold, true});
    birja.PopupBuyText = Label(popup, "Text", {kTop, {428, 40}, {0, -94}}, kBody);
    LabelledInput input = InputBox(popup, "Input", {kTop, {300, 68}, {0, -140}}, kCountDigits);
    birja.PopupBuyInput = input.field;
    // The typed text is not passed on, so the handler has to work from what the menu itself holds.
    input.field->onValueChanged.AddListener([b](const std::string&) { b->OnInputChange(); });
    birja.PopupBuyBottomText = Label(popup, "Bottom", {kTop, {428, 84}, {0, -216}}, {22, kText, true});
    // Has to stay after the last part is added, since it moves the buttons behind the children
    // that exist by then.
    TypedAnswerFirst(card);
}

// Its button needs no menu callback because the notice card hides itself; the menu gets the
// popup's pointer so that it can show it.
void BuildAllowanceNotice(engine::GameObject& window, kariera::UIMenuBirja& birja) {
    engine::GameObject& popup = *BuildNoticeCard(window, "PopupTrim", {468, 380}, 40, "Popup.Ok");
    ImageBox(popup, "Icon", {kTop, {52, 52}, {0, -22}}, "sprites/ui/birja.svg");
    birja.trimCaptionText = Label(popup, "Caption", {kTop, {428, 44}, {0, -78}}, {26, kGold, true}, "BirjTrimCaption");
    birja.trimBodyText = Label(popup, "Body", {kTop, {428, 150}, {0, -124}}, {20, kText}, "BirjTrimBody");
    birja.trimPopup = &popup;
}

}  // namespace

// The table comes first and the popups after it, so their backdrops cover the rows. The single
// info sheet serves the info buttons of all five rows.
void BuildBirjaWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuBirja>(parent, "Birja", "BirjCaption");
    AddExitStepNote(built.frame);
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuBirja* birja = built.menu;

    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 84}, {0, -96}}, kCard, 22)->gameObject();
    ImageBox(*card, "Icon", {kLeft, {56, 56}, {16, 0}}, "sprites/ui/birja.svg");
    birja->LngPanel1 = Label(*card, "Description", {kLeft, {396, 78}, {84, 0}}, {20, kText}, "BirjPanel1");
    birja->statusText = Label(window, "Status", {kTop, {480, 48}, {0, -184}}, {19, kMuted});

    BuildTable(window, *birja);
    BuildTradePopup(window, *birja);
    BuildAllowanceNotice(window, *birja);
    const InfoSheetCard sheet = BuildInfoSheet(window);
    birja->InfoSheetWindow = sheet.sheet;
    birja->InfoSheetText = sheet.text;
    objects.birjaWindow = &window;
    objects.birja = birja;
}

}  // namespace scene
