/*
 * Rolls, writes and colours the rows of a window from parallel lists, where index i is the same
 * row in each. RollPrices fills the prices that Draw then writes and MarkPrices compares with the
 * cash, so a new roll needs both again to show. Each loop ends at the count or at the shortest
 * span it reads, whichever comes first, and a widget that is absent is passed over.
 */
#include "economy/ItemRows.h"

#include "core/GamePlay.h"
#include "economy/CashCue.h"
#include "economy/UIMenuFinance.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "navigation/WindowRefs.h"

namespace kariera::ItemRows {

// The top of the draw is exclusive, hence the - 1. A start price of 1000 gives 1000 to 1249 at
// difficulty 1 and 2000 to 2249 at difficulty 3; below 4 there is no random part, so both ends are
// equal.
std::pair<std::int32_t, std::int32_t> PriceRange(std::int32_t s, std::int32_t difficulty) noexcept {
    const std::int32_t low = s + (s / 2) * (difficulty - 1);
    return {low, low + (s / 4 > 0 ? s / 4 - 1 : 0)};
}

void RollPrices(std::span<const std::int32_t> startPrices, std::span<std::int32_t> prices, std::size_t count,
                std::int32_t difficulty) {
    for (std::size_t i = 0; i < count && i < startPrices.size() && i < prices.size(); ++i) {
        const std::int32_t s = startPrices[i];
        // The draw must keep the bounds that PriceRange assumes, or the range shown before the
        // roll would not match the price rolled.
        prices[i] = PriceRange(s, difficulty).first + engine::Random::Range(0, s / 4);
    }
}

void Draw(const Widgets& rows, std::span<const std::string> names, std::span<const std::int32_t> prices,
          std::span<const bool> owned, std::size_t count, const std::string& captionWhenOwned,
          const std::string& captionOtherwise) {
    for (std::size_t i = 0; i < count && i < names.size() && i < prices.size() && i < owned.size(); ++i) {
        if (auto* name = At(rows.names, i)) name->SetText(names[i]);
        if (auto* price = At(rows.prices, i)) {
            price->SetText(std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(prices[i]));
        }
        if (auto* mark = At(rows.marks, i)) mark->SetActive(owned[i]);
        if (auto* button = At(rows.buttons, i)) {
            if (auto* caption = button->gameObject().GetComponentInChildren<engine::Text>()) {
                caption->SetText(owned[i] ? captionWhenOwned : captionOtherwise);
            }
        }
    }
}

void MarkPrices(const std::vector<engine::Ref<engine::Text>>& prices, std::span<const std::int32_t> values,
                std::span<const bool> owned, std::size_t count, std::int32_t cash, std::int32_t costDivisor) {
    for (std::size_t i = 0; i < count && i < values.size() && i < owned.size(); ++i) {
        // The division drops the remainder: 999 with a divisor of 2 is judged as 499. A divisor of
        // 0 or less leaves the full value.
        const std::int32_t cost = costDivisor > 0 ? values[i] / costDivisor : values[i];
        // An owned row compares 0 with 0, which is never beyond the cash, so a warning colour left
        // from before the purchase is cleared too.
        CashCue::Mark(At(prices, i), owned[i] ? 0 : cost, owned[i] ? 0 : cash);
    }
}

}  // namespace kariera::ItemRows
