#pragma once
// The longest text a label shows. The whole 540 x 960 canvas holds about 3 700 letters of ordinary
// text at the game's smallest label size (15 units of DejaVu Sans: 7.75 pixels a letter in English,
// 8.8 in Russian, 18 a line), and every label is smaller than the canvas; so a text of more than
// kMaxLabelCodePoints shown characters (a pasted name of a megabyte) is cut there, after the markup
// is taken off, and ends in an ellipsis. Laying it out and drawing it then cost what a full screen
// costs, however long the text is kept.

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
