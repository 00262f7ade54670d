// cHE_JacksOrBetter and cHE_TensOrBetter: the natural-card categories, the
// lowest paying pair of each, and the flavour of a four of a kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "eval/jacks_or_better.h"
#include "eval/tens_or_better.h"
#include "support/test_hands.h"

namespace {

// An empty answer means the hand does not win.
struct NaturalCase {
    const char* hand;
    std::string_view jacks; // answer of cHE_JacksOrBetter
    std::string_view tens;  // answer of cHE_TensOrBetter
};

// The rows cover ace-low and ace-high straights, the ace not wrapping around (Q-K-A-2-3), the pair
// that splits the two evaluators (tens), and pairs, trips and quads with their extra cards in
// different places.
const NaturalCase kCases[] = {
    {"5s 1h 2d 3c 4s", "Straight", "Straight"},                 // ace low
    {"5s 4s 3s 2s 1s", "Straight Flush", "Straight Flush"},     // ace low, suited: no royal
    {"13s 1h 10d 12c 11s", "Straight", "Straight"},             // ace high
    {"13s 1s 10s 12s 11s", "Royal Flush", "Royal Flush"},
    {"9h 13h 10h 12h 11h", "Straight Flush", "Straight Flush"},
    {"3s 2h 1d 13c 12s", "", ""},                               // no run through the ace
    {"1s 4d 1h 7c 9s", "Jacks or Better", "Tens or Better"},    // pair of aces
    {"13s 4d 13h 7c 9s", "Jacks or Better", "Tens or Better"},
    {"11s 4d 11h 7c 9s", "Jacks or Better", "Tens or Better"},
    {"10s 4d 10h 7c 2s", "", "Tens or Better"},
    {"9s 4d 9h 7c 2s", "", ""},
    {"5s 4d 5h 7c 13s", "", ""},
    {"13s 2s 2h 13h 2d", "Full House", "Full House"},           // three deuces, two kings
    {"1s 13s 13h 4d 4c", "Two Pair", "Two Pair"},
    {"3s 3h 4d 4c 5s", "Two Pair", "Two Pair"},
    {"3s 4h 4d 5c 5s", "Two Pair", "Two Pair"},
    {"13h 11h 8h 5h 2h", "Flush", "Flush"},
    {"9s 9h 3s 9d 9c", "Four of a Kind", "Four of a Kind"},
    {"9s 13h 13s 13d 13c", "Four of a Kind", "Four of a Kind"},
    {"9s 9h 9d 13c 3s", "Three of a Kind", "Three of a Kind"},
    {"2s 9h 9d 9c 13s", "Three of a Kind", "Three of a Kind"},
    {"2s 3h 9d 9c 9s", "Three of a Kind", "Three of a Kind"},
    {"1s 1h 1d 13c 13s", "Full House", "Full House"},
    {"2s 3h 4d 5c 7s", "", ""},
};

class NaturalEvaluatorTest : public testing::TestWithParam<NaturalCase> {
protected:
    // Only the Jacks or Better deck is needed to turn the text into card indices.
    GameState state = stateFor(JACKS_OR_BETTER);
};

TEST_P(NaturalEvaluatorTest, NamesTheHand)
{
    const NaturalCase& c = GetParam();
    cHE_JacksOrBetter jacks(state.deck);
    cHE_TensOrBetter tens(state.deck);
    // Each evaluator sorts the hand it gets, so each one gets its own copy.
    Hand5 a = handOf(state, c.hand), b = a;
    EXPECT_EQ(jacks.evaluateHand(a.data()), c.jacks) << c.hand;
    EXPECT_EQ(tens.evaluateHand(b.data()), c.tens) << c.hand;
    // The sort is a required side effect, not just a detail.
    EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
    EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
}

INSTANTIATE_TEST_SUITE_P(EdgeHands, NaturalEvaluatorTest, testing::ValuesIn(kCases));

// next_permutation starting from the sorted order visits each distinct ordering once, up to 5! =
// 120. The copy matters because an evaluation would sort the hand and end the loop early.
TEST(NaturalEvaluator, AnswerDoesNotDependOnTheOrderOfTheCards)
{
    GameState state = stateFor(JACKS_OR_BETTER);
    cHE_JacksOrBetter jacks(state.deck);
    for (const NaturalCase& c : kCases) {
        Hand5 hand = handOf(state, c.hand);
        std::sort(hand.begin(), hand.end());
        do {
            Hand5 copy = hand;
            ASSERT_EQ(jacks.evaluateHand(copy.data()), c.jacks) << c.hand;
        } while (std::next_permutation(hand.begin(), hand.end()));
    }
}

TEST(NaturalEvaluator, RejectsAPositionThatHoldsNoCardAndLeavesTheHand)
{
    GameState state = stateFor(JACKS_OR_BETTER);
    cHE_JacksOrBetter jacks(state.deck);
    // -1 and any value from 54 up throw std::out_of_range. The hand is left as it was: 40 is not
    // sorted away and the bad value stays in its slot.
    for (int16_t bad : {int16_t{-1}, int16_t{54}, int16_t{55}, int16_t{1000}}) {
        int16_t hand[5] = {40, 3, bad, 20, 1};
        EXPECT_THROW(jacks.evaluateHand(hand), std::out_of_range) << bad;
        EXPECT_EQ(hand[0], 40);
        EXPECT_EQ(hand[2], bad);
    }
}

struct FlavorCase {
    const char* hand;
    std::string_view flavor;
};

class FourOfAKindFlavorTest : public testing::TestWithParam<FlavorCase> {};

// Unlike evaluateHand, whatFlavorOfFourOfAKind must not reorder the hand, and it must give the
// same answer for every ordering.
TEST_P(FourOfAKindFlavorTest, SameAnswerInEveryOrder)
{
    const FlavorCase& c = GetParam();
    GameState state = stateFor(BONUS_POKER);
    cHE_JacksOrBetter jacks(state.deck);
    cHE_TensOrBetter tens(state.deck);
    Hand5 hand = handOf(state, c.hand);
    std::sort(hand.begin(), hand.end());
    do {
        const Hand5 before = hand;
        EXPECT_EQ(jacks.whatFlavorOfFourOfAKind(hand.data()), c.flavor) << c.hand;
        EXPECT_EQ(tens.whatFlavorOfFourOfAKind(hand.data()), c.flavor) << c.hand;
        EXPECT_EQ(hand, before); // the flavour leaves the order alone
    } while (std::next_permutation(hand.begin(), hand.end()));
}

// The flavours split four aces, four 2s, 3s or 4s, and four 5s to kings, whatever the fifth card
// is.
INSTANTIATE_TEST_SUITE_P(Flavors, FourOfAKindFlavorTest,
                         testing::Values(FlavorCase{"1s 1h 1d 1c 13s", "Four Aces"},
                                         FlavorCase{"4s 4h 4d 4c 13s", "Four of a Kind - 2,3,4"},
                                         FlavorCase{"3s 3h 3d 3c 1s", "Four of a Kind - 2,3,4"},
                                         FlavorCase{"2s 2h 2d 2c 1s", "Four of a Kind - 2,3,4"},
                                         FlavorCase{"5s 5h 5d 5c 4s", "Four of a Kind - 5 to K"},
                                         FlavorCase{"13s 13h 13d 13c 1s", "Four of a Kind - 5 to K"}));

// Without a four of a kind the call still returns a flavour rather than an empty answer, so its
// result only has meaning once a four of a kind is known.
TEST(FourOfAKindFlavor, NoFourOfAKindMeansNothingButIsAnswered)
{
    GameState state = stateFor(BONUS_POKER);
    cHE_JacksOrBetter jacks(state.deck);
    Hand5 hand = handOf(state, "3s 7h 9d 11c 13s"); // q stays 0
    EXPECT_EQ(jacks.whatFlavorOfFourOfAKind(hand.data()), "Four of a Kind - 2,3,4");
}

} // namespace
