#pragma once
// The longest text a label shows. No screen can show more than kMaxLabelCodePoints characters in one
// label: the 540 x 960 canvas holds about 3 000 of the game's smallest letters (15 units, DejaVu Sans)
// even if every letter were one of the narrowest; a longer text (a pasted name of a megabyte) is
// cut there, after the markup is taken off, and ends in an ellipsis, so that laying it out and
// drawing it cost what a full screen costs.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxLabelCodePoints = 4096;

/// `text` as a label shows it: unchanged when it shows at most `limit` code points, else cut after
/// the first `limit` of them and "…" appended. Marked-up text (`richText`) is cut between tags and
/// whole characters, so the tags before the cut stay as they are and the ellipsis takes the style in
/// force there; plain text is cut at a character boundary.
[[nodiscard]] std::string LimitLabelText(std::string_view text, bool richText, std::size_t limit = kMaxLabelCodePoints);

}  // namespace engine
