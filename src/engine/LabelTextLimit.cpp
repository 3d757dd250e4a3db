#include "engine/LabelTextLimit.h"

#include "engine/RichText.h"

namespace engine {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

/// The offset of the first byte of code point number `count` of `text`, or npos.
std::size_t CodePointOffset(std::string_view text, std::size_t count) noexcept {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && count-- == 0) return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::string LimitLabelText(std::string_view text, bool richText, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);  // never more code points than bytes
    const std::size_t cut = richText ? ShownTextEnd(text, limit) : CodePointOffset(text, limit);
    if (cut == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, cut));
    out += kEllipsis;
    return out;
}

}  // namespace engine
