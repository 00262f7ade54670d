// The card, the fixed deck, game selection and card text.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "cards/card.h"
#include "cards/game_state.h"
#include "cards/games.h"

namespace {

// The text is the value in decimal followed by a suit letter. Suits 1 to 4 give s, h, d and c, and
// 14 gives j. Any other suit (0, 5, -1) gives empty text, while the getters still return whatever
// was set.
TEST(CardText, CodesAreValueThenSuitLetter)
{
    struct Case {
        int16_t value, suit;
        const char* text;
    };
    const Case cases[] = {
        {12, 1, "12s"}, {1, 2, "1h"},  {10, 3, "10d"}, {16, 4, "16c"}, {15, 14, "15j"},
        {7, 14, "7j"},  {0, 0, ""},    {7, 5, ""},     {7, 0, ""},     {13, -1, ""},
    };
    for (const Case& c : cases) {
        cCard card;
        card.setValue(c.value);
        card.setSuit(c.suit);
        EXPECT_EQ(card.toString(), c.text) << c.value << "/" << c.suit;
        EXPECT_EQ(card.getValue(), c.value);
        EXPECT_EQ(card.getSuit(), c.suit);
    }
    // A default-constructed card yields the same empty text.
    EXPECT_EQ(cCard{}.toString(), "");
}

TEST(Deck, FixedLayout)
{
    Deck deck;
    buildDeck(deck);
    // Read off this table: each suit holds values 3 to 13 at eleven consecutive indices (spades
    // 0–10, hearts 11–21 and so on to clubs 33–43). Next come the aces at 44–47 and the deuces at
    // 48–51, both in suit order, then the jokers at 52 and 53.
    const std::pair<int, const char*> expected[] = {
        {0, "3s"},   {10, "13s"}, {11, "3h"},  {43, "13c"}, {44, "1s"},
        {47, "1c"},  {48, "2s"},  {51, "2c"},  {52, "15j"}, {53, "16j"},
    };
    for (auto [index, text] : expected)
        EXPECT_EQ(deck[index].toString(), text) << index;
    // Index 54 exists but holds an empty 0/0 card.
    EXPECT_EQ(deck[54].getValue(), 0);
    EXPECT_EQ(deck[54].getSuit(), 0);
}

TEST(Deck, FiftyTwoDistinctNaturalCardsAndTheIndexFormula)
{
    Deck deck;
    buildDeck(deck);
    // There are 52 indices and 52 in-range value/suit pairs, so with no repeats each natural card
    // appears exactly once.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 52; ++i) {
        const cCard& c = deck[i];
        ASSERT_GE(c.getValue(), 1);
        ASSERT_LE(c.getValue(), 13);
        ASSERT_GE(c.getSuit(), 1);
        ASSERT_LE(c.getSuit(), 4);
        EXPECT_TRUE(seen.insert({c.getValue(), c.getSuit()}).second) << i;
        // deckIndexOf must invert the layout. For example, the 10 of diamonds (value 10, suit 3)
        // maps to 29, the same index parseCard finds for "10d".
        EXPECT_EQ(deckIndexOf(c.getValue(), c.getSuit()), i);
    }
}

// Selecting a game rewrites the deuce slots 48–51 to value 16 when its deuces are wild and to 2
// otherwise. The jokers keep 15 and 16, and the state takes the game's lastCardIndex.
TEST(GameSelection, DeucesFollowTheGame)
{
    GameState state;
    for (const GameInfo& game : allGames()) {
        ASSERT_TRUE(state.selectGame(game.id));
        EXPECT_EQ(state.currentGame, game.id);
        EXPECT_EQ(state.lastCardIndex, game.lastCardIndex);
        for (int i = 48; i <= 51; ++i)
            EXPECT_EQ(state.deck[i].getValue(), game.wildDeuces ? 16 : 2) << game.name;
        EXPECT_EQ(state.deck[52].getValue(), 15);
        EXPECT_EQ(state.deck[53].getValue(), 16);
        EXPECT_EQ(state.deck[49].toString(), game.wildDeuces ? "16h" : "2h");
    }
    // 0 and 341 lie just outside the ids 333–340. The state keeps the last game allGames yielded,
    // which this check expects to be DEUCES_AND_JOKER.
    EXPECT_FALSE(state.selectGame(0));
    EXPECT_FALSE(state.selectGame(341));
    EXPECT_EQ(state.currentGame, DEUCES_AND_JOKER); // unchanged by a failed selection
}

TEST(GameSelection, ByNameOrId)
{
    struct Case {
        const char* text;
        int32_t id; // 0: no game
    };
    // Names match only exactly, case included. Numbers must be bare decimal digits inside 333–340,
    // so signs, blanks, hex and a value too large for int32 are all refused.
    const Case cases[] = {
        {"Jacks or Better", 333}, {"333", 333},           {"340", 340},   {"Deuces and Joker", 340},
        {"Tens or Better", 339},  {"jacks or better", 0}, {"Jacks", 0},   {"332", 0},
        {"341", 0},               {"", 0},                {" 333", 0},    {"333 ", 0},
        {"+333", 0},              {"0x14d", 0},           {"99999999999", 0},
    };
    for (const Case& c : cases) {
        const GameInfo* game = parseGame(c.text);
        if (c.id == 0) {
            EXPECT_EQ(game, nullptr) << '"' << c.text << '"';
        } else {
            ASSERT_NE(game, nullptr) << c.text;
            EXPECT_EQ(game->id, c.id) << c.text;
        }
    }
}

struct CardCase {
    int32_t game;
    const char* text;
    int expected; // deck index, -1 for a rejected text
};

class ParseCardTest : public testing::TestWithParam<CardCase> {};

TEST_P(ParseCardTest, NamesTheDeckIndex)
{
    const CardCase& c = GetParam();
    GameState state;
    ASSERT_TRUE(state.selectGame(c.game));
    const auto parsed = parseCard(state, c.text);
    if (c.expected < 0) {
        // gtest evaluates the streamed message only on failure, that is, when parsed holds a
        // value, so *parsed is never read from an empty optional.
        EXPECT_FALSE(parsed.has_value()) << c.text << " gave " << *parsed;
    } else {
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected);
    }
}

// A bare number is a deck index and a code goes through the layout. Either is refused past the
// game's lastCardIndex, which is 51 for 333, 52 for 336 and 53 for 337. Where deuces are wild,
// value 16 also names that suit's deuce, e.g. 16s gives 48 in 338.
INSTANTIATE_TEST_SUITE_P(
    Cards, ParseCardTest,
    testing::Values(
        // text codes and deck indices
        CardCase{333, "3s", 0}, CardCase{333, "13s", 10}, CardCase{333, "1h", 45}, CardCase{333, "10d", 29},
        CardCase{333, "13c", 43}, CardCase{333, "2s", 48}, CardCase{333, "2c", 51}, CardCase{333, "0", 0},
        CardCase{333, "51", 51},
        // the deck in play ends at lastCardIndex
        CardCase{333, "52", -1}, CardCase{333, "15j", -1}, CardCase{336, "52", 52}, CardCase{336, "15j", 52},
        CardCase{336, "16j", -1}, CardCase{336, "53", -1}, CardCase{337, "16j", 53}, CardCase{337, "53", 53},
        // deuces: 2 in every game, also 16 while they are wild
        CardCase{333, "16s", -1}, CardCase{338, "16s", 48}, CardCase{338, "2s", 48}, CardCase{340, "16c", 51},
        CardCase{340, "2h", 49}, CardCase{340, "15j", 52}, CardCase{340, "16j", -1},
        // rejected texts
        CardCase{333, "", -1}, CardCase{333, "s", -1}, CardCase{333, "14s", -1}, CardCase{333, "0s", -1},
        CardCase{333, "01s", -1}, CardCase{333, "1S", -1}, CardCase{333, "1x", -1}, CardCase{333, "1j", -1},
        CardCase{333, "-1", -1}, CardCase{333, "+1", -1}, CardCase{333, "1ss", -1}, CardCase{333, " 1s", -1},
        CardCase{333, "1s ", -1}, CardCase{333, "100", -1}, CardCase{333, "54", -1}, CardCase{333, "13sx", -1},
        CardCase{337, "15s", -1}, CardCase{333, "7", 7}));

} // namespace
