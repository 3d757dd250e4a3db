#include "engine/RichText.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// Sizes outside this range are taken for typing errors and the tag is shown as text.
constexpr int kMaxTagSize = 512;

bool IsContinuationByte(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

/// The tags open at a point of the text, one stack per kind: a closing tag ends the innermost open
/// tag of its kind, which is the top of that kind's stack, so opening and closing cost the same at
/// any depth, and the style in force is read off the tops.
class OpenTags {
public:
    void Push(const OpenTag& tag) {
        switch (tag.kind) {
            case TagKind::Color:
                colors_.push_back(tag.color);
                break;
            case TagKind::Size:
                sizes_.push_back(tag.size);
                break;
            case TagKind::Bold:
                ++bold_;
                break;
            case TagKind::Italic:
                ++italic_;
                break;
        }
    }

    /// Whether a tag of `kind` is open.
    [[nodiscard]] bool Open(TagKind kind) const noexcept {
        switch (kind) {
            case TagKind::Color:
                return !colors_.empty();
            case TagKind::Size:
                return !sizes_.empty();
            case TagKind::Bold:
                return bold_ > 0;
            case TagKind::Italic:
                return italic_ > 0;
        }
        return false;
    }

    /// Ends the innermost open tag of `kind`, which must be open.
    void Pop(TagKind kind) noexcept {
        switch (kind) {
            case TagKind::Color:
                colors_.pop_back();
                break;
            case TagKind::Size:
                sizes_.pop_back();
                break;
            case TagKind::Bold:
                --bold_;
                break;
            case TagKind::Italic:
                --italic_;
                break;
        }
    }

    [[nodiscard]] bool Styles(const TextRun& run) const noexcept {
        return run.color == color() && run.size == size() && run.bold == (bold_ > 0) && run.italic == (italic_ > 0);
    }
    [[nodiscard]] TextRun Run(std::string_view text) const {
        TextRun run;
        run.text.assign(text);
        run.color = color();
        run.size = size();
        run.bold = bold_ > 0;
        run.italic = italic_ > 0;
        return run;
    }

private:
    [[nodiscard]] std::optional<Color> color() const noexcept {
        if (colors_.empty()) return std::nullopt;
        return colors_.back();
    }
    [[nodiscard]] int size() const noexcept { return sizes_.empty() ? 0 : sizes_.back(); }

    std::vector<Color> colors_;
    std::vector<int> sizes_;
    std::size_t bold_ = 0;
    std::size_t italic_ = 0;
};

/// Walks `markup` once, calling `shown(begin, end, tags)` for each stretch [begin, end) of it that
/// is shown as text, with the tags open over it. Every '<' looks for the next '>' and the next '<'
/// after it; both are remembered until the walk passes them, so no part of the text is searched
/// twice, whatever the number of '<' that turn out to be text.
template <class Shown>
void Walk(std::string_view markup, Shown&& shown) {
    constexpr auto npos = std::string_view::npos;
    OpenTags tags;
    std::size_t textStart = 0;  // start of the shown text not yet handed on
    std::size_t nextClose = 0;  // the first '>' after the current '<' (valid while beyond it)
    std::size_t nextOpen = 0;   // the first '<' after the current '<' (valid while beyond it)
    std::size_t i = markup.find('<');
    while (i != npos) {
        if (nextClose <= i) nextClose = markup.find('>', i + 1);
        if (nextClose == npos) break;  // no tag can follow: the rest is text
        if (nextOpen <= i) nextOpen = markup.find('<', i + 1);
        const std::size_t close = nextClose;
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        bool consumed = false;
        if (!body.empty() && body.front() == '/') {
            // A closing tag ends the innermost open tag of its kind; without one it is text.
            if (const auto kind = KindByName(body.substr(1))) {
                if (tags.Open(*kind)) {
                    shown(textStart, i, tags);
                    tags.Pop(*kind);
                    consumed = true;
                }
            }
        } else if (nextOpen > close) {  // a body holding a '<' is text
            if (auto tag = ParseOpening(body)) {
                shown(textStart, i, tags);
                tags.Push(*tag);
                consumed = true;
            }
        }
        if (consumed) {
            textStart = close + 1;
            i = markup.find('<', textStart);
        } else {
            i = nextOpen;  // this '<' is text; a tag may still start at the next one
        }
    }
    shown(textStart, markup.size(), tags);
}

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
    Walk(markup, [&](std::size_t begin, std::size_t end, const OpenTags& tags) {
        if (begin >= end) return;
        const std::string_view text = markup.substr(begin, end - begin);
        if (!runs.empty() && tags.Styles(runs.back())) {
            runs.back().text.append(text);
        } else {
            runs.push_back(tags.Run(text));
        }
    });
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    Walk(markup, [&](std::size_t begin, std::size_t end, const OpenTags&) {
        if (begin < end) out.append(markup.substr(begin, end - begin));
    });
    return out;
}

std::size_t ShownTextEnd(std::string_view markup, std::size_t codePoints) {
    std::size_t left = codePoints;
    std::size_t found = std::string_view::npos;
    Walk(markup, [&](std::size_t begin, std::size_t end, const OpenTags&) {
        for (std::size_t at = begin; at < end && found == std::string_view::npos; ++at) {
            if (!IsContinuationByte(markup[at]) && left-- == 0) found = at;
        }
    });
    return found;
}

}  // namespace engine
