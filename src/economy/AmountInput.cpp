#include "economy/AmountInput.h"

#include <charconv>
#include <system_error>

namespace kariera {

namespace {

[[nodiscard]] constexpr bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The whole of `text`, blanks trimmed and one leading "+" dropped, must be a number of type T.
template <typename T>
[[nodiscard]] std::optional<T> Read(std::string_view text, T whenEmpty) noexcept {
    if (text.empty()) return whenEmpty;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" and "++5" are not numbers; from_chars would take the "-" of the first.
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::uint32_t> AmountInput::ReadUnsigned(std::string_view text, std::uint32_t whenEmpty) noexcept {
    return Read<std::uint32_t>(text, whenEmpty);
}

std::optional<std::int32_t> AmountInput::ReadSigned(std::string_view text, std::int32_t whenEmpty) noexcept {
    return Read<std::int32_t>(text, whenEmpty);
}

std::optional<std::int16_t> AmountInput::ReadSigned16(std::string_view text, std::int16_t whenEmpty) noexcept {
    return Read<std::int16_t>(text, whenEmpty);
}

}  // namespace kariera
