#include "economy/UIMenuBank.h"

#include "core/GamePlay.h"
#include "economy/AmountInput.h"
#include "economy/CashCue.h"
#include "economy/UIMenuFinance.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"
#include "services/Localization.h"

#include <optional>
#include <string>
#include <vector>

namespace kariera {

namespace {
// Credit arithmetic: the instalment is the yearly share plus the surcharge on its whole hundreds.
// Taken in 64 bits and held to the 32-bit range, as a term typed while the popup is open may be huge.
std::int32_t Instalment(std::int32_t share, std::int32_t surchargePercent) noexcept {
    return Wallet::Saturate(std::int64_t{share} + std::int64_t{share / 100} * surchargePercent);
}
}  // namespace

void UIMenuBank::Init() {
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
    inited = true;
}

void UIMenuBank::ApplyLanguage() {
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(CaptionText, "BankCaption");
    SetLabel(LngPanel1, "BankPanel1");
    SetLabel(LngPanel2, "BankPanelNoMoney");
    SetLabel(LngBtnVkladYes, "BtnYes");
    SetLabel(LngBtnKredYes, "BtnYes");
    SetLabel(LngBtnVkladNo, "BtnNo");
    SetLabel(LngBtnKredNo, "BtnNo");
    SetLabel(LngInputVkladHolder, "InputSumm");
    SetLabel(LngInputKredHolder, "InputSumm");
    SetLabel(LngWndKreditSumm, "BankKredSumm");
    SetLabel(LngWndKreditSrok, "BankKredSrok");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Localize("BankNames" + std::to_string(i));
    for (std::size_t i = 0; i < textButton.size(); ++i) {
        if (textButton[i]) textButton[i]->SetText(names[i]);
    }
}

void UIMenuBank::Start() {
    // The row buttons take their names at the start step, also when the totals ran Init before.
    ApplyLanguage();
    RefreshUI();
}

void UIMenuBank::RefreshUI() {
    if (!inited) Init();
    SetText(textInterest,
            vklad != 0 ? LocalizeFormat("BankStatusInterest", {GamePlay::DrawMoney(allDohod())}) : std::string());
    // The credit line stands only while a credit runs; the other credit fields may hold leftovers.
    const bool credit = kredit_money > 0;
    SetText(textKredit,
            credit ? LocalizeFormat("BankStatusCredit", {GamePlay::DrawMoney(kredit_money), std::to_string(kredit_year),
                                                         GamePlay::DrawMoney(kredit_money_in_year)})
                   : std::string());
    Show(KreditPanel, credit);
    // A second credit is never given: the button then only shows a notice.
    SetText(textKreditCue, credit ? Localize("BankCreditOnlyOne") : std::string());
    if (!textVklad) return;
    textVklad->SetText(vklad != 0
                           ? services::FormatPattern(Localize("BankPanelHaveMoney"), {GamePlay::DrawMoney(vklad)})
                           : Localize("BankPanelNoMoney"));
}

void UIMenuBank::OnButtonZastrah() { popupType = 0; }

void UIMenuBank::OnButtonVklad() {
    popupType = 1;
    SetInput(PopupVkladInput, "");
    SetText(PopupVkladTextCaption, names[1]);
    SetText(PopupVkladTextContent, LocalizeFormat("BankGarantPribil", {std::to_string(vklad_proc)}));
    const std::int32_t money = GamePlay::Instance() ? GamePlay::Instance()->money : 0;
    SetText(PopupVkladTextBottom, LocalizeFormat("BirjNalich", {GamePlay::DrawMoney(money)}));
    if (money > 2) SetInput(PopupVkladInput, std::to_string(money / 2));
    Show(PopupVkladWindow, true);
    OnVkladInputChange();
}

void UIMenuBank::OnButtonSnjat() {
    popupType = 2;
    SetInput(PopupVkladInput, "");
    SetText(PopupVkladTextCaption, names[2]);
    SetLabel(PopupVkladTextContent, "BankSnyatSumma");
    if (vklad <= 0) {
        SetLabel(PopupVkladTextBottom, "BankPanelNoMoney");
    } else {
        SetText(PopupVkladTextBottom, LocalizeFormat("BankNaShetu", {std::to_string(vklad)}));
        SetInput(PopupVkladInput, std::to_string(vklad));
    }
    Show(PopupVkladWindow, true);
    OnVkladInputChange();
}

void UIMenuBank::OnButtonPopupVkladOk() {
    if (popupType != 1 && popupType != 2) return;
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    const std::optional<std::uint32_t> read = AmountInput::ReadUnsigned(InputText(PopupVkladInput), 0);
    if (!read) return;
    popupCount = *read;
    if (popupCount == 0) return;
    // The amount is compared as a whole number: any amount exceeds a debt or an overdrawn deposit.
    const std::int64_t asked = popupCount;
    if (popupType == 1) {
        if (asked > gp->money) {
            Show(PopupVkladWindow, false);
            const std::int32_t fine = DepositFine(popupCount);
            Wallet::Take(gp->money, fine);
            gp->RecordEvent({.kind = "fine", .amount = fine});
            gp->OpenNoMoneyWindow(fine);
            return;
        }
        // Here the amount is at most the cash. A deposit already near the limit keeps only what fits.
        Wallet::Add(vklad, asked);
        Wallet::Take(gp->money, asked);
    } else {
        if (asked > vklad) {
            Show(PopupVkladWindow, false);
            const std::int32_t fine = WithdrawalFine(vklad);
            Wallet::Take(gp->money, fine);
            gp->RecordEvent({.kind = "fine", .amount = fine});
            gp->OpenNoMoneyWindow(fine);
            return;
        }
        Wallet::Take(vklad, asked);
        Wallet::Add(gp->money, asked);  // cash already near the limit keeps only what fits
    }
    RefreshUI();
    Show(PopupVkladWindow, false);
}

void UIMenuBank::OnVkladInputChange() {
    if (popupType != 1 && popupType != 2) return;
    const GamePlay* gp = GamePlay::Instance();
    const std::optional<std::uint32_t> read = AmountInput::ReadUnsigned(InputText(PopupVkladInput), 0);
    // The same comparisons as the press: only an amount that Yes answers with a fine is cued.
    std::string cue;
    if (read && *read != 0 && gp) {
        const std::int64_t asked = *read;
        const std::string dollar(UIMenuFinance::kGoldDollar);
        if (popupType == 1 && asked > gp->money) {
            cue = CashCue::AfterPaying(gp->money, asked, DepositFine(*read));
        } else if (popupType == 2 && asked > vklad) {
            cue = CashCue::Warning(LocalizeFormat(
                "Deal.DepositShortFine",
                {dollar + GamePlay::DrawMoney(vklad), dollar + GamePlay::DrawMoney(WithdrawalFine(vklad))}));
        }
    }
    SetText(PopupVkladCue, cue);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it hides a scene object
void UIMenuBank::OnButtonPopupVkladCansel() { Show(PopupVkladWindow, false); }

void UIMenuBank::OnButtonKredit() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    if (kredit_money > 0) {
        gp->OpenNewKredit(Wallet::Saturate(2 * std::int64_t{kredit_money_in_year}));
        return;
    }
    popupType = 4;
    SetInput(PopupKreditInput, "");
    const std::int32_t worth = gp->CalcAllPrice();
    SetText(PopupKreditTextCaption, LocalizeFormat("BankViStoite", {std::to_string(worth)}));
    // The suggestion: cash plus three times the worth at difficulty 1, once at 2, minus it at 3.
    const std::int32_t suggested = CreditSuggestion(gp->money, gp->difficulty, worth);
    SetText(PopupKreditTextContent, LocalizeFormat("BankMaxKredit", {std::to_string(suggested)}));
    SetText(PopupKreditTextBottom, LocalizeFormat("BankPodProc", {std::to_string(kredit_proc)}));
    if (gp->money > 2) SetInput(PopupKreditInput, std::to_string(suggested));
    Show(PopupKreditWindow, true);
}

void UIMenuBank::OnChangeKreditValue() {
    const std::optional<std::uint32_t> amount = AmountInput::ReadUnsigned(InputText(PopupKreditInput), 0);
    if (!amount) return;
    popupCount = *amount;
    const std::optional<std::int32_t> term = AmountInput::ReadSigned(InputText(PopupKreditYear), 1);
    if (!term) return;
    kredit_proc = Wallet::Saturate(5 * std::int64_t{*term});
    if (popupCount == 0) return;
    // Divided in 64 bits, so neither a term of -1 nor an amount above INT32_MAX can trap; the share
    // is then kept as the game's 32-bit number. A term of 0 shows a share of 0.
    const std::int32_t share =
        *term == 0 ? 0 : static_cast<std::int32_t>(static_cast<std::int64_t>(popupCount) / *term);
    kredit_money_in_year = Instalment(share, kredit_proc);
    SetText(PopupKreditTextBottom, LocalizeFormat("BankGodVipl", {std::to_string(share), std::to_string(kredit_proc),
                                                                  GamePlay::DrawMoney(kredit_money_in_year)}));
}

void UIMenuBank::OnButtonPopupKreditOk() {
    const std::optional<std::int32_t> amount = AmountInput::ReadSigned(InputText(PopupKreditInput), 0);
    if (!amount) return;
    Wallet::Set(kredit_money, *amount);
    if (kredit_money < 1) return;
    // From here until a valid term or the cancel button, kredit_money holds the typed amount although
    // nothing was paid out; the popup's backdrop keeps the player from leaving the window meanwhile.
    const std::optional<std::int32_t> term = AmountInput::ReadSigned(InputText(PopupKreditYear), 1);
    if (!term) return;
    kredit_year = *term;
    if (kredit_year < 1 || kredit_year > 5) return;
    kredit_proc = 5 * kredit_year;
    kredit_money_in_year = Instalment(kredit_money / kredit_year, kredit_proc);
    // Cash already near the limit keeps only what fits; the whole credit is owed all the same.
    if (GamePlay* gp = GamePlay::Instance()) Wallet::Add(gp->money, kredit_money);
    Show(PopupKreditWindow, false);
    RefreshUI();
}

void UIMenuBank::OnButtonPopupKreditCansel() {
    Wallet::Set(kredit_money, 0);
    Show(PopupKreditWindow, false);
}

void UIMenuBank::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

std::int64_t UIMenuBank::Interest(std::int32_t deposit, std::int32_t percent) noexcept {
    return std::int64_t{percent} * (deposit / 100);
}

std::int32_t UIMenuBank::DepositFine(std::uint32_t asked) noexcept {
    return static_cast<std::int32_t>(asked / 2);  // at most INT32_MAX
}

std::int32_t UIMenuBank::WithdrawalFine(std::int32_t deposit) noexcept { return deposit / 2; }

std::int32_t UIMenuBank::CreditSuggestion(std::int32_t cash, std::int32_t difficulty, std::int32_t worth) noexcept {
    return Wallet::Saturate(std::int64_t{cash} + (5 - 2 * std::int64_t{difficulty}) * worth);
}

std::int32_t UIMenuBank::allDohod() {
    if (!inited) Init();
    return Wallet::Saturate(Interest(vklad, vklad_proc));
}

void UIMenuBank::godDohodAdd() {
    if (!inited) Init();
    Wallet::Add(vklad, Interest(vklad, vklad_proc));  // a deposit near the limit stays at the limit
}

std::int32_t UIMenuBank::AllRashod() {
    if (!inited) Init();
    return kredit_money > 0 ? kredit_money_in_year : 0;
}

}  // namespace kariera
