// Hands written as text: five cards of the selected game's deck.
#include <gtest/gtest.h>

#include <string>

#include "cards/hand_text.h"
#include "support/test_hands.h"

namespace {

TEST(HandText, ReadsIndicesAndCodesWithAnySeparators)
{
    // The Deuces and Joker deck is used because it has both a wild deuce and a joker.
    GameState state = stateFor(DEUCES_AND_JOKER);
    // Cards may be text codes such as "1s" or deck indices. Spaces, commas, tabs and a trailing \r
    // all separate them, so "1s 13s 12s 11s 10s" and "44 10 9 8 7" give the same indices.
    struct Case {
        const char* line;
        Hand5 cards;
    } const cases[] = {
        {"1s 13s 12s 11s 10s", {44, 10, 9, 8, 7}},
        {"  1s,13s\t12s , 11s 10s\r", {44, 10, 9, 8, 7}},
        {"44 10 9 8 7", {44, 10, 9, 8, 7}},
        {"2s 16h 15j 2d 3s", {48, 49, 52, 50, 0}}, // a wild deuce by either value
    };
    for (const Case& c : cases) {
        const ParsedHand parsed = parseHandLine(state, c.line);
        ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.cards, c.cards) << c.line;
    }
}

// Each error message names the problem. In Jacks or Better the deck runs from 0 to 51, so 15j and
// 52 are refused, and an upper-case suit is not a card.
TEST(HandText, ExplainsWhatIsWrong)
{
    GameState state = stateFor(JACKS_OR_BETTER);
    struct Case {
        const char* line;
        const char* message; // a part of the error
    } const cases[] = {
        {"", "expected 5 cards, found 0"},
        {"1s 2s 3s 4s", "expected 5 cards, found 4"},
        {"1s 2s 3s 4s 5s 6s", "expected 5 cards, found 6"},
        {"1s 2s 3s 4s 15j", "\"15j\" is not a card of Jacks or Better: give a deck index 0..51"},
        {"1s 2s 3s 4s 52", "\"52\" is not a card of Jacks or Better"},
        {"1s 2s 3s 4s 1S", "\"1S\" is not a card"},
        {"1s 2s 3s 1s 5s", "the card 1s is given twice"},
        {"44 2s 3s 1s 5s", "the card 1s is given twice"},
        {"1s 2s 3s 4s \x01\xff", "\"??\" is not a card"},
    };
    for (const Case& c : cases) {
        const ParsedHand parsed = parseHandLine(state, c.line);
        EXPECT_FALSE(parsed.ok()) << c.line;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.line << " gave: " << parsed.error;
    }
    // The 200-character word is shortened and marked with "...", which keeps the message under 160
    // characters.
    const std::string longWord(200, 'x');
    const ParsedHand parsed = parseHandLine(state, "1s 2s 3s 4s " + longWord);
    EXPECT_NE(parsed.error.find("xxx...\""), std::string::npos) << parsed.error;
    EXPECT_LT(parsed.error.size(), 160u) << "a long word is cut short in the message";
}

TEST(HandText, WritesTextCodes)
{
    GameState state = stateFor(DEUCES_WILD);
    // Writes count entries. In Deuces Wild, 48 is written as 16s, and -1 or 54, which hold no
    // card, are written as "?".
    const int16_t hand[6] = {44, 48, 29, -1, 54, 0};
    EXPECT_EQ(handText(state, hand, 6), "1s 16s 10d ? ? 3s");
}

} // namespace
