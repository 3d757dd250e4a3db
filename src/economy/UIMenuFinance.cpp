#include "economy/UIMenuFinance.h"

#include "core/GamePlay.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "platform/GooglePlayConnector.h"
#include "services/Localization.h"

namespace kariera {

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) label->SetText(Localize(key));
}
std::string Format(std::string_view key, std::vector<std::string> args) {
    return services::FormatPattern(Localize(key), args);
}
}  // namespace

void UIMenuFinance::OnEnable() {
    if (AdsBtn) AdsBtn->SetActive(true);
}

void UIMenuFinance::Init() {
    if (PopupNewYear) PopupNewYear->SetActive(false);
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(LngFinWndOplatit, "FinWndOplatit");
    SetLabel(LngBtnOplatit, "BtnOplatit");
    SetLabel(LngBtnKredNo, "BtnNo");
    SetLabel(LngBtnDrennick, "BtnDrennick");
    inited = true;
}

void UIMenuFinance::RefreshUI() {
    if (!inited) Init();
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    std::array<std::string, 6> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = Localize("FinanceNames" + std::to_string(i));
    SetLabel(CaptionText, "FinanceCaption");
    dohod = gp->CalcAllDohod();
    rashod = gp->CalcAllRashod();
    const std::string gold = std::string(kGoldDollar) + " ";
    for (std::size_t i = 0; i < 6; ++i) {
        if (RowName[i]) RowName[i]->SetText(labels[i]);
        if (RowValue[i]) RowValue[i]->SetText(gold + "0");
    }
    if (RowYear) RowYear->SetText(Format("FinanceYear", {std::to_string(gp->currentYear)}));
    if (RowStatus) RowStatus->SetText(Format("FinanceStatus", {gp->GetStatusNameCurrent(), std::to_string(gp->currentVozrast)}));

    const std::int32_t values[6] = {gp->money,
                                    gp->part_Birja ? gp->part_Birja->kapitall() : 0,
                                    gp->part_Bank ? gp->part_Bank->vklad : 0,
                                    gp->part_Buisnes ? gp->part_Buisnes->kapitall() : 0,
                                    dohod,
                                    rashod};
    for (std::size_t i = 0; i < 6; ++i) {
        if (RowValue[i]) RowValue[i]->SetText(gold + GamePlay::DrawMoney(values[i]));
    }
    const std::int32_t worth = gp->CalcAllPrice();
    std::string allKapital = Format("FinanceAllKapitall", {GamePlay::DrawMoney(worth)});
    if (gp->part_Bank && gp->part_Bank->kredit_money > 0) {
        allKapital += "\n" + Format("FinanceKredit", {std::to_string(gp->part_Bank->kredit_year),
                                                      GamePlay::DrawMoney(gp->part_Bank->kredit_money_in_year)});
    }
    if (RowAllKapital) RowAllKapital->SetText(allKapital);

    // The advert reward. n is the income plus the size of the expenses (rashod is 0 or negative).
    const std::int32_t n = dohod - rashod;
    std::int32_t a = 0;
    if (n < 0) {
        if (AdsBtnAnim) AdsBtnAnim->SetEnabled(true);
        a = -n + 200;  // wraps for the most negative n, as the game's 32-bit arithmetic does
        if (a > worth / 15) a = worth / 15;
    } else {
        a = worth / 15;
        if (AdsBtnAnim) AdsBtnAnim->SetEnabled(false);
    }
    std::int32_t c = 3 * a;
    if (c <= 0) c = worth / 5;
    if (c < 100) c = 1000;
    addMoney = c / 2;
    if (LngBtnAd) LngBtnAd->SetText("+$ " + GamePlay::DrawMoney(addMoney));
}

bool UIMenuFinance::OpenGodovoyOtchet() {
    WinControl::OpenMenuFinance(&gameObject());
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return false;
    SetLabel(CaptionText, "FinanceNewYearCaption");
    if (RowYear) RowYear->SetText(Format("FinanceNewYearStart", {std::to_string(gp->currentYear)}));
    if (buttonExit) buttonExit->interactable = false;
    if (PopupNewYear) PopupNewYear->SetActive(true);
    const std::int32_t r = dohod - rashod;
    const bool good = r > 0;
    if (good && gp->GooglePlayAPI) gp->GooglePlayAPI->ChangeRating(r);
    if (gp->GooglePlayAPI) gp->GooglePlayAPI->ChangeRatingSpeed(gp->currentYear - gp->startYear);
    return good;
}

}  // namespace kariera
