/*
 * Words and colours the cash side of a deal without moving any money. AfterPaying chooses between
 * the cash left, worded by CashAfter, and a line with the shortfall and the fine, coloured by
 * Warning. Mark applies the same test to a price label, whose text it leaves alone.
 */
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
    // A cost equal to the cash is covered: at cash 500, 500 stays kCovered and 501 turns
    // kBeyondCash.
    if (label) label->SetColor(cost > cash ? kBeyondCash : kCovered);
}

std::string AfterPaying(std::int32_t cash, std::int64_t cost, std::int32_t fine) {
    if (cost <= cash) return CashAfter(cash - cost);
    // The true shortfall, however far beyond the 32-bit range the cost goes.
    const std::string dollar(UIMenuFinance::kGoldDollar);
    return Warning(LocalizeFormat("Deal.CashShortFine",
                                  {dollar + GamePlay::DrawMoney(cost - cash), dollar + GamePlay::DrawMoney(fine)}));
}

std::string Warning(const std::string& text) { return "<color=#D05A5AFF>" + text + "</color>"; }

std::string CashAfter(std::int64_t cashAfter) {
    // A sum of 3000000000 is shown as 2147483647, the most a holding can keep.
    const std::string cash = std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(Wallet::Saturate(cashAfter));
    return services::FormatPattern(Localize("Deal.CashAfter"), {cash});
}

}  // namespace kariera::CashCue
