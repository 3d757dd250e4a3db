#pragma once
// The cue of the trading windows for a deal beyond the cash: a price the cash does not cover is drawn
// in the warning colour, and each deal's question ends with the cash the deal leaves, or with how much
// is missing. The cue only tells: a deal beyond the cash still goes ahead under the window's rules.

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace kariera::CashCue {

/// The colour of a price the cash covers: the tables' text colour.
inline constexpr engine::Color kCovered = engine::Color::FromRgba8(0xF4, 0xF6, 0xFA);
/// The warning colour, the one of a negative income.
inline constexpr engine::Color kBeyondCash = engine::Color::FromRgba8(0xD0, 0x5A, 0x5A);

/// Colours `label` (when there is one) by whether `cost` is above `cash`; its text stays as it is.
void Mark(engine::Text* label, std::int32_t cost, std::int32_t cash);

/// The last line of a purchase's question: the cash left after paying `cost`, or, beyond the cash,
/// how much is missing and the fine that Yes then takes (`fine`, as the press computes it), in the
/// warning colour.
[[nodiscard]] std::string AfterPaying(std::int32_t cash, std::int64_t cost, std::int32_t fine);

/// `text` in the warning colour.
[[nodiscard]] std::string Warning(const std::string& text);

/// The last line of a sale's question (or of a payment made whatever the cash): the cash afterwards,
/// held to the 32-bit range as the wallet holds it. Callers pass the 64-bit sum.
[[nodiscard]] std::string CashAfter(std::int64_t cashAfter);

}  // namespace kariera::CashCue
