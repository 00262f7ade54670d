// cHE_WildPoker: deuces (value 16 while a deuces game is selected) and the
// joker are wild. Hands are written with the wild cards first and unsorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "eval/wild_poker.h"
#include "support/test_hands.h"

namespace {

struct WildCase {
    int32_t game;
    const char* hand;
    std::string_view expected; // the evaluator's own answer, before the front
};

constexpr int32_t DW = DEUCES_WILD;
constexpr int32_t DJ = DEUCES_AND_JOKER;

const WildCase kCases[] = {
    // five and four wild cards
    {DJ, "2s 2h 2d 2c 15j", "Five Wild"},
    {DW, "2s 2h 2d 2c 7s", "Four Deuces"},
    {DW, "2s 2h 2d 2c 1s", "Four Deuces"},
    {DJ, "2s 15j 2h 2d 2c", "Five Wild"},
    {DJ, "2s 2h 2d 15j 13s", "Wild Royal Flush"},
    {DJ, "2s 2h 2d 15j 1s", "Wild Royal Flush"},
    {DJ, "2s 2h 2d 15j 10s", "Wild Royal Flush"},
    {DJ, "2s 2h 2d 15j 7s", "Five of a Kind"},
    {DJ, "2s 2h 2d 15j 9s", "Five of a Kind"},
    // three wild cards
    {DW, "2s 2h 2d 13s 1s", "Wild Royal Flush"},
    {DW, "2s 2h 2d 10s 11s", "Wild Royal Flush"},
    {DW, "2s 2h 2d 9s 10s", "Straight Flush"},
    {DW, "2s 2h 2d 7s 7h", "Five of a Kind"},
    {DW, "2s 2h 2d 1s 5s", "Straight Flush"},
    {DW, "2s 2h 2d 1s 9s", "Four of a Kind"},
    {DW, "2s 2h 2d 5s 9s", "Straight Flush"},
    {DW, "2s 2h 2d 4s 9s", "Four of a Kind"},
    {DW, "2s 2h 2d 13s 12h", "Four of a Kind"},
    {DW, "2s 2h 2d 1s 6s", "Four of a Kind"},
    {DJ, "15j 2h 2d 10s 13s", "Wild Royal Flush"},
    // two wild cards
    {DW, "2s 2h 10s 11s 13s", "Wild Royal Flush"},
    {DW, "2s 2h 7s 7h 7d", "Five of a Kind"},
    {DW, "2s 2h 7s 7h 13s", "Four of a Kind"},
    {DW, "2s 2h 5s 7s 9s", "Straight Flush"},
    {DW, "2s 2h 5s 7h 9s", "Straight"},
    {DW, "2s 2h 5s 7s 10s", "Flush"},
    {DW, "2s 2h 3h 8s 13h", "Three of a Kind"},
    {DJ, "15j 2h 1s 12s 13s", "Wild Royal Flush"},
    // one wild card
    {DW, "2s 13s 12s 11s 10s", "Wild Royal Flush"},
    {DW, "2s 13s 13h 7d 4c", "Three of a Kind"},
    {DW, "2s 13s 13h 7d 7c", "Full House"},
    {DW, "2s 7s 7h 7d 13c", "Four of a Kind"},
    {DW, "2s 7s 7h 7d 7c", "Five of a Kind"},
    {DW, "2s 9s 10s 11s 13s", "Straight Flush"},
    {DW, "2s 3h 4h 5h 7h", "Straight Flush"},
    {DW, "2s 3h 5h 8h 11h", "Flush"},
    {DW, "2s 1h 3d 4c 5h", "Straight"},
    {DW, "2s 13s 3h 6d 9c", "Kings or Better"},
    {DW, "2s 12s 3h 6d 9c", ""},
    {DJ, "15j 13s 3h 6d 9c", "Kings or Better"},
    // no wild card
    {DW, "1s 13s 12s 11s 10s", "Natural Royal Flush"},
    {DW, "1s 1h 5d 5c 9c", "Two Pair"},
    {DW, "13s 13h 5d 4c 9c", "Kings or Better"},
    {DW, "9s 3h 5d 4c 7c", ""},
};

class WildPokerTest : public testing::TestWithParam<WildCase> {};

TEST_P(WildPokerTest, NamesTheHand)
{
    const WildCase& c = GetParam();
    GameState state = stateFor(c.game);
    cHE_WildPoker evaluator(state.deck);
    Hand5 hand = handOf(state, c.hand);
    EXPECT_EQ(evaluator.evaluateHand(hand.data()), c.expected) << c.hand;
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end())) << c.hand;
}

INSTANTIATE_TEST_SUITE_P(EdgeHands, WildPokerTest, testing::ValuesIn(kCases));

// The tests go by card values: a deuce still carrying 2 (deuces natural, as
// in a game without wild deuces) is a natural card.
TEST(WildPoker, ANaturalDeuceIsNotWild)
{
    GameState state = stateFor(JACKS_OR_BETTER);
    cHE_WildPoker evaluator(state.deck);
    struct Case {
        const char* hand;
        std::string_view expected;
    } const cases[] = {
        {"2s 2h 2d 2c 7s", "Four of a Kind"},
        {"2s 2h 7d 7c 13s", "Two Pair"},
        {"2s 3h 4d 5c 1s", "Straight"},
    };
    for (const Case& c : cases) {
        Hand5 hand = handOf(state, c.hand);
        EXPECT_EQ(evaluator.evaluateHand(hand.data()), c.expected) << c.hand;
    }
}

} // namespace
