/*
 * Hires and fires staff through one shared popup and reports their wages as a yearly expense.
 * Opening the popup stores the row and, for a hire, the advance; confirming acts on that stored
 * row, and the row's flag decides between firing and hiring. Salaries live in `prices` and
 * employment in `checks`, and Refresh copies both into the rows after a change. Update recolours
 * the salaries when only the cash has moved.
 */
#include "economy/UIMenuPodchinennie.h"

#include "core/GamePlay.h"
#include "economy/Arithmetic.h"
#include "economy/CashCue.h"
#include "economy/ItemRows.h"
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
#include <string>

namespace kariera {

// The shorter of the two lists sets the limit, so an index below it is valid in `names`, `prices`
// and the longer `checks`.
std::size_t UIMenuPodchinennie::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

void UIMenuPodchinennie::Start() {
    ApplyLanguage();
    // The rows hold copies of the names and button captions, so new texts need a Refresh to become
    // visible. Salaries are left as rolled.
    language.Follow([this] {
        ApplyLanguage();
        Refresh();
    });
    RefreshPrice();
    Refresh();
}

void UIMenuPodchinennie::ApplyLanguage() {
    SetLabel(CaptionText, "PodchCaption");
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(LngPanel1, "PodchPanel1");
    SetLabel(CaptionRow1, "PodchCaptionRow1");
    SetLabel(CaptionRow2, "PodchCaptionRow2");
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < rowCount(); ++i) names[i] = Localize("Podch" + std::to_string(i));
    textBtnNanyat = Localize("PodchNanyatBtn");
    textBtnUvolit = Localize("PodchUvolit");
}

// Without a running game the roll uses difficulty 2. Employment flags are untouched, so staff
// already hired go on at the new salary.
void UIMenuPodchinennie::RefreshPrice() {
    GamePlay* gp = GamePlay::Instance();
    ItemRows::RollPrices(startPrices, prices, rowCount(), gp ? gp->difficulty : 2);
    pricesDrawn = true;
    Refresh();
}

void UIMenuPodchinennie::Refresh() {
    ItemRows::Draw({RowName, RowPrice, RowCheck, RowButton}, names, prices, checks, rowCount(), textBtnUvolit,
                   textBtnNanyat);
    // Needed here as well as in Update, which reacts to cash alone and would miss a new salary or
    // a changed flag.
    MarkPrices();
}

void UIMenuPodchinennie::MarkPrices() {
    const GamePlay* gp = GamePlay::Instance();
    cuedCash = gp ? gp->money : 0;
    // Hiring costs the advance now; the salary is paid at the year's end.
    ItemRows::MarkPrices(RowPrice, prices, checks, rowCount(), cuedCash, kAdvanceDivisor);
}

void UIMenuPodchinennie::Update() {
    const GamePlay* gp = GamePlay::Instance();
    if (gp && gp->money != cuedCash) MarkPrices();
}

void UIMenuPodchinennie::ShowPopup(bool show) {
    if (PopupBuyWindow) PopupBuyWindow->SetActive(show);
}

void UIMenuPodchinennie::OnButtonNanyatUvolit(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount()) return;
    const auto r = static_cast<std::size_t>(row);
    // Remembered for OnButtonPopupOk, which receives no row of its own.
    popupNRow = row;
    ShowPopup(true);
    // The popup quotes what the row shows now.
    const auto* nameLabel = At(RowName, r);
    std::string name = nameLabel ? nameLabel->text() : names[r];
    const GamePlay* gp = GamePlay::Instance();
    const std::int32_t cash = gp ? gp->money : 0;
    std::string message;
    // Firing quotes the severance and the cash left after it; the subtraction is done in 64 bits
    // so that it cannot overflow.
    if (checks[r]) {
        message =
            services::FormatPattern(Localize("PodchProdat"), {std::move(name), std::to_string(Severance(prices[r]))}) +
            "\n" + CashCue::CashAfter(std::int64_t{cash} - Severance(prices[r]));
    } else {
        // Fixed when the popup opens, so confirming compares and charges the amount quoted. A
        // salary of 4500 gives an advance of 900, while the fine for lacking it is 2250.
        popupAvance = prices[r] / kAdvanceDivisor;
        const auto* priceLabel = At(RowPrice, r);
        std::string salary =
            priceLabel ? priceLabel->text() : std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(prices[r]);
        message = services::FormatPattern(Localize("PodchNanyat"), {std::move(name), std::to_string(popupAvance),
                                                                    std::move(salary), std::to_string(cash)}) +
                  "\n" + CashCue::AfterPaying(cash, popupAvance, HireFine(prices[r]));
    }
    if (PopupBuyText) PopupBuyText->SetText(std::move(message));
}

void UIMenuPodchinennie::OnButtonPopupOk() {
    GamePlay* gp = GamePlay::Instance();
    // The stored row is checked again because it indexes three arrays below.
    if (!gp || popupNRow < 0 || static_cast<std::size_t>(popupNRow) >= rowCount()) return;
    const auto row = static_cast<std::size_t>(popupNRow);
    // Severance and fine follow the salary at the moment of confirming, unlike the advance, which
    // was stored earlier.
    const std::int32_t s = prices[row];
    if (checks[row]) {
        // The severance is paid whatever the cash.
        Wallet::Take(gp->money, Severance(s));
        checks[row] = false;
        gp->RecordEvent({.kind = "fired", .item = popupNRow, .amount = Severance(s)});
    } else if (gp->money >= popupAvance) {
        Wallet::Take(gp->money, popupAvance);
        checks[row] = true;
        gp->RecordEvent({.kind = "hired", .item = popupNRow, .amount = popupAvance});
    } else {
        // The popup closes before the no-money window opens. Returning early skips Refresh, since
        // neither a flag nor a salary has changed; Update picks up the new cash.
        ShowPopup(false);
        const std::int32_t fine = HireFine(s);
        Wallet::Take(gp->money, fine);
        gp->RecordEvent({.kind = "fine", .amount = fine});
        gp->OpenNoMoneyWindow(fine);
        return;
    }
    Refresh();
    ShowPopup(false);
}

void UIMenuPodchinennie::OnButtonPopupCansel() { ShowPopup(false); }

void UIMenuPodchinennie::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

// Whole-number division drops the remainder: a salary of 4501 costs 2250.
std::int32_t UIMenuPodchinennie::Severance(std::int32_t salary) noexcept { return salary / 2; }

// Half the salary, not half the advance.
std::int32_t UIMenuPodchinennie::HireFine(std::int32_t salary) noexcept { return salary / 2; }

// Adds up WageOf for the employed rows, the same figure the info sheet shows, so a change to the
// wage rule reaches both.
std::int32_t UIMenuPodchinennie::AllRashod() const noexcept {
    return OwnedTotal(checks, 0, rowCount(), [this](std::size_t i) { return WageOf(i); });
}

std::int32_t UIMenuPodchinennie::WageOf(std::size_t row) const noexcept { return prices[row]; }

// Expects a row below rowCount(), as OnButtonInfo ensures. The wage serves as both price and
// yearly cost, the advance is passed as an extra figure, and a hireling does not count towards the
// player's worth.
InfoSheet::Facts UIMenuPodchinennie::InfoFacts(std::size_t row) const {
    return {
        .name = names[row],
        .price = WageOf(row),
        .yearlyKey = "Info.Wage",
        .yearly = WageOf(row),
        .yearlyMore = {std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(prices[row] / kAdvanceDivisor)},
        .owned = checks[row],
        .countsInWorth = false};
}

void UIMenuPodchinennie::OnButtonInfo(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount()) return;
    const auto r = static_cast<std::size_t>(row);
    SetText(InfoSheetText, InfoSheet::Text(InfoFacts(r), InfoSheet::PreventedByStaff(r)));
    Show(InfoSheetWindow, true);
}

}  // namespace kariera
