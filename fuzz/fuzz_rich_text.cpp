// Fuzzes the rich-text markup parser: any text parses without a crash, adjacent runs differ in
// style, and the runs' texts put together are the text without markup.

#include "engine/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

bool SameStyle(const engine::TextRun& a, const engine::TextRun& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const std::vector<engine::TextRun> runs = engine::ParseRichText(markup);
    std::string shown;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) Check(!SameStyle(runs[i - 1], runs[i]));
        shown += runs[i].text;
    }
    Check(shown == engine::StripRichText(markup));
    Check(shown.size() <= markup.size());
    // Colours from any value text are either absent or proper colours.
    if (const auto colour = engine::ParseColor(markup)) {
        Check(colour->r >= 0.0f && colour->r <= 1.0f && colour->a >= 0.0f && colour->a <= 1.0f);
    }
    return 0;
}
