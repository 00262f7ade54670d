/*
 * Checks by table how convertToInt32 and convertToInt16 turn text into a status, a value and a
 * rounded flag. Each row gives the text, the expected status and, when Ok, the value. The
 * parameterized test also requires isNumericText to agree and the toInt*RoundHalfEven helpers to
 * give the value or nullopt. Together the rows fix the accepted forms: blanks at either end, a
 * sign, comma groups of three, a fraction rounded half to even, and an exponent.
 */
#include "settings/numeric_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Short names so the rows below stay readable.
constexpr auto Ok = NumericStatus::Ok;
constexpr auto NotNumeric = NumericStatus::NotNumeric;
constexpr auto OutOfRange = NumericStatus::OutOfRange;

struct Int32Case {
    std::string text;
    NumericStatus status;
    int32_t value; // when Ok
};

// Lets gtest print a failing parameter as its quoted text.
std::ostream& operator<<(std::ostream& os, const Int32Case& c) { return os << '"' << c.text << '"'; }

class Int32Conversion : public testing::TestWithParam<Int32Case> {};

TEST_P(Int32Conversion, MatchesTheTable)
{
    const auto& c = GetParam();
    const auto r = convertToInt32(c.text);
    EXPECT_EQ(r.status, c.status);
    // Out-of-range text still counts as numeric; only NotNumeric makes isNumericText false.
    EXPECT_EQ(isNumericText(c.text), c.status != NotNumeric);
    if (c.status == Ok) {
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(toInt32RoundHalfEven(c.text), c.value);
    } else {
        EXPECT_EQ(toInt32RoundHalfEven(c.text), std::nullopt);
    }
}

// Worked rows: "12.5" gives 12 and "13.5" gives 14, since exact halves go to the even neighbour.
// "2.50000001" is above the half, so it gives 3. "35e-1" is 3.5 and gives 4. "2147483647.5" rounds
// up to 2147483648 and is OutOfRange, while "-2147483648.5" rounds to INT32_MIN and fits. A huge
// exponent on zero still gives 0, and a huge negative exponent gives 0. "1000,000" fails because a
// group before a comma has at most three digits. "5\n" fails because a newline is not a blank.
INSTANTIATE_TEST_SUITE_P(
    Table, Int32Conversion,
    testing::Values(
        // Plain whole numbers, signs, blanks.
        Int32Case{"250", Ok, 250}, Int32Case{"0", Ok, 0}, Int32Case{" 42 ", Ok, 42}, Int32Case{"\t7\t", Ok, 7},
        Int32Case{"-5", Ok, -5}, Int32Case{"+5", Ok, 5}, Int32Case{"-0", Ok, 0}, Int32Case{"007", Ok, 7},
        // Not numbers.
        Int32Case{"abc", NotNumeric, 0}, Int32Case{"", NotNumeric, 0}, Int32Case{"   ", NotNumeric, 0},
        Int32Case{"-", NotNumeric, 0}, Int32Case{".", NotNumeric, 0}, Int32Case{"12a", NotNumeric, 0},
        Int32Case{"1 2", NotNumeric, 0}, Int32Case{"- 5", NotNumeric, 0}, Int32Case{"--5", NotNumeric, 0},
        Int32Case{"e5", NotNumeric, 0}, Int32Case{"1e", NotNumeric, 0}, Int32Case{"1e+", NotNumeric, 0},
        Int32Case{"1.2.3", NotNumeric, 0}, Int32Case{"0x10", NotNumeric, 0}, Int32Case{"5\n", NotNumeric, 0},
        Int32Case{std::string("5\0", 2), NotNumeric, 0},
        // Thousands separators: proper groups only.
        Int32Case{"1,000", Ok, 1000}, Int32Case{"12,345,678", Ok, 12345678}, Int32Case{"-1,000.5", Ok, -1000},
        Int32Case{"1,00", NotNumeric, 0}, Int32Case{"12,5", NotNumeric, 0}, Int32Case{",100", NotNumeric, 0},
        Int32Case{"100,", NotNumeric, 0}, Int32Case{"1,,000", NotNumeric, 0}, Int32Case{"1000,000", NotNumeric, 0},
        Int32Case{"1.000,5", NotNumeric, 0},
        // Fractions: half to even, exactly.
        Int32Case{"12.5", Ok, 12}, Int32Case{"13.5", Ok, 14}, Int32Case{"0.5", Ok, 0}, Int32Case{"1.5", Ok, 2},
        Int32Case{"2.5", Ok, 2}, Int32Case{"-2.5", Ok, -2}, Int32Case{"-3.5", Ok, -4}, Int32Case{"2.50000001", Ok, 3},
        Int32Case{"2.4999999999999999999999", Ok, 2}, Int32Case{"-0.4", Ok, 0}, Int32Case{".5", Ok, 0},
        Int32Case{"5.", Ok, 5}, Int32Case{"0.0000000001", Ok, 0},
        // Exponents.
        Int32Case{"1e3", Ok, 1000}, Int32Case{"1E3", Ok, 1000}, Int32Case{"2.5e1", Ok, 25}, Int32Case{"25e-1", Ok, 2},
        Int32Case{"35e-1", Ok, 4}, Int32Case{"1e+2", Ok, 100}, Int32Case{"0e999999999999999999999", Ok, 0},
        Int32Case{"1e-999999999999999999999", Ok, 0}, Int32Case{"1e999999999999999999999", OutOfRange, 0},
        Int32Case{"0.000001e6", Ok, 1},
        // The edges of 32 bits.
        Int32Case{"2147483647", Ok, 2147483647}, Int32Case{"2147483648", OutOfRange, 0},
        Int32Case{"-2147483648", Ok, INT32_MIN}, Int32Case{"-2147483649", OutOfRange, 0},
        Int32Case{"2147483647.5", OutOfRange, 0}, Int32Case{"2147483647.4999", Ok, 2147483647},
        Int32Case{"-2147483648.5", Ok, INT32_MIN}, Int32Case{"2,147,483,647", Ok, 2147483647},
        Int32Case{"123456789012345678901234567890", OutOfRange, 0},
        Int32Case{"-123456789012345678901234567890", OutOfRange, 0},
        Int32Case{"999999999999999999.5", OutOfRange, 0}));

// Same row shape as Int32Case, for the 16-bit conversion.
struct Int16Case {
    std::string text;
    NumericStatus status;
    int16_t value;
};

// "32766.5" gives 32766 by half-to-even; "32767.5" rounds to 32768 and is out of range;
// "2147483647" fits 32 bits but not 16.
TEST(Int16Conversion, EdgesOfSixteenBits)
{
    const std::vector<Int16Case> cases = {
        {"32767", Ok, 32767},      {"32768", OutOfRange, 0}, {"-32768", Ok, -32768}, {"-32769", OutOfRange, 0},
        {"32766.5", Ok, 32766},    {"32767.5", OutOfRange, 0}, {"3", Ok, 3},         {"-1", Ok, -1},
        {"2147483647", OutOfRange, 0}, {"x", NotNumeric, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = convertToInt16(c.text);
        EXPECT_EQ(r.status, c.status);
        if (c.status == Ok)
            EXPECT_EQ(toInt16RoundHalfEven(c.text), c.value);
        else
            EXPECT_EQ(toInt16RoundHalfEven(c.text), std::nullopt);
    }
}

// The rounded flag is set only when a nonzero fraction was dropped: "12.000" and "1.5e1" (15) are
// exact, while "15e-1" (1.5) is not.
TEST(NumericConversion, ReportsWhetherAFractionWasRoundedAway)
{
    EXPECT_FALSE(convertToInt32("12").rounded);
    EXPECT_FALSE(convertToInt32("12.000").rounded);
    EXPECT_FALSE(convertToInt32("1.5e1").rounded);
    EXPECT_TRUE(convertToInt32("12.25").rounded);
    EXPECT_TRUE(convertToInt32("0.001").rounded);
    EXPECT_TRUE(convertToInt32("15e-1").rounded);
}

// Very long texts must still give an answer. A hundred thousand nines are out of range, a long run
// of fraction zeros gives 0, and leading zeros do not push "42" out of range.
TEST(NumericConversion, LongInputIsNotACrash)
{
    EXPECT_EQ(convertToInt32(std::string(100000, '9')).status, OutOfRange);
    EXPECT_EQ(convertToInt32("0." + std::string(100000, '0') + "1").value, 0);
    EXPECT_EQ(convertToInt32(std::string(100000, '0') + "42").value, 42);
}

} // namespace
