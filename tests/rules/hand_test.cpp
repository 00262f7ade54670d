// The eleven-slot hand container.
#include <gtest/gtest.h>

#include "cards/hand.h"

namespace {

// A new cHand holds 0 in all 11 slots until reset() sets each one to -1.
TEST(Hand, NewHandHoldsZeroUntilReset)
{
    cHand hand;
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(hand.getCard(i), 0);
    hand.reset();
    HandArray out;
    // out is filled with 7 first, so the check proves that getHand overwrites all 11 entries.
    out.fill(7);
    hand.getHand(out);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(hand.getCard(i), -1);
        EXPECT_EQ(out[i], -1);
    }
}

TEST(Hand, SetHandGetHandRoundTrip)
{
    cHand hand;
    // All 11 slots come back unchanged, including the -1 gaps and index 53.
    const HandArray in{5, 6, 7, 8, 9, -1, 30, -1, 0, 53, 12};
    hand.setHand(in);
    HandArray out{};
    hand.getHand(out);
    EXPECT_EQ(out, in);
}

TEST(Hand, SetCardChangesOneSlotOnly)
{
    cHand hand;
    hand.reset();
    hand.setCard(5, 30);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(hand.getCard(i), i == 5 ? 30 : -1) << i;
}

} // namespace
