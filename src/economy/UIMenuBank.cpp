#include "economy/UIMenuBank.h"

#include "core/GamePlay.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

namespace kariera {

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) label->SetText(Localize(key));
}
}  // namespace

void UIMenuBank::Init() {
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
    inited = true;
}

void UIMenuBank::Start() {
    for (std::size_t i = 0; i < textButton.size(); ++i) {
        if (textButton[i]) textButton[i]->SetText(names[i]);
    }
    RefreshUI();
}

void UIMenuBank::RefreshUI() {
    if (!inited) Init();
    if (!textVklad) return;
    textVklad->SetText(vklad != 0 ? services::FormatPattern(Localize("BankPanelHaveMoney"), {GamePlay::DrawMoney(vklad)})
                                  : Localize("BankPanelNoMoney"));
}

std::int32_t UIMenuBank::allDohod() {
    if (!inited) Init();
    return vklad_proc * (vklad / 100);
}

void UIMenuBank::godDohodAdd() {
    if (!inited) Init();
    vklad += vklad_proc * (vklad / 100);
}

std::int32_t UIMenuBank::AllRashod() {
    if (!inited) Init();
    return kredit_money > 0 ? kredit_money_in_year : 0;
}

}  // namespace kariera
