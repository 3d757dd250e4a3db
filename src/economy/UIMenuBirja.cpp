#include "economy/UIMenuBirja.h"

#include "core/GamePlay.h"
#include "economy/AmountInput.h"
#include "economy/Arithmetic.h"
#include "economy/CashCue.h"
#include "economy/UIMenuFinance.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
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

const std::string kDollar(UIMenuFinance::kGoldDollar);

}  // namespace

std::size_t UIMenuBirja::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

bool UIMenuBirja::IsRow(std::int32_t row) const noexcept {
    return row >= 0 && static_cast<std::size_t>(row) < rowCount();
}

std::int32_t UIMenuBirja::AllowanceOf(std::int32_t status) noexcept {
    switch (status) {
        case 1:
            return 100;
        case 2:
            return 400;
        case 3:
            return 1600;
        case 4:
            return 6400;
        default:
            return 25;
    }
}

std::int32_t UIMenuBirja::BuyThresholdOf(std::int32_t status) noexcept {
    return (status + 1) * ((50 * status + 50) / 2);
}

std::int32_t UIMenuBirja::SellThresholdOf(std::int32_t status) noexcept {
    return (status + 1) * ((40 * status + 40) / 2);
}

void UIMenuBirja::Init() {
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(CaptionText, "BirjCaption");
    SetLabel(LngPanel1, "BirjPanel1");
    for (std::size_t i = 0; i < CaptionRow.size(); ++i)
        SetLabel(CaptionRow[i], "BirjCaptionRow" + std::to_string(i + 1));
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Localize("BirjNames" + std::to_string(i));
    inited = true;
}

void UIMenuBirja::Start() {
    if (!inited) Init();
    for (std::size_t i = 0; i < rowCount(); ++i) {
        SetText(RowName[i], names[i]);
        prices[i] = startPrices[i];
    }
    RefreshPrice();
    RefreshUI();
}

void UIMenuBirja::SetRowTradable(std::size_t row, bool tradable) {
    if (RowButtonPlus[row]) RowButtonPlus[row]->SetInteractable(tradable);
    if (RowButtonMinus[row]) RowButtonMinus[row]->SetInteractable(tradable);
}

void UIMenuBirja::ShowPopup(bool show) {
    if (PopupBuyWindow) PopupBuyWindow->SetActive(show);
}

void UIMenuBirja::RefreshPrice() {
    if (!inited) Init();
    for (std::size_t i = 0; i < RowButtonPlus.size(); ++i) SetRowTradable(i, true);
    GamePlay* gp = GamePlay::Instance();
    const std::int32_t d = gp ? gp->difficulty : 2;
    for (std::size_t i = 0; i < rowCount(); ++i) {
        const std::int32_t p = prices[i];
        const std::int32_t a = engine::Random::Range(0, 10);
        std::int32_t b = 2;
        if (d == 1) {
            b = engine::Random::Range(0, 3);
        } else if (d == 2 || d == 3) {
            b = engine::Random::Range(0, 2);
        }
        // A step that would leave 6..99 is not taken.
        if (b == 0) {
            if (p + a <= 99) prices[i] = p + a;
        } else {
            if (p - a >= 6) prices[i] = p - a;
        }
        const std::int32_t c = engine::Random::Range(0, 3);
        const std::int32_t v = Quot(prices[i] / 5, d);
        dohodes[i] = c == 0 ? -v : v;
    }
    max_buy_current = 0;
    max_buy_cnt = AllowanceOf(gp ? gp->statusId : 0);
    RefreshUI();
}

void UIMenuBirja::RefreshUI() {
    if (!inited) Init();
    for (std::size_t i = 0; i < rowCount(); ++i) {
        SetText(RowCount[i], std::to_string(kolvo[i]));
        const std::string dividend = std::to_string(dohodes[i]);
        SetText(RowPrice[i], kDollar + GamePlay::DrawMoney(prices[i]) + " / " +
                                 (dohodes[i] > 0 ? dividend : "<color=#D05A5AFF>" + dividend + "</color>"));
    }
    if (statusText) {
        GamePlay* gp = GamePlay::Instance();
        const std::string status = gp ? gp->GetStatusNameCurrent() : std::string();
        statusText->SetText(services::FormatPattern(Localize("BirjStatus"), {status, std::to_string(max_buy_cnt)}));
    }
    MarkPrices();
}

void UIMenuBirja::MarkPrices() {
    const GamePlay* gp = GamePlay::Instance();
    cuedCash = gp ? gp->money : 0;
    for (std::size_t i = 0; i < rowCount(); ++i) CashCue::Mark(RowPrice[i].get(), prices[i], cuedCash);
}

void UIMenuBirja::Update() {
    const GamePlay* gp = GamePlay::Instance();
    if (gp && gp->money != cuedCash) MarkPrices();
}

void UIMenuBirja::OnButtonPlus(int row) {
    if (!inited) Init();
    if (!IsRow(row)) return;
    GamePlay* gp = GamePlay::Instance();
    const std::int32_t money = gp ? gp->money : 0;
    popupNRow = row;
    popupBuy = true;
    ShowPopup(true);
    const auto r = static_cast<std::size_t>(row);
    SetText(PopupBuyCaption, Localize("BirjKupitAcii") + " " + names[r]);
    SetText(PopupBuyText, services::FormatPattern(Localize("BirjNalich"), {GamePlay::DrawMoney(money)}));
    // What the cash can buy, but no more than is left of this year's allowance.
    std::int32_t k = prices[r] == 0 ? 0 : Quot(money, prices[r]);
    k = std::max(k, 0);
    k = std::max(std::min(k, max_buy_cnt - max_buy_current), 0);
    if (PopupBuyInput) PopupBuyInput->SetText(std::to_string(k));
    OnInputChange();
}

void UIMenuBirja::OnButtonMinus(int row) {
    if (!inited) Init();
    if (!IsRow(row)) return;
    popupNRow = row;
    popupBuy = false;
    ShowPopup(true);
    const auto r = static_cast<std::size_t>(row);
    SetText(PopupBuyCaption, services::FormatPattern(Localize("BirjProdatAcii"), {names[r]}));
    SetLabel(PopupBuyText, "BirjAciiKolvo");
    if (PopupBuyInput) PopupBuyInput->SetText(std::to_string(std::max(kolvo[r], 0)));
    OnInputChange();
}

void UIMenuBirja::OnInputChange() {
    if (!PopupBuyInput || !IsRow(popupNRow)) return;
    const std::optional<std::int32_t> typed = AmountInput::ReadSigned(PopupBuyInput->text(), 0);
    if (!typed) return;
    const std::int32_t n = std::max(*typed, 0);
    popupCount = n;
    const std::int32_t p = prices[static_cast<std::size_t>(popupNRow)];
    const GamePlay* gp = GamePlay::Instance();
    const std::int32_t cash = gp ? gp->money : 0;
    const auto row = static_cast<std::size_t>(popupNRow);
    std::string cue;
    if (popupBuy) {
        cue = CashCue::AfterPaying(cash, p * n, PurchaseFine(p * n));
    } else if (n > kolvo[row]) {
        cue = CashCue::Warning(LocalizeFormat("Deal.SharesShort", {std::to_string(kolvo[row])}));
    } else {
        cue = CashCue::CashAfter(cash + p * n);
    }
    SetText(PopupBuyBottomText, kDollar + std::to_string(p) + " x " + std::to_string(n) + " = " + kDollar +
                                    std::to_string(p * n) + "\n" + cue);
}

void UIMenuBirja::OnButtonPopupOk() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp || !IsRow(popupNRow)) return;
    const std::int32_t n = popupCount;
    if (n == 0) return;
    const auto row = static_cast<std::size_t>(popupNRow);
    const std::int32_t p = prices[row];
    const std::int32_t s = gp->statusId;
    const std::int32_t cost = n * p;
    if (popupBuy) {
        if (cost > gp->money) {
            ShowPopup(false);
            const std::int32_t fine = PurchaseFine(cost);
            gp->money -= fine;
            gp->RecordEvent({.kind = "fine", .amount = fine});
            gp->OpenNoMoneyWindow(fine);
            return;
        }
        ShowPopup(false);
        // Shares asked for count against the allowance even when the allowance refuses them.
        max_buy_current += n;
        if (max_buy_current > max_buy_cnt) {
            if (trimPopup) trimPopup->SetActive(true);
            SetLabel(trimCaptionText, "BirjTrimCaption");
            SetLabel(trimBodyText, "BirjTrimBody");
            return;
        }
        kolvo[row] += n;
        gp->money -= cost;
        gp->RecordEvent({.kind = "shares_bought", .item = popupNRow, .count = n, .amount = cost});
        if (n > BuyThresholdOf(s)) prices[row] -= Quot(prices[row], engine::Random::Range(3, 5));
    } else {
        if (kolvo[row] < n) {
            // The notice quotes half the value asked for; nothing is charged.
            ShowPopup(false);
            gp->OpenNoAkciiWindow(cost / 2, n);
            return;
        }
        kolvo[row] -= n;
        gp->money += cost;
        gp->RecordEvent({.kind = "shares_sold", .item = popupNRow, .count = n, .amount = cost});
        if (n > SellThresholdOf(s)) prices[row] += Quot(100 - prices[row], engine::Random::Range(3, 5));
    }
    RefreshUI();
    SetRowTradable(row, false);
    ShowPopup(false);
}

void UIMenuBirja::OnButtonPopupCansel() { ShowPopup(false); }

void UIMenuBirja::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

std::int32_t UIMenuBirja::kapitall() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) total += HoldingValue(i);
    return total;
}

std::int32_t UIMenuBirja::PurchaseFine(std::int32_t cost) const {
    const GamePlay* gp = GamePlay::Instance();
    std::int32_t fine = cost / 2;
    const std::int32_t worthThird = gp ? gp->CalcAllPrice() / 3 : 0;
    if (fine > worthThird) fine = worthThird;
    if (fine <= 200) fine = 200;
    return fine;
}

std::int32_t UIMenuBirja::HoldingValue(std::size_t row) const noexcept { return prices[row] * kolvo[row]; }

std::int32_t UIMenuBirja::DividendsOf(std::size_t row) const noexcept { return dohodes[row] * kolvo[row]; }

InfoSheet::Facts UIMenuBirja::InfoFacts(std::size_t row) const {
    return {.name = names[row],
            .price = prices[row],
            .yearlyKey = "Info.Dividend",
            .yearly = dohodes[row],
            .yearlyMore = {std::to_string(kolvo[row]), kDollar + GamePlay::DrawMoney(DividendsOf(row))},
            .worth = HoldingValue(row),
            .owned = kolvo[row] != 0};
}

void UIMenuBirja::OnButtonInfo(int row) {
    if (!inited) Init();
    if (!IsRow(row)) return;
    SetText(InfoSheetText, InfoSheet::Text(InfoFacts(static_cast<std::size_t>(row)), {}));
    Show(InfoSheetWindow, true);
}

std::int32_t UIMenuBirja::allDohod() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) total += DividendsOf(i);
    return total;
}

}  // namespace kariera
