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
    // Letter by letter (a byte, or a UTF-8 lead with at most three continuation bytes), until what
    // is shown, escapes included, reaches the limit.
    std::string shown;
    std::size_t used = 0;
    while (used < value.size() && shown.size() < kShownValueBytes) {
        std::size_t end = used + 1;
        while (end < value.size() && end < used + 4 && (static_cast<unsigned char>(value[end]) & 0xc0) == 0x80) ++end;
        shown += Escaped(value.substr(used, end - used));
        used = end;
    }
    if (used == value.size()) return "'" + shown + "'";
    return "'" + shown + "\u2026' (" + std::to_string(value.size()) + " bytes)";
}

std::string MessageLine(std::string_view line) {
    std::string shown = Escaped(line);
    if (shown.size() <= kShownLineBytes) return shown;
    const std::size_t head = LetterStart(shown, kShownLineBytes / 2);
    const std::size_t tail = LetterStart(shown, shown.size() - kShownLineBytes / 4);
    return shown.substr(0, head) + "\u2026" + shown.substr(tail);
}

}  // namespace app
