// Numbers read and written without the standard library's floating-point charconv: on this
// platform, which has it, every value must come out bit for bit as std::from_chars and
// std::to_chars give it, so that the browser build reads and shows the same numbers.

#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace engine::testing {
namespace {

template <typename T>
std::optional<T> FromChars(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

TEST(NumberText, ReadsWhatFromCharsReadsBitForBit) {
    // Halfway and near-halfway cases, denormals, long mantissas, exponents at the edges.
    const char* const numbers[] = {
        "0",
        "-0",
        "5",
        "0.25",
        ".5",
        "5.",
        "0.1",
        "1e-3",
        "1E3",
        "1e+3",
        "-2.5e-2",
        "3.4028234663852886e38",
        "3.4028235677973366e38",
        "1.17549435e-38",
        "1.4e-45",
        "7e-46",
        "4.9406564584124654e-324",
        "2.2250738585072011e-308",
        "1.7976931348623157e308",
        "9007199254740993",
        "0.30000000000000004",
        "123456789012345678901234567890",
        "0.000000000000000000000000000000000000001",
        "16777217",
        "33554435",
        "1.00000005960464477539062499",
        "1.000000059604644775390625",
        "1.00000005960464477539062501",
        "00012.500",
    };
    for (const char* text : numbers) {
        SCOPED_TRACE(text);
        const auto d = FromChars<double>(text);
        const auto parsedD = ParseDouble(text);
        ASSERT_EQ(parsedD.has_value(), d.has_value());
        if (d) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsedD), std::bit_cast<std::uint64_t>(*d));
        }
        const auto f = FromChars<float>(text);
        const auto parsedF = ParseFloat(text);
        ASSERT_EQ(parsedF.has_value(), f.has_value());
        if (f) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*parsedF), std::bit_cast<std::uint32_t>(*f));
        }
    }
}

TEST(NumberText, TakesOnlyAWholeFiniteNumber) {
    const char* const notNumbers[] = {"",     "-",   ".",   "+5",    " 5",     "5 ",     "5x",  "1e",    "1e+", "--1",
                                      "0x10", "inf", "nan", "1e999", "-1e999", "1e-999", "1,5", "1.2.3", "e5"};
    for (const char* text : notNumbers) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDouble(text));
        EXPECT_FALSE(ParseFloat(text));
    }
    EXPECT_FALSE(ParseFloat("1e39"));  // beyond a float, within a double
    EXPECT_EQ(ParseDouble("1e39"), 1e39);
}

TEST(NumberText, FormatsScientificAsToCharsDoes) {
    std::mt19937 draw(7);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffffu);  // every finite positive float
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(bits(draw));
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
        ASSERT_EQ(FormatScientific(value, 6), std::string(buffer, result.ptr)) << value;
    }
}

}  // namespace
}  // namespace engine::testing
