#include "economy/CashCue.h"

#include "core/GamePlay.h"
#include "economy/UIMenuFinance.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

#include <algorithm>
#include <cstdint>

namespace kariera::CashCue {

void Mark(engine::Text* label, std::int32_t cost, std::int32_t cash) {
    if (label) label->SetColor(cost > cash ? kBeyondCash : kCovered);
}

std::string AfterPaying(std::int32_t cash, std::int64_t cost, std::int32_t fine) {
    if (cost <= cash) return CashAfter(static_cast<std::int32_t>(cash - cost));
    const std::string dollar(UIMenuFinance::kGoldDollar);
    // A shortfall beyond the 32-bit range is shown as the largest amount the game can hold.
    const std::int64_t short64 = cost - cash;
    const auto shortfall = static_cast<std::int32_t>(std::min<std::int64_t>(short64, INT32_MAX));
    return Warning(LocalizeFormat("Deal.CashShortFine",
                                  {dollar + GamePlay::DrawMoney(shortfall), dollar + GamePlay::DrawMoney(fine)}));
}

std::string Warning(const std::string& text) { return "<color=#D05A5AFF>" + text + "</color>"; }

std::string CashAfter(std::int32_t cashAfter) {
    const std::string cash = std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(cashAfter);
    return services::FormatPattern(Localize("Deal.CashAfter"), {cash});
}

}  // namespace kariera::CashCue
