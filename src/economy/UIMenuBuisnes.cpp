#include "economy/UIMenuBuisnes.h"

#include "core/GamePlay.h"
#include "economy/UIMenuFinance.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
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

std::size_t UIMenuBuisnes::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

void UIMenuBuisnes::Init() {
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
    lng_buisenes_dohod_plus = "<size=14>" + Localize("BuisDohod") + " ${0}</size>";
    lng_buisenes_dohod_minus = "<size=14>" + Localize("BuisDohod") + " $<color=#D05A5AFF>{0}</color></size>";
    SetLabel(LngBtnYes, "BtnYes");
    SetLabel(LngBtnNo, "BtnNo");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Localize("BuisName" + std::to_string(i));
    inited = true;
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
}

std::int32_t UIMenuBuisnes::kapitall() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 1; i < rowCount(); ++i) {
        if (checks[i]) total += prices[i];
    }
    return total;
}

std::int32_t UIMenuBuisnes::allDohod() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) {
        if (checks[i]) total += dohodes[i];
    }
    return total;
}

}  // namespace kariera
