#pragma once
// The rich-text markup of labels: <color=NAME> or <color=#RRGGBB> / <color=#RRGGBBAA>, <size=N>,
// <b>, <i>, and their closing tags, nested. A tag that is not one of these, or is malformed, is shown
// as text; a closing tag without its opening is shown as text; unclosed tags run to the end.
// Parsing never fails and never throws, and takes time in proportion to the text's length, at any
// depth of nesting and with any number of tags left open.

#include "engine/Math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;            // UTF-8
    std::optional<Color> color;  // none: the label's own colour
    int size = 0;                // 0: the label's own size
    bool bold = false;
    bool italic = false;
};

/// Splits marked-up text into runs of one style. Adjacent runs differ in style.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view markup);
/// The text without markup, as it would be shown.
[[nodiscard]] std::string StripRichText(std::string_view markup);
/// Where the shown text of `markup` reaches `codePoints` code points: the offset in `markup` of the
/// first byte of the shown code point after them, or npos when no more are shown. Cutting there
/// keeps every tag before the point whole, and the cut text shows exactly those code points.
[[nodiscard]] std::size_t ShownTextEnd(std::string_view markup, std::size_t codePoints);
/// A colour by name ("red", "white", "yellow", ...) or #RRGGBB / #RRGGBBAA.
[[nodiscard]] std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
