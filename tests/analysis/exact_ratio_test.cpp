/*
 * Checks the exact fraction type through its text and number forms. A parameterised suite compares
 * decimal and percent text at several digit counts, where the last shown digit rounds half up.
 * Plain tests cover reduction to lowest terms, equality of equal fractions, refusal of a zero
 * denominator and numbers wider than 64 bits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "analysis/exact_ratio.h"

using analysis::ExactRatio;

struct TextCase {
    uint64_t numerator, denominator;
    int decimals;
    const char* decimal;
    const char* percent;
};

class ExactRatioText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExactRatioText, RoundsHalfUpAtTheLastShownDigit)
{
    const TextCase& c = GetParam();
    const ExactRatio r(c.numerator, c.denominator);
    EXPECT_EQ(r.decimalText(c.decimals), c.decimal);
    EXPECT_EQ(r.percentText(c.decimals), c.percent);
}

// 1/8 = 0.125 rounds half up to 0.13 at two digits, while its percent, 12.5, fits exactly and
// shows as 12.50%. 99995/100000 rounds at four digits to 1.0000, carrying into the units.
INSTANTIATE_TEST_SUITE_P(Cases, ExactRatioText,
                         ::testing::Values(TextCase{1, 3, 4, "0.3333", "33.3333%"},
                                           TextCase{2, 3, 4, "0.6667", "66.6667%"},
                                           TextCase{1, 8, 2, "0.13", "12.50%"},              // exactly half: up
                                           TextCase{99995, 100000, 4, "1.0000", "99.9950%"}, // the carry runs through the point
                                           TextCase{999999, 1000000, 4, "1.0000", "99.9999%"},
                                           TextCase{5, 1, 0, "5", "500%"},
                                           TextCase{0, 7, 3, "0.000", "0.000%"},
                                           TextCase{1653526326983, 1661102543100, 4, "0.9954", "99.5439%"}));

TEST(ExactRatio, KeepsLowestTermsAndRefusesAZeroDenominator)
{
    EXPECT_EQ(ExactRatio(6, 4).fractionText(), "3/2");
    EXPECT_EQ(ExactRatio(0, 9).fractionText(), "0/1");
    EXPECT_EQ(ExactRatio(6, 4), ExactRatio(3, 2));
    EXPECT_DOUBLE_EQ(ExactRatio(1, 4).value(), 0.25);
    EXPECT_THROW(ExactRatio(1, 0), std::invalid_argument);
}

TEST(ExactRatio, HandlesNumbersBeyondSixtyFourBits)
{
    // 2^100 needs more than 64 bits. (2^100+1)/2^100 differs from 1 by about 8e-31, so six digits
    // show 1.000000.
    const ExactRatio::Integer big = static_cast<ExactRatio::Integer>(1) << 100;
    const ExactRatio r(big + 1, big);
    EXPECT_EQ(r.decimalText(6), "1.000000");
    EXPECT_EQ(analysis::integerText(big), "1267650600228229401496703205376");
}
