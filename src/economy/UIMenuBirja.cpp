#include "economy/UIMenuBirja.h"

#include "core/GamePlay.h"
#include "economy/UIMenuFinance.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

#include <algorithm>

namespace kariera {

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) label->SetText(Localize(key));
}
}  // namespace

std::size_t UIMenuBirja::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

void UIMenuBirja::Init() {
    SetLabel(LngbuttonExit, "BtnToOffice");
    SetLabel(CaptionText, "BirjCaption");
    SetLabel(LngPanel1, "BirjPanel1");
    for (std::size_t i = 0; i < CaptionRow.size(); ++i) SetLabel(CaptionRow[i], "BirjCaptionRow" + std::to_string(i + 1));
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Localize("BirjNames" + std::to_string(i));
    inited = true;
}

void UIMenuBirja::RefreshUI() {
    if (!inited) Init();
    for (std::size_t i = 0; i < rowCount(); ++i) {
        if (RowCount[i]) RowCount[i]->SetText(std::to_string(kolvo[i]));
        if (RowPrice[i]) {
            const std::string dividend = std::to_string(dohodes[i]);
            RowPrice[i]->SetText(std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(prices[i]) + " / " +
                                 (dohodes[i] > 0 ? dividend : "<color=#D05A5AFF>" + dividend + "</color>"));
        }
    }
    if (statusText) {
        GamePlay* gp = GamePlay::Instance();
        const std::string status = gp ? gp->GetStatusNameCurrent() : std::string();
        statusText->SetText(services::FormatPattern(Localize("BirjStatus"), {status, std::to_string(max_buy_cnt)}));
    }
}

std::int32_t UIMenuBirja::kapitall() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) total += prices[i] * kolvo[i];
    return total;
}

std::int32_t UIMenuBirja::allDohod() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) total += dohodes[i] * kolvo[i];
    return total;
}

}  // namespace kariera
