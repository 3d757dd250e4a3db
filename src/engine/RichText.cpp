#include "engine/RichText.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// Sizes outside this range are taken for typing errors and the tag is shown as text.
constexpr int kMaxTagSize = 512;

char Lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

int HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint8_t r, g, b;
};

constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00, 0xFF, 0xFF},    {"black", 0x00, 0x00, 0x00},     {"blue", 0x00, 0x00, 0xFF},
    {"brown", 0xA5, 0x2A, 0x2A},   {"cyan", 0x00, 0xFF, 0xFF},      {"darkblue", 0x00, 0x00, 0xA0},
    {"fuchsia", 0xFF, 0x00, 0xFF}, {"green", 0x00, 0x80, 0x00},     {"grey", 0x80, 0x80, 0x80},
    {"gray", 0x80, 0x80, 0x80},    {"lightblue", 0xAD, 0xD8, 0xE6}, {"lime", 0x00, 0xFF, 0x00},
    {"magenta", 0xFF, 0x00, 0xFF}, {"maroon", 0x80, 0x00, 0x00},    {"navy", 0x00, 0x00, 0x80},
    {"olive", 0x80, 0x80, 0x00},   {"orange", 0xFF, 0xA5, 0x00},    {"purple", 0x80, 0x00, 0x80},
    {"red", 0xFF, 0x00, 0x00},     {"silver", 0xC0, 0xC0, 0xC0},    {"teal", 0x00, 0x80, 0x80},
    {"white", 0xFF, 0xFF, 0xFF},   {"yellow", 0xFF, 0xFF, 0x00},
}};

enum class TagKind { Color, Size, Bold, Italic };

struct OpenTag {
    TagKind kind;
    Color color;
    int size = 0;
};

/// A value may be written bare or in double quotes: <color="red">.
std::string_view Unquote(std::string_view value) noexcept {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseSize(std::string_view value) noexcept {
    if (value.empty() || value.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kMaxTagSize) return std::nullopt;
    return n;
}

std::optional<TagKind> KindByName(std::string_view name) noexcept {
    if (EqualsIgnoreCase(name, "color")) return TagKind::Color;
    if (EqualsIgnoreCase(name, "size")) return TagKind::Size;
    if (EqualsIgnoreCase(name, "b")) return TagKind::Bold;
    if (EqualsIgnoreCase(name, "i")) return TagKind::Italic;
    return std::nullopt;
}

/// The opening tag described by the text between '<' and '>', if it is one we know.
std::optional<OpenTag> ParseOpening(std::string_view body) noexcept {
    const auto eq = body.find('=');
    const auto kind = KindByName(body.substr(0, eq));
    if (!kind) return std::nullopt;
    const bool hasValue = eq != std::string_view::npos;
    switch (*kind) {
        case TagKind::Bold:
        case TagKind::Italic:
            if (hasValue) return std::nullopt;
            return OpenTag{*kind, {}, 0};
        case TagKind::Color: {
            if (!hasValue) return std::nullopt;
            auto color = ParseColor(Unquote(body.substr(eq + 1)));
            if (!color) return std::nullopt;
            return OpenTag{*kind, *color, 0};
        }
        case TagKind::Size: {
            if (!hasValue) return std::nullopt;
            auto size = ParseSize(Unquote(body.substr(eq + 1)));
            if (!size) return std::nullopt;
            return OpenTag{*kind, {}, *size};
        }
    }
    return std::nullopt;
}

class RunBuilder {
public:
    explicit RunBuilder(std::vector<TextRun>& runs) : runs_(runs) {}

    void Append(std::string_view text, const std::vector<OpenTag>& stack) {
        if (text.empty()) return;
        TextRun style;
        for (const OpenTag& tag : stack) {
            switch (tag.kind) {
                case TagKind::Color:
                    style.color = tag.color;
                    break;
                case TagKind::Size:
                    style.size = tag.size;
                    break;
                case TagKind::Bold:
                    style.bold = true;
                    break;
                case TagKind::Italic:
                    style.italic = true;
                    break;
            }
        }
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
                last.italic == style.italic) {
                last.text.append(text);
                return;
            }
        }
        style.text.assign(text);
        runs_.push_back(std::move(style));
    }

private:
    std::vector<TextRun>& runs_;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]);
            const int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(named.name, value)) return Color::FromRgba8(named.r, named.g, named.b);
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    RunBuilder builder(runs);
    std::vector<OpenTag> stack;
    std::size_t textStart = 0;  // start of the plain text not yet appended
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const auto close = markup.find('>', i + 1);
        if (close == std::string_view::npos) break;  // no tag can follow: the rest is text
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        bool consumed = false;
        if (!body.empty() && body.front() == '/') {
            // A closing tag ends the innermost open tag of its kind; without one it is text.
            if (const auto kind = KindByName(body.substr(1))) {
                for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                    if (it->kind == *kind) {
                        builder.Append(markup.substr(textStart, i - textStart), stack);
                        stack.erase(std::next(it).base());
                        consumed = true;
                        break;
                    }
                }
            }
        } else if (body.find('<') == std::string_view::npos) {
            if (auto tag = ParseOpening(body)) {
                builder.Append(markup.substr(textStart, i - textStart), stack);
                stack.push_back(*tag);
                consumed = true;
            }
        }
        if (consumed) {
            i = close + 1;
            textStart = i;
        } else {
            ++i;  // this '<' is text; a tag may still start after it
        }
    }
    builder.Append(markup.substr(textStart), stack);
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const TextRun& run : ParseRichText(markup)) out += run.text;
    return out;
}

}  // namespace engine
