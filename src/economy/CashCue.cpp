#include "economy/CashCue.h"

#include "core/GamePlay.h"
#include "economy/UIMenuFinance.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

namespace kariera::CashCue {

void Mark(engine::Text* label, std::int32_t cost, std::int32_t cash) {
    if (label) label->SetColor(cost > cash ? kBeyondCash : kCovered);
}

std::string AfterPaying(std::int32_t cash, std::int64_t cost) {
    if (cost <= cash) return CashAfter(cash - cost);
    const std::string missing = std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(cost - cash);
    return "<color=#D05A5AFF>" + services::FormatPattern(Localize("Deal.CashShort"), {missing}) + "</color>";
}

std::string CashAfter(std::int64_t cashAfter) {
    const std::string cash = std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(Wallet::Saturate(cashAfter));
    return services::FormatPattern(Localize("Deal.CashAfter"), {cash});
}

}  // namespace kariera::CashCue
