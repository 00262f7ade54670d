// Every five-card hand of every game, named by the evaluator front and by a
// slow reference written from the rules of poker (reference_evaluator.h).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cards/hand_text.h"
#include "eval/category_count.h"
#include "eval/hand_evaluator.h"
#include "reference_evaluator.h"
#include "support/test_hands.h"

namespace {

// Binomial coefficient by the multiplicative formula: after step i, r equals choose(n-k+i, i), so
// each division is exact. Example: choose(52,5) runs 48, 1176, 19600, 249900, 2598960.
uint64_t choose(uint64_t n, uint64_t k)
{
    uint64_t r = 1;
    for (uint64_t i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// Visits every combination of five deck indices 0..lastCardIndex.
template <typename Visit>
void forEveryHand(int16_t lastCardIndex, Visit visit)
{
    // Strictly rising indices give each five-card set exactly once, in ascending order. A deck of
    // fewer than five cards (lastCardIndex below 4) gives no hands.
    int16_t h[5];
    for (h[0] = 0; h[0] <= lastCardIndex; ++h[0])
        for (h[1] = h[0] + 1; h[1] <= lastCardIndex; ++h[1])
            for (h[2] = h[1] + 1; h[2] <= lastCardIndex; ++h[2])
                for (h[3] = h[2] + 1; h[3] <= lastCardIndex; ++h[3])
                    for (h[4] = h[3] + 1; h[4] <= lastCardIndex; ++h[4])
                        visit(static_cast<const int16_t*>(h));
}

// The 52-card counts are pinned per category, and their sum must be choose(52,5) = 2598960.
TEST(Oracle, JacksOrBetterTextbookCounts)
{
    const GameState state = stateFor(JACKS_OR_BETTER);
    const CategoryCounts counts = countAllHands(state);
    // CategoryCounts is indexed by the Category's underlying value.
    auto n = [&](Category c) { return counts[static_cast<size_t>(c)]; };
    EXPECT_EQ(n(Category::RoyalFlush), 4u);
    EXPECT_EQ(n(Category::StraightFlush), 36u);
    EXPECT_EQ(n(Category::FourOfAKind), 624u);
    EXPECT_EQ(n(Category::FullHouse), 3744u);
    EXPECT_EQ(n(Category::Flush), 5108u);
    EXPECT_EQ(n(Category::Straight), 10200u);
    EXPECT_EQ(n(Category::ThreeOfAKind), 54912u);
    EXPECT_EQ(n(Category::TwoPair), 123552u);
    EXPECT_EQ(n(Category::JacksOrBetter), 337920u);
    EXPECT_EQ(n(Category::None), 2062860u);
    uint64_t total = 0;
    for (uint64_t x : counts)
        total += x;
    EXPECT_EQ(total, 2598960u);
}

// Compares the front with the reference over every hand of the game and
// returns the evaluator's counts.
CategoryCounts compareEveryHand(int32_t game, Category (*reference)(const GameState&, const int16_t*))
{
    const GameState state = stateFor(game);
    cHandEvaluator front(state);
    front.HE_Initialize();
    CategoryCounts counts{};
    uint64_t mismatches = 0;
    std::ostringstream examples;
    // The evaluator gets a reversed copy, while the reference gets the ascending indices.
    forEveryHand(state.lastCardIndex, [&](const int16_t* sorted) {
        // Hand the evaluator the cards in reverse, so it has to sort them.
        int16_t hand[5] = {sorted[4], sorted[3], sorted[2], sorted[1], sorted[0]};
        const Category got = front.evaluateCategory(hand);
        ++counts[static_cast<size_t>(got)];
        const Category want = reference(state, sorted);
        // Short-circuiting means every difference is counted, but only the first ten are written
        // into the message.
        if (got != want && ++mismatches <= 10)
            examples << "  " << handText(state, sorted) << ": evaluator \"" << categoryText(got)
                     << "\", reference \"" << categoryText(want) << "\"\n";
    });
    EXPECT_EQ(mismatches, 0u) << "game " << game << ", first differences:\n" << examples.str();
    uint64_t total = 0;
    for (uint64_t x : counts)
        total += x;
    // Every hand lands in exactly one category. A deck with lastCardIndex 52 must therefore total
    // choose(53,5) = 2869685.
    EXPECT_EQ(total, choose(state.lastCardIndex + 1, 5));
    return counts;
}

// Turns deck indices into value and suit pairs and judges them with shapeOf and naturalGame for
// state.currentGame.
Category naturalReference(const GameState& state, const int16_t* hand)
{
    std::array<reference::Card, 5> cards;
    for (int i = 0; i < 5; ++i)
        cards[i] = {state.deck[hand[i]].getValue(), state.deck[hand[i]].getSuit()};
    return reference::naturalGame(reference::shapeOf(cards), state.currentGame);
}

Category wildReference(const GameState& state, const int16_t* hand)
{
    return reference::bestWithWilds(state.deck, state.currentGame, hand);
}

class NaturalOracle : public testing::TestWithParam<int32_t> {};

TEST_P(NaturalOracle, EveryHandAgreesWithTheReference)
{
    compareEveryHand(GetParam(), naturalReference);
}

// Each listed game id is compared hand by hand against the natural reference. Their counts are not
// pinned here.
INSTANTIATE_TEST_SUITE_P(Games, NaturalOracle, testing::Values(333, 339, 334, 335));

// The wild games' counts, pinned once the evaluator agreed with the
// substitution reference on every hand (Deuces Wild's are the well-known ones).
struct WildCounts {
    int32_t game;
    // Categories left out of the list are expected to have zero hands.
    std::vector<std::pair<Category, uint64_t>> counts; // every category with hands
};

using C = Category;
// Each list sums to the game's hand total. Joker Poker's twelve counts, for example, add up to
// 2869685 = choose(53,5).
const WildCounts kWildCounts[] = {
    {JOKER_POKER,
     {{C::None, 2307672}, {C::NaturalRoyalFlush, 4}, {C::WildRoyalFlush, 20}, {C::FiveOfAKind, 13},
      {C::StraightFlush, 180}, {C::FourOfAKind, 3120}, {C::FullHouse, 6552}, {C::Flush, 7804},
      {C::Straight, 20532}, {C::ThreeOfAKind, 137280}, {C::TwoPair, 123552}, {C::KingsOrBetter, 262956}}},
    {DOUBLE_JOKER_POKER,
     {{C::None, 2740476}, {C::NaturalRoyalFlush, 4}, {C::WildRoyalFlush, 80}, {C::FiveOfAKind, 78},
      {C::StraightFlush, 540}, {C::FourOfAKind, 9360}, {C::FullHouse, 9360}, {C::Flush, 11388},
      {C::Straight, 34704}, {C::ThreeOfAKind, 232968}, {C::TwoPair, 123552}}},
    {DEUCES_WILD,
     {{C::None, 2119728}, {C::NaturalRoyalFlush, 4}, {C::FourDeuces, 48}, {C::WildRoyalFlush, 480},
      {C::FiveOfAKind, 624}, {C::StraightFlush, 2068}, {C::FourOfAKind, 31552}, {C::FullHouse, 12672},
      {C::Flush, 14472}, {C::Straight, 62232}, {C::ThreeOfAKind, 355080}}},
    {DEUCES_AND_JOKER,
     {{C::None, 2235900}, {C::NaturalRoyalFlush, 4}, {C::FiveWild, 1}, {C::FourDeuces, 48},
      {C::WildRoyalFlush, 980}, {C::FiveOfAKind, 1372}, {C::StraightFlush, 3648}, {C::FourOfAKind, 51688},
      {C::FullHouse, 15048}, {C::Flush, 18956}, {C::Straight, 84000}, {C::ThreeOfAKind, 458040}}},
};

class WildOracle : public testing::TestWithParam<WildCounts> {};

TEST_P(WildOracle, EveryHandAgreesWithBestSubstitution)
{
    const WildCounts& expected = GetParam();
    // compareEveryHand already requires agreement with the substitution reference. The counts are
    // then checked against the pinned numbers for every category index, so an unlisted category
    // must stay at zero.
    const CategoryCounts counts = compareEveryHand(expected.game, wildReference);
    CategoryCounts want{};
    for (auto [category, n] : expected.counts)
        want[static_cast<size_t>(category)] = n;
    for (int c = 0; c < kCategoryCount; ++c)
        EXPECT_EQ(counts[c], want[c]) << expected.game << " \"" << categoryText(static_cast<Category>(c)) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Games, WildOracle, testing::ValuesIn(kWildCounts));

} // namespace
