#include "app/MessageText.h"

namespace app {

namespace {

/// `at` moved back to the start of the letter it falls in.
std::size_t LetterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) --at;
    return at;
}

}  // namespace

std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

std::string Quoted(std::string_view value) {
    if (value.size() <= kShownValueBytes) return "'" + Escaped(value) + "'";
    const std::size_t cut = LetterStart(value, kShownValueBytes);
    return "'" + Escaped(value.substr(0, cut)) + "\u2026' (" + std::to_string(value.size()) + " bytes)";
}

std::string MessageLine(std::string_view line) {
    std::string shown = Escaped(line);
    if (shown.size() <= kShownLineBytes) return shown;
    const std::size_t head = LetterStart(shown, kShownLineBytes / 2);
    const std::size_t tail = LetterStart(shown, shown.size() - kShownLineBytes / 4);
    return shown.substr(0, head) + "\u2026" + shown.substr(tail);
}

}  // namespace app
