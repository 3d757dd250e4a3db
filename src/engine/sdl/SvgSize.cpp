#include "engine/sdl/SvgSize.h"

#include "engine/NumberText.h"

#include <cmath>
#include <optional>
#include <system_error>

namespace engine::sdl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The value of attribute `name` in the element text `element` (from its name to its '>').
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        if (at == 0 || !IsBlank(element[at - 1])) continue;  // stroke-width is not width
        std::size_t i = at + name.size();
        while (i < element.size() && IsBlank(element[i])) ++i;
        if (i >= element.size() || element[i] != '=') continue;
        ++i;
        while (i < element.size() && IsBlank(element[i])) ++i;
        if (i >= element.size() || (element[i] != '"' && element[i] != '\'')) continue;
        const std::size_t end = element.find(element[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return element.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

/// The number at the start of `text` (blanks before it skipped), and where it ends.
std::optional<double> Number(std::string_view& text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == ',')) text.remove_prefix(1);
    // The longest start of the text written as a decimal number: '-', digits with a fraction, an
    // exponent that has digits.
    const auto digitsFrom = [text](std::size_t at) {
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at;
    };
    std::size_t length = text.empty() || text.front() != '-' ? 0 : 1;
    length = digitsFrom(length);
    if (length < text.size() && text[length] == '.') length = digitsFrom(length + 1);
    if (length < text.size() && (text[length] == 'e' || text[length] == 'E')) {
        std::size_t exponent = length + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
        const std::size_t end = digitsFrom(exponent);
        if (end > exponent) length = end;
    }
    const std::optional<double> value = engine::ParseDouble(text.substr(0, length));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    text.remove_prefix(length);
    return value;
}

/// A length that is positive on its own: a number above 0 with a unit or none, but not a share.
bool PositiveLength(std::string_view text) {
    const std::optional<double> value = Number(text);
    return value && *value > 0.0 && text.find('%') == std::string_view::npos;
}

}  // namespace

bool SvgGivesItsSize(std::string_view svg) {
    bool width = false;
    bool height = false;
    bool any = false;
    for (std::size_t at = svg.find("<svg"); at != std::string_view::npos; at = svg.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        if (after < svg.size() && !IsBlank(svg[after]) && svg[after] != '>' && svg[after] != '/') continue;
        const std::size_t close = svg.find('>', after);
        if (close == std::string_view::npos) return false;  // cut short: not an element the parser reads
        const std::string_view element = svg.substr(after, close - after);
        any = true;
        // Each <svg> element sets what it gives; one that gives a size of nothing spoils it.
        const auto w = Attribute(element, "width");
        const auto h = Attribute(element, "height");
        if ((w && !PositiveLength(*w)) || (h && !PositiveLength(*h))) return false;
        width = width || w.has_value();
        height = height || h.has_value();
        if (const auto box = Attribute(element, "viewBox")) {
            std::string_view numbers = *box;
            const auto x = Number(numbers);
            const auto y = Number(numbers);
            const auto boxWidth = Number(numbers);
            const auto boxHeight = Number(numbers);
            if (!x || !y || !boxWidth || !boxHeight || *boxWidth <= 0.0 || *boxHeight <= 0.0) return false;
            width = height = true;
        }
    }
    return any && width && height;
}

}  // namespace engine::sdl
