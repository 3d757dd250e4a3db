/*
 * Shows the player's balance and settles the year. RefreshUI takes the year's income and expenses
 * into dohod and rashod, and DrawBalance, Settlement and the year's save work from that snapshot.
 * OpenGodovoyOtchet puts the report on top and locks the exit button until one of the two answers
 * is given. Settlement computes both outcomes without changing anything; ShowSettlement prints
 * them, and the answer handlers apply the chosen one, draw new prices, save and refresh. The
 * advert and companion app bonuses add cash outside that cycle, so they redraw without disturbing
 * an open report's snapshot.
 */
#include "economy/UIMenuFinance.h"

#include "core/GamePlay.h"
#include "deployment/CompanionApp.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"
#include "platform/AdsHeader.h"
#include "platform/GooglePlayConnector.h"
#include "services/Localization.h"

namespace kariera {

void UIMenuFinance::OnEnable() {
    // Undoes the hiding done by OnBntGetMoneyForADS, so an advert is on offer again whenever the
    // window is enabled.
    if (AdsBtn) AdsBtn->SetActive(true);
}

void UIMenuFinance::Init() {
    // Runs under the inited guard; a repeat from a later RefreshUI would close a report that is
    // waiting for its answer.
    if (PopupNewYear) PopupNewYear->SetActive(false);
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
    inited = true;
}

void UIMenuFinance::ApplyLanguage() {
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(LngFinWndOplatit, "FinWndOplatit");
    SetLabel(LngBtnOplatit, "BtnOplatit");
    SetLabel(LngBtnKredNo, "BtnNo");
    SetLabel(LngBtnDrennick, "BtnDrennick");
}

void UIMenuFinance::RefreshUI() {
    if (!inited) Init();
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    std::array<std::string, 6> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = Localize("FinanceNames" + std::to_string(i));
    SetLabel(CaptionText, "FinanceCaption");
    // The same sums as CalcAllDohod and CalcAllRashod, kept with their parts for the year's record.
    yearTotals = gp->CalcYearTotals();
    // Taken from one YearTotals, so the two sums and their parts describe the same moment. This
    // replaces the report's snapshot, so it must not run while a report is open.
    dohod = yearTotals.income();
    rashod = yearTotals.expenses();
    const std::string gold = std::string(kGoldDollar) + " ";
    for (std::size_t i = 0; i < 6; ++i) {
        if (RowName[i]) RowName[i]->SetText(labels[i]);
        if (RowValue[i]) RowValue[i]->SetText(gold + "0");
    }
    if (RowYear) RowYear->SetText(LocalizeFormat("FinanceYear", {std::to_string(gp->currentYear)}));
    if (RowStatus)
        RowStatus->SetText(
            LocalizeFormat("FinanceStatus", {gp->GetStatusNameCurrent(), std::to_string(gp->currentVozrast)}));

    DrawBalance();
    const std::int32_t worth = gp->CalcAllPrice();

    // The advert reward. n is the income plus the size of the expenses (rashod is 0 or negative).
    // Taken in 64 bits: neither n nor |n| + 200 can wrap.
    const std::int64_t n = std::int64_t{dohod} - rashod;
    std::int64_t a = 0;
    // Holds only when a negative income outweighs the size of the expenses: an income of -500 with
    // expenses of -300 gives n = -200 and a = 400, which a worth of 3000 then caps at 200.
    if (n < 0) {
        if (AdsBtnAnim) AdsBtnAnim->SetEnabled(true);
        a = -n + 200;
        if (a > worth / 15) a = worth / 15;
    } else {
        a = worth / 15;
        if (AdsBtnAnim) AdsBtnAnim->SetEnabled(false);
    }
    // The reward is half of c. A worth of 30000 with n at 0 or above gives a = 2000, c = 6000 and
    // a reward of 3000.
    std::int64_t c = 3 * a;  // a is at most a fifteenth of the worth here
    if (c <= 0) c = worth / 5;
    // With a worth below 510, zero and negative included, c comes out under 100 and is raised to
    // 1000, so the reward is 500.
    if (c < 100) c = 1000;
    addMoney = static_cast<std::int32_t>(c / 2);
    if (LngBtnAd) LngBtnAd->SetText("+$ " + GamePlay::DrawMoney(addMoney));
}

void UIMenuFinance::DrawBalance() {
    const GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    const std::string gold = std::string(kGoldDollar) + " ";
    // The order must match the FinanceNames0 to FinanceNames5 captions set in RefreshUI: cash,
    // shares, deposit, businesses, income, expenses. The last two are the stored figures, while
    // the first four are read afresh.
    const std::int32_t values[6] = {gp->money,
                                    gp->part_Birja ? gp->part_Birja->kapitall() : 0,
                                    gp->part_Bank ? gp->part_Bank->vklad : 0,
                                    gp->part_Buisnes ? gp->part_Buisnes->kapitall() : 0,
                                    dohod,
                                    rashod};
    for (std::size_t i = 0; i < 6; ++i) {
        if (RowValue[i]) RowValue[i]->SetText(gold + GamePlay::DrawMoney(values[i]));
    }
    std::string allKapital = LocalizeFormat("FinanceAllKapitall", {GamePlay::DrawMoney(gp->CalcAllPrice())});
    // A running credit is recognised by kredit_money above 0, the same test Settlement uses.
    if (gp->part_Bank && gp->part_Bank->kredit_money > 0) {
        allKapital +=
            "\n" + LocalizeFormat("FinanceKredit", {std::to_string(gp->part_Bank->kredit_year),
                                                    GamePlay::DrawMoney(gp->part_Bank->kredit_money_in_year)});
    }
    if (RowAllKapital) RowAllKapital->SetText(allKapital);
}

bool UIMenuFinance::OpenGodovoyOtchet() {
    // The window opens before the report's caption and year line are set, because a RefreshUI
    // after them would put the ordinary texts back.
    WinControl::OpenMenuFinance(&gameObject());
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return false;
    SetLabel(CaptionText, "FinanceNewYearCaption");
    if (RowYear) RowYear->SetText(LocalizeFormat("FinanceNewYearStart", {std::to_string(gp->currentYear)}));
    // The year has to be settled by one of the popup's answers; both handlers make this button
    // usable again.
    if (buttonExit) buttonExit->SetInteractable(false);
    if (PopupNewYear) PopupNewYear->SetActive(true);
    ShowSettlement();
    const std::int32_t r = Wallet::Saturate(std::int64_t{dohod} - rashod);
    const bool good = r > 0;
    if (good && gp->GooglePlayAPI) gp->GooglePlayAPI->ChangeRating(r);
    if (gp->GooglePlayAPI) gp->GooglePlayAPI->ChangeRatingSpeed(gp->currentYear - gp->startYear);
    return good;
}

UIMenuFinance::YearSettlement UIMenuFinance::Settlement() {
    YearSettlement s;
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return s;
    UIMenuBank* bank = gp->part_Bank.get();
    // dohod and rashod are the snapshot taken when the report opened; rashod is 0 or negative. The
    // deposit interest is part of dohod but stays in the deposit.
    s.depositInterest = bank ? bank->allDohod() : 0;
    // With an income of 5000 that includes 300 interest, expenses of -2000 and a cash of 1000,
    // paying moves 2700 and leaves 3700, while refusing moves -2000 and leaves -1000. The refusal
    // notice quotes 1000.
    s.paying = std::int64_t{dohod} - s.depositInterest + rashod;
    s.refusing = rashod;
    s.cashAfterPaying = Wallet::SaturatingAdd(gp->money, s.paying);
    s.cashAfterRefusing = Wallet::SaturatingAdd(gp->money, s.refusing);
    s.refusalNotice = static_cast<std::int32_t>(-std::int64_t{rashod} / 2);
    s.creditRunning = bank && bank->kredit_money > 0;
    s.creditYearsAfterPaying = bank ? bank->kredit_year - 1 : 0;
    return s;
}

void UIMenuFinance::OnButtonPopupOk() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    UIMenuBank* bank = gp->part_Bank.get();
    if (PopupNewYear) PopupNewYear->SetActive(false);
    // Must come before godDohodAdd and the credit change, since the interest and the credit years
    // are read live from the bank.
    const YearSettlement s = Settlement();
    Wallet::Add(gp->money, s.paying);
    if (bank) bank->godDohodAdd();
    // The verdict counts the deposit interest although it never reaches the cash. With an income
    // of 3000, all of it interest, expenses of -2000 and a cash of 1000, the year is good by 1000,
    // yet the cash ends at -1000 and the bad notice follows.
    if (dohod + rashod > 0) {
        gp->OpenWindowNewYearGood();
        gp->RecordEvent({.kind = "year_good"});
    } else if (gp->money > 0) {
        gp->OpenWindowNewYearSoso();
        gp->RecordEvent({.kind = "year_soso"});
    }
    // Not an else: a good year that still leaves no cash shows both notices.
    if (gp->money <= 0) {
        gp->OpenWindowNewYearBad();
        gp->RecordEvent({.kind = "year_bad"});
    }
    if (bank && s.creditRunning) {
        // The last instalment takes the years from 1 to 0; clearing kredit_money then is what ends
        // the credit, since other code tests that amount.
        bank->kredit_year = s.creditYearsAfterPaying;
        if (bank->kredit_year <= 0) Wallet::Set(bank->kredit_money, 0);
    }
    if (buttonExit) buttonExit->SetInteractable(true);
    // The refresh also puts back the window's ordinary caption and year line, which the report had
    // replaced.
    RecalcNewYear();
    RefreshUI();
}

void UIMenuFinance::OnButtonPopupCansel() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    if (PopupNewYear) PopupNewYear->SetActive(false);
    // Refusing takes the full expenses; only the notice and the event carry the halved amount. The
    // bank is not touched, so the deposit earns nothing and the credit keeps its years.
    const YearSettlement s = Settlement();
    Wallet::Add(gp->money, s.refusing);
    gp->OpenWindowNewYearCansel(s.refusalNotice);
    gp->RecordEvent({.kind = "year_refused", .amount = s.refusalNotice});
    if (buttonExit) buttonExit->SetInteractable(true);
    RecalcNewYear();
    RefreshUI();
}

void UIMenuFinance::ShowSettlement() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    const YearSettlement s = Settlement();
    const UIMenuBank* bank = gp->part_Bank.get();
    const std::string gold = std::string(kGoldDollar) + " ";
    auto money = [&gold](std::int32_t value) { return gold + GamePlay::DrawMoney(value); };
    if (ReportSalaries) ReportSalaries->SetText(money(gp->part_Podchinennie ? gp->part_Podchinennie->AllRashod() : 0));
    if (ReportUpkeep) ReportUpkeep->SetText(money(gp->part_Imushestvo ? gp->part_Imushestvo->AllRashod() : 0));
    // bank may be null, but creditRunning is true only when there is one, so this access and the
    // one for the refusal text are guarded by it.
    if (ReportInstalment) ReportInstalment->SetText(money(s.creditRunning ? bank->kredit_money_in_year : 0));
    if (ReportInterest) ReportInterest->SetText(money(s.depositInterest));

    // With one year left, the paying text says the credit is repaid, while the refusing text still
    // shows one year.
    auto creditLine = [](std::int32_t years) {
        return years > 0 ? LocalizeFormat("FinReportCreditLeft", {std::to_string(years)})
                         : Localize("FinReportCreditRepaid");
    };
    std::string pay = LocalizeFormat("FinReportCash", {money(s.cashAfterPaying)});
    if (s.depositInterest != 0) pay += "\n" + LocalizeFormat("FinReportDepositGrows", {money(s.depositInterest)});
    if (s.creditRunning) pay += "\n" + creditLine(s.creditYearsAfterPaying);
    std::string refuse =
        LocalizeFormat("FinReportCash", {money(s.cashAfterRefusing)}) + "\n" + Localize("FinReportNoIncome");
    if (s.creditRunning) refuse += "\n" + creditLine(bank->kredit_year);
    if (ReportIfPay) ReportIfPay->SetText(pay);
    if (ReportIfRefuse) ReportIfRefuse->SetText(refuse);
}

void UIMenuFinance::RecalcNewYear() {
    if (!inited) Init();
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    // Each part is optional and skipped when absent. Personal property gets no new draw here.
    if (gp->part_Birja) gp->part_Birja->RefreshPrice();
    if (gp->part_Buisnes) gp->part_Buisnes->RefreshPrice();
    if (gp->part_Podchinennie) gp->part_Podchinennie->RefreshPrice();
    // dohod and rashod still hold the report's snapshot; RefreshUI takes the new year's after this.
    gp->GameSaveYearEnd(dohod, rashod);
}

void UIMenuFinance::OnButtonCloseMenu() { WinControl::OpenMenuMain(&gameObject()); }

void UIMenuFinance::OnButtonDrennick() {
    if (drennickClicked) return;
    engine::Application::OpenURL(deployment::kCompanionAppUrl);
    drennickClicked = true;
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    Wallet::Add(gp->money, kDrennickBonus);
    // The cash row and the worth show the bonus at once; the advert's reward stays the one shown.
    if (gameObject().activeInHierarchy()) DrawBalance();
}

void UIMenuFinance::OnBntGetMoneyForADS() {
    // The callbacks hold a weak reference: an advert answered after the window is gone pays nothing.
    const engine::Ref<UIMenuFinance> self(this);
    if (AdsHeader* ads = AdsHeader::Instance()) {
        ads->ShowRewarded(
            [self] {
                if (self) self->OnADSSucces();
            },
            [self] {
                if (self) self->OnADSCances();
            });
    } else {
        engine::Log::Warning("UIMenuFinance: нет компонента рекламы [AdsHeader]");
    }
    // Hidden whether or not an advert component was found; a cancelled advert or the next OnEnable
    // brings the button back.
    if (AdsBtn) AdsBtn->SetActive(false);
}

void UIMenuFinance::OnADSSucces() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    // Pays the amount the last RefreshUI computed and wrote on the advert button, even if the
    // worth has changed since.
    Wallet::Add(gp->money, addMoney);
    gp->RecordEvent({.kind = "advert", .detail = "money", .amount = addMoney});
    // The rows show the new cash at once. While a report is open its figures stay those it was
    // opened with, as the settlement uses them.
    const bool reportOpen = PopupNewYear && PopupNewYear->activeSelf();
    // The reward is already in the cash at this point; only the drawing is skipped for an inactive
    // window.
    if (!gameObject().activeInHierarchy()) return;
    // RefreshUI would overwrite dohod, rashod and the report's caption, so an open report only has
    // its outcomes computed again from the new cash.
    if (reportOpen) {
        ShowSettlement();  // the outcomes follow the new cash
    } else {
        RefreshUI();
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it shows a scene object
void UIMenuFinance::OnADSCances() {
    if (AdsBtn) AdsBtn->SetActive(true);
}

}  // namespace kariera
