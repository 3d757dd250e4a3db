#include "engine/NumberText.h"

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>

namespace engine {

namespace {

[[nodiscard]] bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Whether `text` is a whole decimal number; `nonZero` tells whether any digit of its mantissa is.
[[nodiscard]] bool IsDecimal(std::string_view text, bool& nonZero) noexcept {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = 0;
    nonZero = false;
    auto mantissaDigits = [&] {
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZero = nonZero || text[i] != '0';
    };
    mantissaDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits();
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

// The stream reads in the classic locale, so its point is '.', and rounds to the nearest value;
// it fails on a number beyond the type's range.
template <typename T>
[[nodiscard]] std::optional<T> Parse(std::string_view text) {
    bool nonZero = false;
    if (!IsDecimal(text, nonZero)) return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    if (in.fail()) return std::nullopt;
    if (nonZero && value == T{}) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string FormatScientific(double value, int digits) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*e", digits, value);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    // printf writes the locale's decimal point: the text's is always '.'.
    const std::lconv* conventions = std::localeconv();
    const std::string_view point = conventions && conventions->decimal_point ? conventions->decimal_point : ".";
    if (point != ".") {
        if (const auto at = text.find(point); at != std::string::npos) text.replace(at, point.size(), ".");
    }
    return text;
}

}  // namespace engine
