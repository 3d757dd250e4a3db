#include "engine/LineBreaks.h"

#include <cstddef>

namespace engine {

namespace {

constexpr std::string_view kMinus = "\xE2\x88\x92";  // U+2212, the typographic minus

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

/// Calls `each` with every character of `word`, the minus sign as one, and says whether all of
/// them passed.
template <typename Each>
bool AllOf(std::string_view word, Each each) noexcept {
    for (std::size_t i = 0; i < word.size();) {
        if (word.substr(i, kMinus.size()) == kMinus) {
            if (!each('-')) return false;
            i += kMinus.size();
            continue;
        }
        if (!each(word[i])) return false;
        ++i;
    }
    return !word.empty();
}

/// "$", "+$", "-$": a currency sign before an amount written apart from it.
bool IsCurrencySign(std::string_view word) noexcept {
    return word.find('$') != std::string_view::npos &&
           AllOf(word, [](char c) { return c == '$' || c == '+' || c == '-'; });
}

/// A figure: digits with the signs and marks that amounts carry ("$-500", "12.50", "1,5", "30%").
bool IsFigure(std::string_view word) noexcept {
    bool digit = false;
    const bool marks = AllOf(word, [&digit](char c) {
        digit = digit || IsDigit(c);
        return IsDigit(c) || c == '$' || c == '+' || c == '-' || c == '.' || c == ',' || c == '%';
    });
    return marks && digit;
}

/// A short unit after a figure: "%", or a word of at most three letters ("M", "млн", "лет").
bool IsUnit(std::string_view word) noexcept {
    std::size_t letters = 0;
    const bool plain = AllOf(word, [&letters](char c) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;  // a code point begins
        return !IsDigit(c) && c != '/' && c != '$';
    });
    return plain && letters <= 3;
}

}  // namespace

bool KeepsTogether(std::string_view before, std::string_view after) noexcept {
    if (IsCurrencySign(before)) return IsFigure(after);
    if (after == "/") return IsFigure(before);
    if (before == "/") return IsFigure(after) || IsCurrencySign(after);
    return IsFigure(before) && IsUnit(after);
}

}  // namespace engine
