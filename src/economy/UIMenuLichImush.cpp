/*
 * Keeps the player's personal property: prices are drawn, shown, and used for buying, selling,
 * worth and yearly upkeep. RefreshPrice fills prices and Refresh passes the row data to ItemRows
 * for drawing, then marks the prices against the cash. OnButtonBuySell stores the chosen row in
 * popupNRow and OnButtonPopupOk trades it, reading ownership, price and cash again at that moment.
 * kapitall and AllRashod total the rows set in checks.
 */
#include "economy/UIMenuLichImush.h"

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

// The smaller of the two lengths bounds the row loops, so an index below it is valid in both names
// and prices.
std::size_t UIMenuLichImush::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

void UIMenuLichImush::Start() {
    // The texts come first because the refreshes that follow write names and captions into the
    // rows.
    ApplyLanguage();
    // The rows hold copies of the texts, so a change of language has to redraw them as well as
    // fetch the new strings.
    language.Follow([this] {
        ApplyLanguage();
        Refresh();
    });
    RefreshPrice();
    Refresh();
}

void UIMenuLichImush::ApplyLanguage() {
    textBtnSell = Localize("BtnSell");
    textBtnBuy = Localize("BtnBuy");
    SetLabel(CaptionText, "ImushCaption");
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(LngPanel1, "ImushPanel1");
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < rowCount(); ++i) names[i] = Localize("Imush" + std::to_string(i));
}

void UIMenuLichImush::RefreshPrice() {
    GamePlay* gp = GamePlay::Instance();
    // Difficulty 2 stands in when there is no GamePlay, as in the businesses window.
    ItemRows::RollPrices(startPrices, prices, rowCount(), gp ? gp->difficulty : 2);
    pricesDrawn = true;
    Refresh();
}

void UIMenuLichImush::Refresh() {
    ItemRows::Draw({RowName, RowPrice, RowCheck, RowButton}, names, prices, checks, rowCount(), textBtnSell,
                   textBtnBuy);
    // Follows the drawing so that the colours match the prices and ownership just shown; it also
    // stores the cash Update compares with.
    MarkPrices();
}

void UIMenuLichImush::MarkPrices() {
    const GamePlay* gp = GamePlay::Instance();
    cuedCash = gp ? gp->money : 0;
    ItemRows::MarkPrices(RowPrice, prices, checks, rowCount(), cuedCash);
}

void UIMenuLichImush::Update() {
    const GamePlay* gp = GamePlay::Instance();
    if (gp && gp->money != cuedCash) MarkPrices();
}

void UIMenuLichImush::ShowPopup(bool show) {
    if (PopupBuyWindow) PopupBuyWindow->SetActive(show);
}

void UIMenuLichImush::OnButtonBuySell(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount()) return;
    const auto r = static_cast<std::size_t>(row);
    popupNRow = row;
    ShowPopup(true);
    // The popup quotes what the row shows now.
    const auto* nameLabel = At(RowName, r);
    const auto* priceLabel = At(RowPrice, r);
    std::string name = nameLabel ? nameLabel->text() : names[r];
    std::string price =
        priceLabel ? priceLabel->text() : std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(prices[r]);
    const GamePlay* gp = GamePlay::Instance();
    const std::int32_t cash = gp ? gp->money : 0;
    std::string message;
    if (checks[r]) {
        message = services::FormatPattern(Localize("ImushProdat"), {std::move(name), std::move(price)}) + "\n" +
                  CashCue::CashAfter(std::int64_t{cash} + prices[r]);
    } else {
        message =
            services::FormatPattern(Localize("ImushKupit"), {std::move(name), std::move(price), std::to_string(cash)}) +
            "\n" + CashCue::AfterPaying(cash, prices[r], PurchaseFine(prices[r]));
    }
    if (PopupBuyText) PopupBuyText->SetText(std::move(message));
}

void UIMenuLichImush::OnButtonPopupOk() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp || popupNRow < 0 || static_cast<std::size_t>(popupNRow) >= rowCount()) return;
    const auto row = static_cast<std::size_t>(popupNRow);
    // Read when the player confirms, so the trade uses the price valid now and not a copy kept
    // from the popup's opening.
    const std::int32_t p = prices[row];
    if (checks[row]) {
        // A sale pays the full current price: buying and selling back in one run costs nothing.
        Wallet::Add(gp->money, p);
        checks[row] = false;
        gp->RecordEvent({.kind = "property_sold", .item = popupNRow, .amount = p});
    } else if (gp->money >= p) {
        Wallet::Take(gp->money, p);
        checks[row] = true;
        gp->RecordEvent({.kind = "property_bought", .item = popupNRow, .amount = p});
    } else {
        // A failed purchase leaves ownership as it was, so it returns without Refresh; Update
        // marks the prices again when the fine changes the cash.
        ShowPopup(false);
        const std::int32_t fine = PurchaseFine(p);
        Wallet::Take(gp->money, fine);
        gp->RecordEvent({.kind = "fine", .amount = fine});
        gp->OpenNoMoneyWindow(fine);
        return;
    }
    Refresh();
    ShowPopup(false);
}

void UIMenuLichImush::OnButtonPopupCansel() { ShowPopup(false); }

void UIMenuLichImush::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

// There is no minimum here: 901 gives 450, and a price of 0 or 1 gives no fine.
std::int32_t UIMenuLichImush::PurchaseFine(std::int32_t price) noexcept { return price / 2; }

std::int64_t UIMenuLichImush::UpkeepOf(std::size_t row) const noexcept {
    // Divides first, so only whole hundreds count: at a rate of 5, a price of 12345 costs 123 * 5
    // = 615 and one below 100 costs nothing. The product is taken in 64 bits so it cannot wrap.
    return std::int64_t{ProcObslujivanie} * (prices[row] / 100);
}

InfoSheet::Facts UIMenuLichImush::InfoFacts(std::size_t row) const {
    // The worth is the item's price even when it is not owned; only kapitall limits the total to
    // owned rows. Upkeep is clamped to the 32-bit field the sheet takes.
    return {.name = names[row],
            .price = prices[row],
            .yearlyKey = "Info.Upkeep",
            .yearly = Wallet::Saturate(UpkeepOf(row)),
            .yearlyMore = {std::to_string(ProcObslujivanie)},
            .worth = prices[row],
            .owned = checks[row]};
}

void UIMenuLichImush::OnButtonInfo(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowCount()) return;
    const auto r = static_cast<std::size_t>(row);
    SetText(InfoSheetText, InfoSheet::Text(InfoFacts(r), InfoSheet::PreventedByProperty(r)));
    Show(InfoSheetWindow, true);
}

std::int32_t UIMenuLichImush::kapitall() const noexcept {
    return OwnedTotal(checks, 0, rowCount(), [this](std::size_t i) { return prices[i]; });
}

std::int32_t UIMenuLichImush::AllRashod() const noexcept {
    // Rounding happens per item: two items at 150 with a rate of 5 cost 5 each, 10 together, not
    // the 15 that a combined 300 would give.
    return OwnedTotal(checks, 0, rowCount(), [this](std::size_t i) { return UpkeepOf(i); });
}

}  // namespace kariera
