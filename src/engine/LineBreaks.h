#pragma once
// Where a label's line may not break although there is a space: inside an amount. A currency sign
// standing apart ("$ 1994", "+$ 198") keeps to its number, a slash between figures
// ("$13537 / 1755") keeps to both, and a number keeps to the short unit after it ("12.50 M",
// "5 лет", "30 %"). The layout moves such a group to the next line as a whole, as it moves a word.

#include <string_view>

namespace engine {

/// Whether the spaces between the shown words `before` and `after` (markup taken off) must keep
/// them on one line.
[[nodiscard]] bool KeepsTogether(std::string_view before, std::string_view after) noexcept;

}  // namespace engine
