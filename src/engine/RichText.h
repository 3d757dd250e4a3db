#pragma once
// The rich-text markup of labels: <color=NAME> or <color=#RRGGBB> / <color=#RRGGBBAA>, <size=N>,
// <b>, <i>, and their closing tags, nested. A tag that is not one of these, or is malformed, is shown
// as text; a closing tag without its opening is shown as text; unclosed tags run to the end.
// Parsing never fails and never throws.

#include "engine/Math.h"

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
/// A colour by name ("red", "white", "yellow", ...) or #RRGGBB / #RRGGBBAA.
[[nodiscard]] std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
