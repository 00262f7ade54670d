// The warning before a costly draw: which holds it stops, at each threshold.
#include <gtest/gtest.h>

#include "analysis/mistake_warning.h"
#include "cards/games.h"
#include "support/test_hands.h"

namespace {

using analysis::WarnThreshold;

// Derives held from the mask's set bits, so the fields agree with each other.
analysis::HoldValue hold(uint8_t mask, int64_t paySum, int64_t draws)
{
    analysis::HoldValue v;
    v.mask = mask;
    v.held = static_cast<int8_t>(__builtin_popcount(mask));
    v.paySum = paySum;
    v.draws = draws;
    return v;
}

// Per play (250 credits): the best 500, a tie with it, then holds that cost
// 0.5, exactly 1, 1.25, exactly 10, 10.5 and 250 credits.
analysis::HoldRanking made()
{
    analysis::HoldRanking r;
    // Expectations per credit. At 250 credits a play, 2.0 gives 500 and 1.996 gives 499, a cost of
    // exactly 1. Holds 8 to 31 all sit at 0.5.
    const double perCredit[] = {2.0, 2.0, 1.998, 1.996, 1.995, 1.96, 1.958, 1.0};
    // perCredit as an exact fraction over 1000 draws.
    for (unsigned i = 0; i < 32; ++i) {
        const double pc = i < 8 ? perCredit[i] : 0.5;
        // Adding 0.5 before truncating rounds to the nearest whole pay sum, so 1.998 becomes 1998
        // even though the double is not exact.
        r[i] = hold(static_cast<uint8_t>(i), static_cast<int64_t>(pc * 1000 + 0.5), 1000);
    }
    return r;
}

TEST(MistakeWarning, StopsOnlyHoldsCostingMoreThanTheThreshold)
{
    const analysis::HoldRanking r = made();
    struct Case {
        uint8_t mask;
        double cost; // over the fifty hands
        bool any, moreThanOne, moreThanTen;
    };
    // Each cost is (2.0 - perCredit) * 250; for mask 6, (2.0 - 1.958) * 250 = 10.5.
    const Case cases[] = {
        {0, 0.0, false, false, false},   // the best
        {1, 0.0, false, false, false},   // tied with it
        {2, 0.5, true, false, false},
        {3, 1.0, true, false, false},    // exactly 1: not more than 1
        {4, 1.25, true, true, false},
        {5, 10.0, true, true, false},    // exactly 10
        {6, 10.5, true, true, true},
        {7, 250.0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mask));
        const std::pair<WarnThreshold, bool> expected[] = {
            {WarnThreshold::AnyCost, c.any},
            {WarnThreshold::MoreThanOne, c.moreThanOne},
            {WarnThreshold::MoreThanTen, c.moreThanTen},
        };
        for (const auto& [threshold, warned] : expected) {
            // A verdict appears only when the chosen hold costs strictly more than the threshold.
            // It pairs that hold with the top-ranked one, mask 0.
            const auto verdict = analysis::costlyHold(r, c.mask, threshold);
            ASSERT_EQ(verdict.has_value(), warned) << analysis::thresholdText(threshold);
            if (verdict) {
                EXPECT_EQ(verdict->chosen.mask, c.mask);
                EXPECT_EQ(verdict->best.mask, 0);
                EXPECT_NEAR(verdict->cost(), c.cost, 1e-9);
            }
        }
    }
}

TEST(MistakeWarning, ThresholdTextReadsBackAndNothingElseReads)
{
    for (WarnThreshold t : {WarnThreshold::AnyCost, WarnThreshold::MoreThanOne, WarnThreshold::MoreThanTen})
        EXPECT_EQ(analysis::thresholdFromText(analysis::thresholdText(t)), t);
    EXPECT_EQ(analysis::thresholdCredits(WarnThreshold::AnyCost), 0.0);
    EXPECT_EQ(analysis::thresholdCredits(WarnThreshold::MoreThanOne), 1.0);
    EXPECT_EQ(analysis::thresholdCredits(WarnThreshold::MoreThanTen), 10.0);
    // Parsing is exact: empty text, other words, padded text and numbers that are not a
    // threshold's own text are all refused.
    for (const char* bad : {"", "Any", "0", "1.0", " 1", "100", "10x"})
        EXPECT_FALSE(analysis::thresholdFromText(bad)) << bad;
}

TEST(MistakeWarning, ARealDealWarnsForThrowingAwayAPatYetNeverForItsBestHold)
{
    const GameState state = stateFor(JACKS_OR_BETTER);
    // A dealt flush: holding all five is best by far.
    const Hand5 flush = handOf(state, "2h 7h 9h 11h 13h");
    const analysis::HoldRanking r = analysis::rankHolds(state, flush);
    EXPECT_EQ(r[0].mask, 0b11111);
    EXPECT_FALSE(analysis::costlyHold(r, 0b11111, WarnThreshold::AnyCost));
    // Throwing away all five cards of a dealt flush costs over 1000 credits per play, past every
    // threshold.
    const auto drawFive = analysis::costlyHold(r, 0, WarnThreshold::MoreThanTen);
    ASSERT_TRUE(drawFive);
    EXPECT_GT(drawFive->cost(), 1000.0);
}

} // namespace
