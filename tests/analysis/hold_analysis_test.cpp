// The 32 holds of a deal against the plain way: every draw of every hold
// named by the game's evaluator and paid by its cashier.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <array>
#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include "analysis/combination_index.h"
#include "analysis/hold_analysis.h"
#include "cards/game_state.h"
#include "cashier/cashier.h"
#include "eval/hand_evaluator.h"

namespace {

using analysis::HoldRanking;
using analysis::HoldValue;

// Reads five space-separated card words with the game's parser. Any word it refuses throws
// invalid_argument, so a mistyped case fails loudly instead of dealing a card nobody meant.
std::array<int16_t, 5> cardsOf(const GameState& state, const std::string& text)
{
    std::array<int16_t, 5> cards{};
    std::istringstream words(text);
    for (int16_t& c : cards) {
        std::string word;
        words >> word;
        const auto parsed = parseCard(state, word);
        if (!parsed)
            throw std::invalid_argument("bad card in test: " + word);
        c = *parsed;
    }
    return cards;
}

// Pay sums of the 32 holds (mask bit j = dealt[j]) by enumerating every draw.
std::array<int64_t, 32> bruteForce(const GameState& state, const std::array<int16_t, 5>& dealt)
{
    // One evaluator is initialised once and reused for every draw of all 32 holds.
    cHandEvaluator evaluator(state);
    evaluator.HE_Initialize();
    const cCashier cashier(state);
    // Every card index of the selected game that was not dealt; draws come only from these, so a
    // 52-card game leaves 47.
    std::vector<int16_t> unseen;
    for (int16_t c = 0; c <= state.lastCardIndex; ++c)
        if (std::find(dealt.begin(), dealt.end(), c) == dealt.end())
            unseen.push_back(c);

    std::array<int64_t, 32> sums{};
    // Mask bit j set keeps dealt[j]: mask 0 draws five new cards, mask 31 keeps the whole deal.
    for (unsigned mask = 0; mask < 32; ++mask) {
        int16_t hand[5];
        int held = 0;
        for (int j = 0; j < 5; ++j)
            if (mask & (1u << j))
                hand[held++] = dealt[j];
        // Walks combinations, not permutations. Each call fills position filled with a card whose
        // index in unseen is at least from, so each set of replacement cards is visited once. With
        // 47 unseen cards and 3 held, that is C(47,2) = 1081 hands.
        std::function<void(int, size_t)> draw = [&](int filled, size_t from) {
            if (filled == 5) {
                int16_t scratch[5];
                // The hand is evaluated on a copy, so hand keeps the cards the recursion is still
                // building on, whatever evaluateCategory does with its argument.
                std::copy(hand, hand + 5, scratch);
                // Paid at one coin, so sums[mask] is the total credits over all draws of that
                // hold.
                sums[mask] += cashier.payoutFor(evaluator.evaluateCategory(scratch), 1);
                return;
            }
            for (size_t i = from; i < unseen.size(); ++i) {
                hand[filled] = unseen[i];
                draw(filled + 1, i + 1);
            }
        };
        draw(held, 0);
    }
    return sums;
}

struct DealCase {
    int32_t game;
    const char* cards;
};

void PrintTo(const DealCase& c, std::ostream* os) { *os << c.game << " [" << c.cards << "]"; }

class HoldsAgainstEveryDraw : public ::testing::TestWithParam<DealCase> {};

TEST_P(HoldsAgainstEveryDraw, SameSumsAndDrawCountsForAllThirtyTwoHolds)
{
    GameState state;
    ASSERT_TRUE(state.selectGame(GetParam().game));
    const auto dealt = cardsOf(state, GetParam().cards);
    const std::array<int64_t, 32> expected = bruteForce(state, dealt);
    // rankHolds must report all 32 masks, each with the brute-force sum, its held count and C(deck
    // size - 5, 5 - held) draws. For example, holding two in a 52-card game gives C(47,3) = 16215.
    const HoldRanking ranking = analysis::rankHolds(state, dealt);

    std::set<int> seen;
    for (const HoldValue& v : ranking) {
        seen.insert(v.mask);
        EXPECT_EQ(v.paySum, expected[v.mask]) << "hold " << v.maskText();
        EXPECT_EQ(v.held, std::popcount(static_cast<unsigned>(v.mask)));
        EXPECT_EQ(v.draws, analysis::choose(state.lastCardIndex + 1 - 5, 5 - v.held));
    }
    EXPECT_EQ(seen.size(), 32u);
    // Each neighbouring pair is checked with ranksBefore, so no later hold may rank ahead of the
    // one before it.
    for (size_t i = 1; i < ranking.size(); ++i)
        EXPECT_FALSE(analysis::ranksBefore(ranking[i], ranking[i - 1])) << "out of order at " << i;
}

// Cards in no particular order; wild cards, jokers and both together where
// the game has them.
INSTANTIATE_TEST_SUITE_P(
    Games, HoldsAgainstEveryDraw,
    ::testing::Values(DealCase{JACKS_OR_BETTER, "12s 3h 1s 11s 13s"}, DealCase{JACKS_OR_BETTER, "9h 3c 12c 7d 11s"},
                      DealCase{BONUS_POKER, "1s 5c 1h 9s 1d"}, DealCase{DOUBLE_BONUS_POKER, "8d 3s 13s 3h 9c"},
                      DealCase{JOKER_POKER, "13s 15j 4d 12s 7c"}, DealCase{JOKER_POKER, "10h 11h 3c 12h 13h"},
                      DealCase{DOUBLE_JOKER_POKER, "5s 16j 9d 15j 13c"}, DealCase{DOUBLE_JOKER_POKER, "7d 2s 2h 12s 8c"},
                      DealCase{DEUCES_WILD, "7s 2s 13d 2h 8s"}, DealCase{DEUCES_WILD, "13c 5d 9h 3c 11s"},
                      DealCase{TENS_OR_BETTER, "4d 10s 8s 10h 6c"},
                      DealCase{DEUCES_AND_JOKER, "9s 2d 15j 10s 2c"}, DealCase{DEUCES_AND_JOKER, "12h 5d 1h 9s 7c"}));

// Unlike the parameterised test, this helper does not check what selectGame returns.
GameState stateFor(int32_t game)
{
    GameState state;
    state.selectGame(game);
    return state;
}

TEST(RankHolds, EqualExpectationsGoToMoreCardsHeldThenEarlierCards)
{
    // Four deuces pay the same whatever the fifth card: holding all five and
    // holding the deuces alone tie exactly.
    const GameState wild = stateFor(DEUCES_WILD);
    const HoldRanking deuces = analysis::rankHolds(wild, cardsOf(wild, "2s 2h 2d 2c 9s"));
    EXPECT_EQ(deuces[0].maskText(), "HHHHH");
    EXPECT_EQ(deuces[1].maskText(), "HHHH-");
    // Cross-multiplied so the tie is compared exactly, without division: HHHHH has one draw and
    // HHHH- has 47.
    EXPECT_EQ(deuces[0].paySum * deuces[1].draws, deuces[1].paySum * deuces[0].draws);

    // The king of hearts alone and the king of diamonds alone are mirror
    // images (no other heart or diamond is dealt): the first dealt goes first.
    const GameState jacks = stateFor(JACKS_OR_BETTER);
    // The king of diamonds is dealt at position 1 and the king of hearts at position 3, so -H---
    // and ---H- each hold one king.
    const HoldRanking kings = analysis::rankHolds(jacks, cardsOf(jacks, "3c 13d 6s 13h 9s"));
    // Position in the ranking of the hold whose mask text matches.
    auto at = [&](const char* text) {
        return std::find_if(kings.begin(), kings.end(), [&](const HoldValue& v) { return v.maskText() == text; }) -
               kings.begin();
    };
    EXPECT_EQ(kings[at("-H---")].paySum, kings[at("---H-")].paySum);
    EXPECT_LT(at("-H---"), at("---H-"));
    EXPECT_EQ(kings[0].maskText(), "-H-H-"); // the pair of kings
}

TEST(RankHolds, ExpectationPerCreditAndPerPlay)
{
    const GameState jacks = stateFor(JACKS_OR_BETTER);
    const HoldRanking royal = analysis::rankHolds(jacks, cardsOf(jacks, "10s 11s 12s 13s 1s"));
    EXPECT_EQ(royal[0].maskText(), "HHHHH");
    EXPECT_EQ(royal[0].draws, 1);
    // With one draw and a royal of 800 per coin, the expectation per credit is exactly 800; per
    // play it is scaled by 5 coins and 50 hands, giving 200000.
    EXPECT_DOUBLE_EQ(royal[0].perCredit(), 800.0);
    EXPECT_DOUBLE_EQ(royal[0].perPlay(), 800.0 * 5 * 50);
}

TEST(RankHolds, RefusesCardsOutOfPlayAndRepeatedCards)
{
    const GameState jacks = stateFor(JACKS_OR_BETTER);
    // 52 lies past the last card index of a game without jokers. Joker Poker accepts the same
    // deal, so the check follows the selected game's deck.
    const std::array<int16_t, 5> joker{0, 1, 2, 3, 52}; // no joker in Jacks or Better
    const std::array<int16_t, 5> twice{0, 1, 2, 3, 3};
    const std::array<int16_t, 5> negative{0, 1, 2, 3, -1};
    EXPECT_THROW(analysis::rankHolds(jacks, joker), std::invalid_argument);
    EXPECT_THROW(analysis::rankHolds(jacks, twice), std::invalid_argument);
    EXPECT_THROW(analysis::rankHolds(jacks, negative), std::invalid_argument);
    EXPECT_NO_THROW(analysis::rankHolds(stateFor(JOKER_POKER), joker));

    GameState none;
    // Game id 0 names no game, and rankHolds refuses it.
    none.currentGame = 0;
    EXPECT_THROW(analysis::rankHolds(none, std::array<int16_t, 5>{0, 1, 2, 3, 4}), std::invalid_argument);
}

} // namespace
