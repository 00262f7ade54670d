#include <gtest/gtest.h>

#include <iostream>
#include <numeric>

#include "analysis/game_return.h"
#include "cards/games.h"

namespace {

using analysis::ExactRatio;
using Integer = ExactRatio::Integer;

Integer gcd(Integer a, Integer b)
{
    while (b) {
        const Integer r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Sum of weight(i) * ratio(i) over the rows, exactly.
template <class Weight>
ExactRatio rowSum(const analysis::GameReturn& r, Weight weight)
{
    Integer common = 1;
    for (const auto& row : r.rows)
        common = common / gcd(common, row.probability.denominator()) * row.probability.denominator();
    Integer sum = 0;
    for (const auto& row : r.rows)
        sum += static_cast<Integer>(weight(row)) * row.probability.numerator() * (common / row.probability.denominator());
    return ExactRatio(sum, common);
}

struct ReturnCase {
    int32_t game;
    const char* percent;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.game; }

class PerfectPlay : public ::testing::TestWithParam<ReturnCase> {};

// The figures of the four games whose tables are the classic full-pay ones
// (Jacks or Better 9/6 99.5439%, Bonus Poker 8/5 99.1660%, Double Bonus
// 10/7 100.1725%, Deuces Wild 100.7620%) are the published ones; the others
// keep the analysis from drifting.
TEST_P(PerfectPlay, ReturnAndItsRowsAgree)
{
    const analysis::GameReturn r = analysis::computeReturn(analysis::gameTables(GetParam().game), 2);
    EXPECT_EQ(r.gameId, GetParam().game);
    EXPECT_EQ(r.value.percentText(4), GetParam().percent);
    // The rows cover every outcome, and their pays make up the return.
    EXPECT_EQ(rowSum(r, [](const auto&) { return 1; }), ExactRatio(1, 1));
    EXPECT_EQ(rowSum(r, [](const auto& row) { return row.perCredit; }), r.value);
    EXPECT_EQ(r.rows.back().category, Category::None);
    EXPECT_EQ(r.rows.size(), payTable(GetParam().game).size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Games, PerfectPlay,
                         ::testing::Values(ReturnCase{JACKS_OR_BETTER, "99.5439%"}, ReturnCase{BONUS_POKER, "99.1660%"},
                                           ReturnCase{DOUBLE_BONUS_POKER, "100.1725%"},
                                           ReturnCase{JOKER_POKER, "101.0001%"},
                                           ReturnCase{DOUBLE_JOKER_POKER, "99.9704%"},
                                           ReturnCase{DEUCES_WILD, "100.7620%"}, ReturnCase{TENS_OR_BETTER, "96.8107%"},
                                           ReturnCase{DEUCES_AND_JOKER, "99.0675%"}));

TEST(PerfectPlay, JacksOrBetterExactly)
{
    const analysis::GameReturn r = analysis::computeReturn(analysis::gameTables(JACKS_OR_BETTER), 1);
    std::cout << "Jacks or Better: " << r.value.percentText(10) << " = " << r.value.fractionText() << '\n';
    EXPECT_EQ(r.value, ExactRatio(1653526326983, 1661102543100));
    EXPECT_EQ(r.value.percentText(6), "99.543904%");
    EXPECT_EQ(r.dealClasses, 134459);
    // A royal flush after the draw: about one play in 40,391.
    EXPECT_EQ(r.rows.front().category, Category::RoyalFlush);
    EXPECT_EQ(r.rows.front().probability.decimalText(10), "0.0000247583");
}

TEST(PerfectPlay, BackgroundResultIsComputedOnceAndShared)
{
    auto first = analysis::perfectPlayReturn(JACKS_OR_BETTER);
    auto second = analysis::perfectPlayReturn(JACKS_OR_BETTER);
    EXPECT_EQ(first.get().value.percentText(4), "99.5439%");
    EXPECT_EQ(&first.get(), &second.get());
    EXPECT_THROW(analysis::perfectPlayReturn(0), std::invalid_argument);
}

} // namespace
