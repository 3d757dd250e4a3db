#pragma once
// The rows of the personal property and subordinates windows, which work alike: each row's price
// (a salary, for a hireling) is rolled anew from its start price by difficulty, and a row shows a
// name, that price behind the gold "$", an owned (hired) mark and a button whose caption says what
// pressing it does; the price of a row not owned turns to the warning colour when the cash cannot pay it.

#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace kariera::ItemRows {

/// The lowest and the highest price the roll below gives a row of start price `s`.
[[nodiscard]] std::pair<std::int32_t, std::int32_t> PriceRange(std::int32_t s, std::int32_t difficulty) noexcept;

/// prices[i] = s + R(0, s / 4) + (s / 2) x (difficulty - 1), s = startPrices[i], for the first
/// `count` rows in order (one draw each).
void RollPrices(std::span<const std::int32_t> startPrices, std::span<std::int32_t> prices, std::size_t count,
                std::int32_t difficulty);

/// The scene's widgets of the rows; a row without some widget skips it.
struct Widgets {
    const std::vector<engine::Ref<engine::Text>>& names;
    const std::vector<engine::Ref<engine::Text>>& prices;
    const std::vector<engine::Ref<engine::GameObject>>& marks;
    const std::vector<engine::Ref<engine::Button>>& buttons;  // the caption is the text label inside
};

/// Writes the first `count` rows: name, price, the mark shown when owned, and the button's caption.
void Draw(const Widgets& rows, std::span<const std::string> names, std::span<const std::int32_t> prices,
          std::span<const bool> owned, std::size_t count, const std::string& captionWhenOwned,
          const std::string& captionOtherwise);

/// Colours the price of each row not owned by whether what taking it costs now (its price divided
/// by `costDivisor`) is above `cash`; an owned row's price is what it pays back, never marked.
void MarkPrices(const std::vector<engine::Ref<engine::Text>>& prices, std::span<const std::int32_t> values,
                std::span<const bool> owned, std::size_t count, std::int32_t cash, std::int32_t costDivisor = 1);

}  // namespace kariera::ItemRows
