// The evaluator front: which evaluator each game asks and how it adjusts
// the answer, the sorting side effect, and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "eval/hand_evaluator.h"
#include "support/test_hands.h"

namespace {

// expected is the category name, where an empty string means the hand does not win in that game.
struct FrontCase {
    int32_t game;
    const char* hand;
    std::string_view expected;
};

class HandEvaluatorTest : public testing::TestWithParam<FrontCase> {};

TEST_P(HandEvaluatorTest, AnswersForTheSelectedGame)
{
    const FrontCase& c = GetParam();
    // The state is passed by reference; the front reads the game from it.
    GameState state = stateFor(c.game);
    cHandEvaluator front(state);
    // Required before any evaluation: BadHandsAreErrorsNotCategories shows evaluateHand throwing
    // std::logic_error without it.
    front.HE_Initialize();
    // evaluateHand sorts the hand it is given, so the copy is taken first and evaluateCategory
    // sees the same cards in the same order.
    Hand5 hand = handOf(state, c.hand), copy = hand;
    EXPECT_EQ(front.evaluateHand(hand.data()), c.expected) << c.game << ": " << c.hand;
    // categoryText must turn the category into the same name evaluateHand returns.
    EXPECT_EQ(categoryText(front.evaluateCategory(copy.data())), c.expected);
}

// The same cards get different answers by game: four aces is "Four of a Kind" in 333 but "Four
// Aces" in 334 and 335, and a pair of tens pays only in 339.
INSTANTIATE_TEST_SUITE_P(
    Games, HandEvaluatorTest,
    testing::Values(
        // the bonus games split a four of a kind
        FrontCase{333, "1s 1h 13s 1d 1c", "Four of a Kind"}, FrontCase{334, "1s 1h 13s 1d 1c", "Four Aces"},
        FrontCase{335, "13s 1s 1h 1d 1c", "Four Aces"}, FrontCase{334, "5s 5h 5d 1s 5c", "Four of a Kind - 5 to K"},
        FrontCase{334, "3s 3h 3d 3c 13s", "Four of a Kind - 2,3,4"},
        FrontCase{335, "2s 2h 7d 2d 2c", "Four of a Kind - 2,3,4"},
        FrontCase{335, "13s 13h 13d 13c 2s", "Four of a Kind - 5 to K"},
        FrontCase{334, "5s 5h 5d 1s 1c", "Full House"},
        // kings or better only in Joker Poker
        FrontCase{336, "15j 13s 3h 6d 9c", "Kings or Better"}, FrontCase{337, "15j 13s 3h 6d 9c", ""},
        FrontCase{336, "13s 13h 3h 6d 9c", "Kings or Better"}, FrontCase{337, "13s 13h 3h 6d 9c", ""},
        FrontCase{337, "16j 15j 3h 6d 9c", "Three of a Kind"},
        // no two pair or kings or better in the deuces games
        FrontCase{333, "1s 1h 5d 5c 9c", "Two Pair"}, FrontCase{338, "1s 1h 5d 5c 9c", ""},
        FrontCase{340, "1s 1h 5d 5c 9c", ""}, FrontCase{336, "1s 1h 5d 5c 9c", "Two Pair"},
        FrontCase{337, "1s 1h 5d 5c 9c", "Two Pair"}, FrontCase{338, "2s 13s 3h 6d 9c", ""},
        FrontCase{340, "15j 13s 3h 6d 9c", ""}, FrontCase{338, "2s 13s 13h 6d 9c", "Three of a Kind"},
        FrontCase{338, "2s 2h 2d 2c 9c", "Four Deuces"}, FrontCase{340, "2s 2h 2d 2c 15j", "Five Wild"},
        // deuces are natural outside the deuces games
        FrontCase{333, "2s 2h 2d 2c 9c", "Four of a Kind"}, FrontCase{336, "2s 2h 3d 4c 9c", ""},
        // the lowest paying pair
        FrontCase{339, "10s 10h 3d 4c 9c", "Tens or Better"}, FrontCase{333, "10s 10h 3d 4c 9c", ""},
        FrontCase{339, "1s 1h 3d 4c 9c", "Tens or Better"}, FrontCase{333, "11s 11h 3d 4c 9c", "Jacks or Better"},
        FrontCase{334, "11s 11h 3d 4c 9c", "Jacks or Better"},
        // royal flush names
        FrontCase{333, "1s 13s 12s 11s 10s", "Royal Flush"}, FrontCase{339, "1s 13s 12s 11s 10s", "Royal Flush"},
        FrontCase{335, "1s 13s 12s 11s 10s", "Royal Flush"},
        FrontCase{336, "1s 13s 12s 11s 10s", "Natural Royal Flush"},
        FrontCase{338, "1s 13s 12s 11s 10s", "Natural Royal Flush"},
        FrontCase{340, "1s 13s 12s 11s 10s", "Natural Royal Flush"},
        FrontCase{338, "2s 13s 12s 11s 10s", "Wild Royal Flush"}));

TEST(HandEvaluator, SortsEntriesZeroToFourUnderEveryGame)
{
    for (int32_t game = 333; game <= 340; ++game) {
        GameState state = stateFor(game);
        cHandEvaluator front(state);
        front.HE_Initialize();
        // Eleven slots with -1 in some: only entries 0 to 4 are sorted, and entries 5 to 10 keep
        // their values and their -1s.
        int16_t hand[11] = {51, 7, 30, 2, 44, -1, 9, -1, 3, -1, 17};
        front.evaluateHand(hand);
        const int16_t expected[11] = {2, 7, 30, 44, 51, -1, 9, -1, 3, -1, 17};
        EXPECT_TRUE(std::equal(hand, hand + 11, expected)) << game;
    }
}

TEST(HandEvaluator, NoGameMeansNoWinAndAnUntouchedHand)
{
    // No game is selected for 0, 332, 341 or -1, so there is no win and the hand is not sorted: 44
    // stays first and 7 stays last.
    for (int32_t game : {0, 332, 341, -1}) {
        GameState state;
        state.currentGame = game;
        state.lastCardIndex = 53;
        cHandEvaluator front(state);
        front.HE_Initialize();
        int16_t hand[5] = {44, 10, 9, 8, 7}; // a royal flush
        EXPECT_EQ(front.evaluateHand(hand), "") << game;
        EXPECT_EQ(hand[0], 44);
        EXPECT_EQ(hand[4], 7);
    }
}

TEST(HandEvaluator, FollowsTheSelectedGameAtEveryCall)
{
    // The game is read from the state at each call, so switching it after construction changes the
    // next answer without a new front.
    GameState state = stateFor(DEUCES_WILD);
    cHandEvaluator front(state);
    front.HE_Initialize();
    Hand5 hand = handOf(state, "2s 2h 2d 2c 9c");
    EXPECT_EQ(front.evaluateHand(hand.data()), "Four Deuces");
    // Four deuces are wild in Deuces Wild but count as natural deuces in Bonus Poker.
    ASSERT_TRUE(state.selectGame(BONUS_POKER));
    EXPECT_EQ(front.evaluateHand(hand.data()), "Four of a Kind - 2,3,4");
}

TEST(HandEvaluator, BadHandsAreErrorsNotCategories)
{
    GameState state = stateFor(JOKER_POKER);
    cHandEvaluator front(state);
    int16_t hand[5] = {1, 2, 3, 4, 5};
    EXPECT_THROW(front.evaluateHand(hand), std::logic_error); // before HE_Initialize
    front.HE_Initialize();
    for (int32_t game = 333; game <= 340; ++game) {
        ASSERT_TRUE(state.selectGame(game));
        // 54 is past every card position; the call throws before sorting, so bad[0] is still 9.
        int16_t bad[5] = {9, 54, 3, 2, 1};
        EXPECT_THROW(front.evaluateHand(bad), std::out_of_range) << game;
        EXPECT_EQ(bad[0], 9) << "a failed call must leave the hand as it was";
        // -1 is refused the same way as a value that is too large.
        int16_t negative[5] = {9, 8, 3, 2, -1};
        EXPECT_THROW(front.evaluateHand(negative), std::out_of_range) << game;
    }
}

} // namespace
