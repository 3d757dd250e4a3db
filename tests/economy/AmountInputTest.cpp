/*
 * Checks how typed text becomes an amount in three readings: unsigned 32-bit, signed 32-bit and
 * signed 16-bit. One table runs each text through all three and expects either a number or no
 * result. Two further tests cover the default for empty text and inputs of 100000 characters.
 */
#include "economy/AmountInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kariera {
namespace {

struct Case {
    std::string text;
    // The expected values are 64 bits wide because one type has to hold both 4294967295 and
    // -2147483648.
    std::optional<std::int64_t> unsigned32;  // nullopt: not a number for this reading
    std::optional<std::int64_t> signed32;
    std::optional<std::int64_t> signed16;
};

// Brings the three result types to one, keeping the difference between no number and 0.
template <typename T>
std::optional<std::int64_t> Widen(std::optional<T> v) {
    return v ? std::optional<std::int64_t>(*v) : std::nullopt;
}

// The unsigned reading refuses a minus sign even in "-0". The rows around 32767, 2147483647 and
// 4294967295 mark where each kind stops.
TEST(AmountInputTest, ReadsEachKindAsTheWindowsNeed) {
    const std::optional<std::int64_t> no;
    const Case cases[] = {
        {"0", 0, 0, 0},
        {"1500", 1500, 1500, 1500},
        {"  42\t", 42, 42, 42},
        {"+7", 7, 7, 7},
        {"007", 7, 7, 7},
        {"-5", no, -5, -5},
        {"-0", no, 0, 0},
        {"32767", 32767, 32767, 32767},
        {"32768", 32768, 32768, no},
        {"-32768", no, -32768, -32768},
        {"-32769", no, -32769, no},
        {"2147483647", 2147483647, 2147483647, no},
        {"2147483648", 2147483648, no, no},
        {"-2147483648", no, -2147483648LL, no},
        {"4294967295", 4294967295LL, no, no},
        {"4294967296", no, no, no},
        {"99999999999999999999999999999999", no, no, no},
        {" ", no, no, no},
        {"+", no, no, no},
        {"-", no, no, no},
        {"+-5", no, no, no},
        {"++5", no, no, no},
        {"1 2", no, no, no},
        {"12abc", no, no, no},
        {"abc", no, no, no},
        {"1.5", no, no, no},
        {"0x10", no, no, no},
        {"\xD9\xA3", no, no, no},  // an Arabic-Indic digit is not a decimal digit here
        {std::string("5\0", 2), no, no, no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(Widen(AmountInput::ReadUnsigned(c.text)), c.unsigned32);
        EXPECT_EQ(Widen(AmountInput::ReadSigned(c.text)), c.signed32);
        EXPECT_EQ(Widen(AmountInput::ReadSigned16(c.text)), c.signed16);
    }
}

TEST(AmountInputTest, EmptyTextGivesTheDefaultButBlanksDoNot) {
    EXPECT_EQ(AmountInput::ReadUnsigned(""), 0u);
    EXPECT_EQ(AmountInput::ReadSigned("", 1), 1);
    EXPECT_EQ(AmountInput::ReadSigned16("", 999), 999);
    EXPECT_EQ(AmountInput::ReadSigned("  ", 1), std::nullopt);
}

// Leading zeros must not count as overflow, however many there are: 100000 of them before "12"
// still give 12.
TEST(AmountInputTest, VeryLongTextsAreSafe) {
    const std::string zeros(100000, '0');
    EXPECT_EQ(AmountInput::ReadSigned(zeros + "12"), 12);
    EXPECT_EQ(AmountInput::ReadUnsigned(std::string(100000, '9')), std::nullopt);
    EXPECT_EQ(AmountInput::ReadSigned16(std::string(100000, 'x')), std::nullopt);
}

}  // namespace
}  // namespace kariera
