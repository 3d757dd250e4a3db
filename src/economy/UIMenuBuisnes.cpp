/*
 * Draws yearly figures for a set of rows, shows them and trades them, with one row index shared by
 * names, prices, dohodes and checks. RefreshPrice draws the figures, RefreshUI copies them into
 * the labels and captions, and MarkPrices colours the prices against the cash. A trade takes two
 * steps: OnButtonSelectedRow stores the row in popupNRow and, for a purchase, its price in
 * popupAvance, and OnButtonPopupOk reads both back. Init has to fill the texts before a row is
 * written. kapitall and allDohod sum the rows whose checks flag is set.
 */
#include "economy/UIMenuBuisnes.h"

#include "core/GamePlay.h"
#include "economy/Arithmetic.h"
#include "economy/CashCue.h"
#include "economy/UIMenuFinance.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"
#include "services/Localization.h"

#include <algorithm>
#include <cstdint>

namespace kariera {

namespace {

// The easiest difficulty divides the base income by 3, the hardest by 1.
std::int32_t IncomeDivisor(std::int32_t difficulty) noexcept {
    // Difficulty 2 falls through as its own divisor, so a base income of 550 becomes 183, 275 or
    // 550 at difficulties 1, 2 and 3.
    return difficulty == 1 ? 3 : (difficulty == 3 ? 1 : difficulty);
}

}  // namespace

// names is a vector whose length can change, while the other row data are arrays of 6; the smaller
// count keeps the row loops inside both.
std::size_t UIMenuBuisnes::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

void UIMenuBuisnes::Init() {
    // The texts are fetched once here and again by the callback after a change of language.
    // Setting inited keeps the other entry points from registering that callback a second time.
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
    inited = true;
}

void UIMenuBuisnes::ApplyLanguage() {
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(CaptionText, "BuisCaption");
    SetLabel(LngPanel1, "BuisPanel1");
    SetLabel(CaptionRow1, "BuisCaptionRow1");
    lng_BtnBuy = Localize("BtnBuy");
    lng_BtnSell = Localize("BtnSell");
    lng_BtnRabotat = Localize("BtnRabotat");
    lng_BtnNeRabotat = Localize("BtnUvolitsa");
    lng_buisenes_rabotat = Localize("BuisRabZaimet");
    lng_buisenes_uvolitsa = Localize("BuisUvolitsaZavod");
    lng_buisenes_kupit = Localize("BuisStoimostPok");
    lng_buisenes_prodat = Localize("BuisStoimostProd");
    // The {0} stays in the stored text until RefreshUI fills it per row; the minus pattern colours
    // only the number.
    lng_buisenes_dohod_plus = "<size=14>" + Localize("BuisDohod") + " ${0}</size>";
    lng_buisenes_dohod_minus = "<size=14>" + Localize("BuisDohod") + " $<color=#D05A5AFF>{0}</color></size>";
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Localize("BuisName" + std::to_string(i));
}

void UIMenuBuisnes::Start() {
    RefreshPrice();
    RefreshUI();
}

void UIMenuBuisnes::RefreshPrice() {
    if (!inited) Init();
    GamePlay* gp = GamePlay::Instance();
    // Without a GamePlay the middle difficulty applies, for which the (d - 2) shift in the price
    // is 0.
    const std::int32_t d = gp ? gp->difficulty : 2;
    const std::size_t rows = rowCount();
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int32_t s = startPrices[i];
        // The upper bound of the draw is exclusive. For a start price of 3500 the draw adds 0 to
        // 874 and difficulty shifts by 1750: 1750 to 2624 at difficulty 1, 3500 to 4374 at 2, 5250
        // to 6124 at 3.
        prices[i] = s + engine::Random::Range(0, s / 4) + (s / 2) * (d - 2);
    }
    // Set after the loop, so the job stays free whatever startPrices[0] holds.
    prices[0] = 0;
    const std::int32_t e = IncomeDivisor(d);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::int32_t c = startDohod[i];
        // b is 0, 1 or 2, and 0 means a loss, so about one draw in three loses. The extra r raises
        // a gain and softens a loss: a base of 550 at difficulty 2 gives 275 to 411, or -275 to
        // -139.
        const std::int32_t b = engine::Random::Range(0, 3);
        const std::int32_t r = engine::Random::Range(0, c / 4);
        dohodes[i] = b != 0 ? Quot(c, e) + r : r - Quot(c, e);
    }
    // The salary replaces the job's draw above, so it is never negative.
    dohodes[0] = startDohod[0] + engine::Random::Range(0, Quot(startDohod[0], e + 1));
}

void UIMenuBuisnes::RefreshUI() {
    if (!inited) Init();
    for (std::size_t i = 0; i < rowCount(); ++i) {
        if (RowName[i]) {
            const std::string& pattern = dohodes[i] < 0 ? lng_buisenes_dohod_minus : lng_buisenes_dohod_plus;
            RowName[i]->SetText(names[i] + "\n" + services::FormatPattern(pattern, {std::to_string(dohodes[i])}));
        }
        if (RowPrice[i]) RowPrice[i]->SetText(std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(prices[i]));
        if (RowCheck[i]) RowCheck[i]->SetActive(checks[i]);
        if (RowButton[i]) {
            if (auto* caption = RowButton[i]->gameObject().GetComponentInChildren<engine::Text>()) {
                caption->SetText(i == 0 ? (checks[0] ? lng_BtnNeRabotat : lng_BtnRabotat)
                                        : (checks[i] ? lng_BtnSell : lng_BtnBuy));
            }
        }
    }
    // Comes last because a trade changes which rows count as owned, and with that which prices may
    // be marked.
    MarkPrices();
}

void UIMenuBuisnes::MarkPrices() {
    const GamePlay* gp = GamePlay::Instance();
    // Update compares the cash with this copy, so the colours are set again only after the cash
    // has moved.
    cuedCash = gp ? gp->money : 0;
    for (std::size_t i = 0; i < rowCount(); ++i) {
        // An owned business's price is what selling it pays, never marked.
        CashCue::Mark(RowPrice[i].get(), checks[i] ? 0 : prices[i], checks[i] ? 0 : cuedCash);
    }
}

void UIMenuBuisnes::Update() {
    const GamePlay* gp = GamePlay::Instance();
    if (gp && gp->money != cuedCash) MarkPrices();
}

void UIMenuBuisnes::ShowPopup(bool show) {
    if (PopupBuyWindow) PopupBuyWindow->SetActive(show);
}

void UIMenuBuisnes::OnButtonSelectedRow(int row) {
    if (!inited) Init();
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount()) return;
    GamePlay* gp = GamePlay::Instance();
    const auto r = static_cast<std::size_t>(row);
    popupNRow = row;
    ShowPopup(true);
    const std::int32_t cash = gp ? gp->money : 0;
    std::string message;
    // The popup's direction follows the ownership flag. The sale's result is added in 64 bits, so
    // a cash near the 32-bit limit cannot wrap.
    if (checks[r]) {
        message = r == 0 ? lng_buisenes_uvolitsa
                         : names[r] + "\n" + services::FormatPattern(lng_buisenes_prodat, {std::to_string(prices[r])}) +
                               "\n" + CashCue::CashAfter(std::int64_t{cash} + prices[r]);
    } else {
        // OnButtonPopupOk charges this quoted sum. A sale leaves the field alone and pays
        // prices[row] instead.
        popupAvance = prices[r];
        if (r == 0) {
            // The job costs nothing: only a negative cash falls short of it, and then Yes only fines.
            message = lng_buisenes_rabotat;
            if (popupAvance > cash) message += "\n" + CashCue::AfterPaying(cash, popupAvance, PurchaseFine(prices[r]));
        } else {
            message = names[r] + "\n" +
                      services::FormatPattern(lng_buisenes_kupit, {std::to_string(prices[r]), std::to_string(cash)}) +
                      "\n" + CashCue::AfterPaying(cash, prices[r], PurchaseFine(prices[r]));
        }
    }
    if (PopupBuyText) PopupBuyText->SetText(std::move(message));
}

void UIMenuBuisnes::OnButtonPopupOk() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp || popupNRow < 0 || static_cast<std::size_t>(popupNRow) >= rowCount()) return;
    const auto row = static_cast<std::size_t>(popupNRow);
    if (checks[row]) {
        // Selling pays the full current price; quitting the job pays its price of 0.
        Wallet::Add(gp->money, prices[row]);
        checks[row] = false;
        gp->RecordEvent({.kind = "business_sold", .item = popupNRow, .amount = prices[row]});
    } else if (popupAvance > gp->money) {
        // Ownership is unchanged here, so the rows need no RefreshUI; Update recolours the prices
        // once it sees the new cash. A price of 3500 against a cash of 1000 brings a fine of 1750.
        ShowPopup(false);
        const std::int32_t fine = PurchaseFine(prices[row]);
        Wallet::Take(gp->money, fine);
        gp->RecordEvent({.kind = "fine", .amount = fine});
        gp->OpenNoMoneyWindow(fine);
        return;
    } else {
        Wallet::Take(gp->money, popupAvance);
        checks[row] = true;
        gp->RecordEvent({.kind = "business_bought", .item = popupNRow, .amount = popupAvance});
    }
    RefreshUI();
    ShowPopup(false);
}

void UIMenuBuisnes::OnButtonPopupCansel() { ShowPopup(false); }

void UIMenuBuisnes::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

// Halving 0 or 1 would give no fine at all, hence the flat 100; a price of 3501 gives 1750.
std::int32_t UIMenuBuisnes::PurchaseFine(std::int32_t price) noexcept { return price > 1 ? price / 2 : 100; }

std::int32_t UIMenuBuisnes::kapitall() const noexcept {
    return OwnedTotal(checks, 0, rowCount(), [this](std::size_t i) { return WorthOf(i); });
}

// The job (row 0) has no price.
std::int32_t UIMenuBuisnes::WorthOf(std::size_t row) const noexcept { return row == 0 ? 0 : prices[row]; }

// Has to mirror the draws in RefreshPrice, or the info sheet quotes a range the draw does not keep
// to. The row is not checked here, so callers must pass one below rowCount().
std::pair<std::int32_t, std::int32_t> UIMenuBuisnes::IncomeRange(std::size_t row, std::int32_t difficulty) const {
    const std::int32_t e = IncomeDivisor(difficulty);
    const std::int32_t c = startDohod[row];
    // A salary of 400 at difficulty 2 has a divisor of 2, so the extra draw stays below 400 / 3 =
    // 133 and the range is 400 to 532.
    if (row == 0) return {c, c + std::max(Quot(c, e + 1) - 1, 0)};
    // A loss of c / e up to a gain of c / e plus the largest extra draw, below c / 4.
    return {0 - Quot(c, e), Quot(c, e) + std::max(c / 4 - 1, 0)};
}

InfoSheet::Facts UIMenuBuisnes::InfoFacts(std::size_t row) const {
    const GamePlay* gp = GamePlay::Instance();
    // Falls back to difficulty 2 as RefreshPrice does, so the range fits the drawn figure even
    // without a GamePlay.
    const auto [low, high] = IncomeRange(row, gp ? gp->difficulty : 2);
    const std::string dollar(UIMenuFinance::kGoldDollar);
    return {.name = names[row],
            .price = prices[row],
            .yearlyKey = "Info.Income",
            .yearly = dohodes[row],
            .yearlyMore = {dollar + GamePlay::DrawMoney(low), dollar + GamePlay::DrawMoney(high)},
            .worth = WorthOf(row),
            .owned = checks[row],
            .countsInWorth = row != 0};
}

void UIMenuBuisnes::OnButtonInfo(int row) {
    // The sheet takes its title from names, which is empty until Init has run.
    if (!inited) Init();
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount()) return;
    SetText(InfoSheetText, InfoSheet::Text(InfoFacts(static_cast<std::size_t>(row)), {}));
    Show(InfoSheetWindow, true);
}

std::int32_t UIMenuBuisnes::allDohod() const noexcept {
    // Losses are summed with their sign: a salary of 450 and a business at -200 give 250.
    return OwnedTotal(checks, 0, rowCount(), [this](std::size_t i) { return dohodes[i]; });
}

}  // namespace kariera
