// cHE_JokerPoker: hands with no, one or two jokers. Hands are written with
// the wild cards first and unsorted; the evaluator sorts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "eval/joker_poker.h"
#include "support/test_hands.h"

namespace {

struct JokerCase {
    const char* hand; // "15j" may stand for either joker
    std::string_view expected;
};

const JokerCase kCases[] = {
    // one joker
    {"15j 1s 13s 12s 11s", "Wild Royal Flush"},
    {"15j 10s 11s 12s 13s", "Wild Royal Flush"}, // the joker is the ace
    {"15j 1s 10s 12s 13s", "Wild Royal Flush"},
    {"15j 9s 10s 11s 13s", "Straight Flush"},
    {"15j 1s 2s 3s 5s", "Straight Flush"},
    {"15j 1s 2s 3s 4s", "Straight Flush"},
    {"15j 7s 7h 7d 7c", "Five of a Kind"},
    {"15j 7s 7h 7d 13s", "Four of a Kind"},
    {"15j 7s 7h 13s 13h", "Full House"},
    {"15j 2h 5h 9h 11h", "Flush"},
    {"15j 1s 13h 12s 10h", "Straight"},
    {"15j 1s 2h 4s 5h", "Straight"},
    {"15j 11s 1h 12d 13c", "Straight"}, // ace high, no gap
    {"15j 1s 2h 3s 6h", "Kings or Better"}, // no straight: the ace pairs
    {"15j 7s 7h 2s 9h", "Three of a Kind"},
    {"15j 1s 1h 5d 9c", "Three of a Kind"},
    {"15j 13s 2h 5s 9h", "Kings or Better"},
    {"15j 1s 3h 6s 9h", "Kings or Better"},
    {"15j 12s 2h 5s 9h", ""},
    {"15j 12s 1h 3s 2h", "Kings or Better"}, // no run through the ace: Q-A-2-3
    {"15j 12s 13h 2s 3h", "Kings or Better"}, // nor Q-K-2-3
    // two jokers
    {"15j 16j 12s 13s 1s", "Wild Royal Flush"},
    {"16j 15j 10s 11s 13s", "Wild Royal Flush"},
    {"15j 16j 7s 7h 7d", "Five of a Kind"},
    {"15j 16j 7s 7h 13s", "Four of a Kind"},
    {"15j 16j 5s 7s 9s", "Straight Flush"},
    {"15j 16j 5s 7h 9s", "Straight"},
    {"15j 16j 5s 7s 10s", "Flush"},
    {"15j 16j 1s 12h 13d", "Straight"},
    {"15j 16j 1s 10h 12d", "Straight"},
    {"15j 16j 1s 2h 5d", "Straight"},
    {"15j 16j 1s 2s 5s", "Straight Flush"},
    {"15j 16j 2h 8s 13h", "Three of a Kind"},
    {"15j 16j 2h 7s 13h", "Three of a Kind"},
    // no joker
    {"13s 2h 13h 5d 9c", "Kings or Better"},
    {"1s 2h 1h 5d 9c", "Kings or Better"},
    {"12s 2h 12h 5d 9c", ""},
    {"13s 1s 10s 12s 11s", "Natural Royal Flush"},
    {"9s 13s 10s 12s 11s", "Straight Flush"},
    {"1s 1h 5d 5c 9c", "Two Pair"},
    {"5s 5h 5d 9c 9s", "Full House"},
};

class JokerPokerTest : public testing::TestWithParam<JokerCase> {
protected:
    GameState state = stateFor(DOUBLE_JOKER_POKER); // both jokers in play
    cHE_JokerPoker evaluator{state.deck};

    void expectAnswer(const std::string& text, std::string_view expected)
    {
        Hand5 hand = handOf(state, text);
        EXPECT_EQ(evaluator.evaluateHand(hand.data()), expected) << text;
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end())) << text;
    }
};

TEST_P(JokerPokerTest, NamesTheHandWithEitherJoker)
{
    const JokerCase& c = GetParam();
    const std::string text = c.hand;
    expectAnswer(text, c.expected);
    if (text.find("16j") == std::string::npos && text.find("15j") != std::string::npos)
        expectAnswer("16j" + text.substr(3), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EdgeHands, JokerPokerTest, testing::ValuesIn(kCases));

} // namespace
