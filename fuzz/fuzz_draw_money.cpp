// Fuzzes the money formatter over every 32-bit amount (the input's 4 bytes, little-endian), in
// English and in Russian. What must hold: it never throws; up to a million (either sign) it is
// the plain decimal number, which reads back as the amount; above it, a sign for a negative
// amount, whole millions, a "." and two decimals within rounding of the amount, then the
// language's millions suffix.

#include "GameTexts.h"
#include "core/GamePlay.h"
#include "engine/Log.h"
#include "services/Localization.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void CheckAmount(std::int32_t value, std::string_view suffix) {
    std::string shown;
    try {
        shown = kariera::GamePlay::DrawMoney(value);
    } catch (...) {
        Check(false);
    }
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    std::string_view rest = shown;
    if (value < 0) {
        Check(rest.starts_with('-'));
        rest.remove_prefix(1);
    }
    if (magnitude <= 1000000) {
        Check(AllDigits(rest) && (rest == "0" || rest.front() != '0'));
        std::int32_t back = 0;
        const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), back);
        Check(error == std::errc() && end == shown.data() + shown.size() && back == value);
        return;
    }
    Check(rest.ends_with(suffix));
    rest.remove_suffix(suffix.size());
    const std::size_t point = rest.find('.');
    Check(point != std::string_view::npos && point + 3 == rest.size());
    const std::string_view whole = rest.substr(0, point);
    const std::string_view hundredths = rest.substr(point + 1);
    Check(AllDigits(whole) && whole.front() != '0' && AllDigits(hundredths));
    std::int64_t shownHundredths = 0;
    for (const char c : rest) {
        if (c != '.') shownHundredths = shownHundredths * 10 + (c - '0');
    }
    // The amount goes through a float and seven significant digits before the rounding to
    // hundredths: at most 2147.48 millions, so within 0.6 of a hundredth of the exact figure.
    const double exact = static_cast<double>(magnitude) / 10000.0;
    Check(std::fabs(static_cast<double>(shownHundredths) - exact) <= 0.6);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != 4) return 0;
    const std::uint32_t bits = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                               static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    const auto value = static_cast<std::int32_t>(bits);
    static const services::Localization::Override useTexts(fuzzing::GameTexts());
    for (const char* language : {"en", "ru"}) {
        fuzzing::GameTexts().SetLanguage(language);
        const std::string suffix = fuzzing::GameTexts().Get("Money.M");
        Check(!suffix.empty() && suffix != "Money.M");
        CheckAmount(value, suffix);
    }
    return 0;
}
