// The verdict on a hold: best or not, its place and what it cost.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/hold_analysis.h"
#include "analysis/hold_verdict.h"
#include "cards/game_state.h"

namespace {

using analysis::HoldRanking;
using analysis::HoldValue;

HoldValue hold(uint8_t mask, int64_t paySum, int64_t draws)
{
    HoldValue v;
    v.mask = mask;
    v.held = static_cast<int8_t>(__builtin_popcount(mask));
    v.paySum = paySum;
    v.draws = draws;
    return v;
}

// Two holds expected to pay exactly 2 per credit, then the rest at 1.
HoldRanking tiedRanking()
{
    HoldRanking r;
    r[0] = hold(0b00011, 2162, 1081); // 2.0
    r[1] = hold(0b00101, 2, 1);       // 2.0: tied with the best
    for (unsigned i = 2, mask = 0; i < 32; ++mask) {
        if (mask == 0b00011 || mask == 0b00101)
            continue;
        r[i++] = hold(static_cast<uint8_t>(mask), 16215, 16215);
    }
    return r;
}

TEST(HoldVerdict, TiesWithTheBestAreBestHolds)
{
    const HoldRanking r = tiedRanking();
    struct Case {
        uint8_t mask;
        bool best;
        int rank;
    };
    const Case cases[] = {{0b00011, true, 1}, {0b00101, true, 2}, {0b00000, false, 3}, {0b11111, false, 32}};
    for (const Case& c : cases) {
        const analysis::HoldVerdict v = analysis::judgeHold(r, c.mask);
        EXPECT_EQ(v.isBest, c.best) << int(c.mask);
        EXPECT_EQ(v.rank, c.rank) << int(c.mask);
        EXPECT_EQ(v.chosen.mask, c.mask);
        EXPECT_EQ(v.best.mask, 0b00011);
        EXPECT_DOUBLE_EQ(v.cost(), c.best ? 0.0 : (2.0 - 1.0) * 250);
    }
    // Only the five positions count.
    EXPECT_EQ(analysis::judgeHold(r, 0b11100011).chosen.mask, 0b00011);
}

TEST(HoldVerdict, EveryHoldOfARealDealCostsItsDistanceFromTheBest)
{
    GameState state;
    ASSERT_TRUE(state.selectGame(JACKS_OR_BETTER));
    std::array<int16_t, 5> dealt{};
    std::istringstream words("13s 13h 12s 11s 4d"); // a pair of kings beside three to a royal
    for (int16_t& c : dealt) {
        std::string word;
        words >> word;
        c = *parseCard(state, word);
    }
    const HoldRanking ranking = analysis::rankHolds(state, dealt);
    for (int i = 0; i < 32; ++i) {
        const analysis::HoldVerdict v = analysis::judgeHold(ranking, ranking[i].mask);
        EXPECT_EQ(v.rank, i + 1);
        EXPECT_EQ(v.isBest, i == 0 || v.chosen.perCredit() == ranking[0].perCredit()) << i;
        EXPECT_NEAR(v.cost(), ranking[0].perPlay() - ranking[i].perPlay(), 1e-9) << i;
        EXPECT_GE(v.cost(), 0.0);
    }
    EXPECT_EQ(ranking[0].maskText(), "HH---"); // the kings
}

} // namespace
