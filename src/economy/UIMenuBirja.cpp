/*
 * Simulates a small share market and settles trades between the player's cash and holdings. The
 * plus and minus handlers store the row and direction and fill the input, OnInputChange turns the
 * typed text into popupCount, and OnButtonPopupOk settles from those three fields rather than from
 * the text. RefreshPrice must run before a year's trading, since it sets the allowance and unlocks
 * the rows that a completed trade locks. Money products are computed in 64 bits and saturated
 * where they return to 32. Handlers that can run before Start call Init themselves.
 */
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

// The vector `names` can have any length while the arrays hold five, so 3 names give 3 rows and 7
// still give 5.
std::size_t UIMenuBirja::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

// Button handlers must pass this check before they index with a row; HoldingValue, DividendsOf and
// InfoFacts do not check again.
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

// Gives 25, 100, 225, 400 and 625 for status 0 to 4. At status 0 and 1 this equals the allowance,
// so the price can fall there only if the status changed after the allowance was set.
std::int32_t UIMenuBirja::BuyThresholdOf(std::int32_t status) noexcept {
    return (status + 1) * ((50 * status + 50) / 2);
}

// Gives 20, 80, 180, 320 and 500 for status 0 to 4, so a sale moves the price sooner than a
// purchase of the same size.
std::int32_t UIMenuBirja::SellThresholdOf(std::int32_t status) noexcept {
    return (status + 1) * ((40 * status + 40) / 2);
}

void UIMenuBirja::Init() {
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
    inited = true;
}

// SetLabel takes a text key, SetText a finished text. Caption keys count from 1, name keys from 0.
void UIMenuBirja::ApplyLanguage() {
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(CaptionText, "BirjCaption");
    SetLabel(LngPanel1, "BirjPanel1");
    for (std::size_t i = 0; i < CaptionRow.size(); ++i)
        SetLabel(CaptionRow[i], "BirjCaptionRow" + std::to_string(i + 1));
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Localize("BirjNames" + std::to_string(i));
    for (std::size_t i = 0; i < rowCount(); ++i) SetText(RowName[i], names[i]);
}

void UIMenuBirja::Start() {
    if (!inited) Init();
    // The random step starts from the current price, so the start prices must be in place before
    // RefreshPrice. Anything written to `prices` earlier is replaced here, while `kolvo` is left
    // alone.
    for (std::size_t i = 0; i < rowCount(); ++i) prices[i] = startPrices[i];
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
        // Only a draw of 0 raises the price. A difficulty outside 1 to 3 keeps this 2, so prices
        // there never rise in the yearly step.
        std::int32_t b = 2;
        if (d == 1) {
            b = engine::Random::Range(0, 3);
        } else if (d == 2 || d == 3) {
            b = engine::Random::Range(0, 2);
        }
        // A step that would leave 6..99 is not taken.
        if (b == 0) {
            // At 95 a step of 4 gives 99, but a step of 7 is dropped whole and the price stays 95
            // rather than stopping at the limit.
            if (p + a <= 99) prices[i] = p + a;
        } else {
            // Large purchases can push a price below 6; from there a downward step is always
            // refused, so the price waits for a rise.
            if (p - a >= 6) prices[i] = p - a;
        }
        const std::int32_t c = engine::Random::Range(0, 3);
        // Uses the price after its step. At price 40 and difficulty 2 this is 40 / 5 = 8, then 8 /
        // 2 = 4, paid as 4 or charged as -4.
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
        // A dividend of zero is coloured like a negative one.
        SetText(RowPrice[i], kDollar + GamePlay::DrawMoney(prices[i]) + " / " +
                                 (dohodes[i] > 0 ? dividend : "<color=#D05A5AFF>" + dividend + "</color>"));
    }
    if (statusText) {
        GamePlay* gp = GamePlay::Instance();
        const std::string status = gp ? gp->GetStatusNameCurrent() : std::string();
        statusText->SetText(services::FormatPattern(Localize("BirjStatus"), {status, std::to_string(max_buy_cnt)}));
    }
    // Comes last because the cue depends on the prices just drawn, which can change while the cash
    // does not; Update would miss that case.
    MarkPrices();
}

// Records the cash it used in cuedCash, which lets Update skip the work until the cash differs.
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
    // Negative cash would otherwise suggest a negative count.
    k = std::max(k, 0);
    const std::int64_t allowanceLeft = std::int64_t{max_buy_cnt} - max_buy_current;
    // With cash 1000, price 40 and 10 shares of allowance left, 25 becomes 10. A refused purchase
    // can leave the remainder negative, which becomes 0.
    k = static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(k, allowanceLeft), 0));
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
    if (PopupBuyInput) PopupBuyInput->SetText(std::to_string(std::max<std::int32_t>(kolvo[r], 0)));
    OnInputChange();
}

void UIMenuBirja::OnInputChange() {
    if (!PopupBuyInput || !IsRow(popupNRow)) return;
    const std::optional<std::int32_t> typed = AmountInput::ReadSigned(PopupBuyInput->text(), 0);
    if (!typed) return;
    // A negative entry counts as 0, and OnButtonPopupOk ignores a count of 0 and leaves the popup
    // open.
    const std::int32_t n = std::max(*typed, 0);
    popupCount = n;
    const std::int32_t p = prices[static_cast<std::size_t>(popupNRow)];
    const GamePlay* gp = GamePlay::Instance();
    const std::int32_t cash = gp ? gp->money : 0;
    const std::int64_t cost = TradeValue(n, p);
    const auto row = static_cast<std::size_t>(popupNRow);
    std::string cue;
    if (popupBuy) {
        // Takes the same cost and worth as OnButtonPopupOk, so the fine announced matches the fine
        // charged; keep the two calls alike.
        cue = CashCue::AfterPaying(cash, cost, PurchaseFine(cost, gp ? gp->CalcAllPrice() : 0));
    } else if (n > kolvo[row]) {
        cue = CashCue::Warning(LocalizeFormat("Deal.SharesShort", {std::to_string(kolvo[row])}));
    } else {
        cue = CashCue::CashAfter(cash + cost);
    }
    SetText(PopupBuyBottomText, kDollar + std::to_string(p) + " x " + std::to_string(n) + " = " + kDollar +
                                    std::to_string(cost) + "\n" + cue);
}

void UIMenuBirja::OnButtonPopupOk() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp || !IsRow(popupNRow)) return;
    const std::int32_t n = popupCount;
    if (n == 0) return;
    const auto row = static_cast<std::size_t>(popupNRow);
    const std::int32_t p = prices[row];
    const std::int32_t s = gp->statusId;
    // The whole product: a count the cash cannot pay for is never paid.
    const std::int64_t cost = TradeValue(n, p);
    if (popupBuy) {
        // Checked before the allowance: a purchase beyond the cash costs a fine but uses up no
        // allowance, and the row stays tradable.
        if (cost > gp->money) {
            ShowPopup(false);
            const std::int32_t fine = PurchaseFine(cost, gp->CalcAllPrice());
            Wallet::Take(gp->money, fine);
            gp->RecordEvent({.kind = "fine", .amount = fine});
            gp->OpenNoMoneyWindow(fine);
            return;
        }
        ShowPopup(false);
        // Shares asked for count against the allowance even when the allowance refuses them.
        max_buy_current = Wallet::SaturatingAdd(max_buy_current, n);
        // With an allowance of 25 and 20 used, asking for 10 makes 30 and buys nothing. The
        // counter stays at 30, so further affordable purchases are refused until RefreshPrice
        // resets it.
        if (max_buy_current > max_buy_cnt) {
            if (trimPopup) trimPopup->SetActive(true);
            SetLabel(trimCaptionText, "BirjTrimCaption");
            SetLabel(trimBodyText, "BirjTrimBody");
            return;
        }
        Wallet::Add(kolvo[row], n);
        Wallet::Take(gp->money, cost);
        gp->RecordEvent({.kind = "shares_bought", .item = popupNRow, .count = n, .amount = Wallet::Saturate(cost)});
        // The price moves only after payment, so the trade settles at the price shown. At 40 with
        // a divisor of 4 it drops to 30, which also devalues the shares just bought.
        if (n > BuyThresholdOf(s)) prices[row] -= Quot(prices[row], engine::Random::Range(3, 5));
    } else {
        if (kolvo[row] < n) {
            // The notice quotes half the value asked for; nothing is charged.
            ShowPopup(false);
            // Asking to sell 10 shares at 40 without having them quotes 200.
            gp->OpenNoAkciiWindow(Wallet::Saturate(cost / 2), n);
            return;
        }
        Wallet::Take(kolvo[row], n);
        Wallet::Add(gp->money, cost);  // cash near the limit keeps only what fits
        gp->RecordEvent({.kind = "shares_sold", .item = popupNRow, .count = n, .amount = Wallet::Saturate(cost)});
        // Adds a fraction of the gap to 100, so a price below 100 stays below it: 40 with a
        // divisor of 4 becomes 55.
        if (n > SellThresholdOf(s)) prices[row] += Quot(100 - prices[row], engine::Random::Range(3, 5));
    }
    RefreshUI();
    // Reached only by completed trades; refusals return earlier. Both buttons lock, so shares
    // bought cannot be sold again before the next RefreshPrice.
    SetRowTradable(row, false);
    ShowPopup(false);
}

void UIMenuBirja::OnButtonPopupCansel() { ShowPopup(false); }

void UIMenuBirja::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

std::int64_t UIMenuBirja::TradeValue(std::int32_t count, std::int32_t price) noexcept {
    // One operand is widened before multiplying; 100,000,000 shares at 40 make 4,000,000,000,
    // beyond 32 bits.
    return std::int64_t{count} * price;
}

std::int32_t UIMenuBirja::PurchaseFine(std::int64_t cost, std::int32_t worth) noexcept {
    // Half the cost, at most a third of the worth, at least 200.
    std::int64_t fine = cost / 2;
    // The order matters, as the minimum wins over the cap. Cost 1000 with worth 900 gives 300;
    // with worth 300 the cap of 100 is lifted to 200.
    if (fine > worth / 3) fine = worth / 3;
    if (fine <= 200) fine = 200;
    return static_cast<std::int32_t>(fine);  // at most a third of a 32-bit worth, or 200
}

// Each product and the sum are taken in 64 bits; the total is held to the 32-bit range.
std::int32_t UIMenuBirja::kapitall() const noexcept {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) total += HoldingValue(i);
    return Wallet::Saturate(total);
}

std::int64_t UIMenuBirja::HoldingValue(std::size_t row) const noexcept { return TradeValue(kolvo[row], prices[row]); }

std::int64_t UIMenuBirja::DividendsOf(std::size_t row) const noexcept { return TradeValue(kolvo[row], dohodes[row]); }

// The two yearlyMore entries are positional: the count held, then the dividends on that count.
InfoSheet::Facts UIMenuBirja::InfoFacts(std::size_t row) const {
    return {.name = names[row],
            .price = prices[row],
            .yearlyKey = "Info.Dividend",
            .yearly = dohodes[row],
            .yearlyMore = {std::to_string(kolvo[row]), kDollar + GamePlay::DrawMoney(DividendsOf(row))},
            .worth = Wallet::Saturate(HoldingValue(row)),
            .owned = kolvo[row] != 0};
}

void UIMenuBirja::OnButtonInfo(int row) {
    if (!inited) Init();
    if (!IsRow(row)) return;
    SetText(InfoSheetText, InfoSheet::Text(InfoFacts(static_cast<std::size_t>(row)), {}));
    Show(InfoSheetWindow, true);
}

std::int32_t UIMenuBirja::allDohod() const noexcept {
    std::int64_t total = 0;
    // Losing rows offset earning ones: 50 shares at 4 and 20 at -4 give 200 - 80 = 120. Saturating
    // only the final sum keeps a large row from being cut before others offset it.
    for (std::size_t i = 0; i < rowCount(); ++i) total += DividendsOf(i);
    return Wallet::Saturate(total);
}

}  // namespace kariera
