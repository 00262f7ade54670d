#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include "analysis/canonical_deals.h"
#include "analysis/combination_index.h"
#include "cards/game_state.h"

namespace {

// The smallest sorted form of a deal under the 24 orders of the suits,
// packed six bits a card.
uint64_t classKey(const Deck& deck, const int16_t* cards)
{
    std::array<int, 4> perm{0, 1, 2, 3};
    uint64_t best = ~0ull;
    do {
        int16_t moved[5];
        for (int i = 0; i < 5; ++i) {
            const cCard& c = deck[cards[i]];
            moved[i] = c.getSuit() == 14 ? cards[i] : deckIndexOf(c.getValue(), static_cast<int16_t>(perm[c.getSuit() - 1] + 1));
        }
        std::sort(moved, moved + 5);
        uint64_t key = 0;
        for (int16_t m : moved)
            key = key << 6 | static_cast<uint64_t>(m);
        best = std::min(best, key);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return best;
}

TEST(CanonicalDeals, WeightsAddUpToEveryDeal)
{
    for (int deckSize : {52, 53, 54}) {
        const auto deals = analysis::canonicalDeals(deckSize);
        const int64_t total = std::accumulate(deals.begin(), deals.end(), int64_t{0},
                                              [](int64_t s, const analysis::CanonicalDeal& d) { return s + d.weight; });
        EXPECT_EQ(total, analysis::choose(deckSize, 5)) << deckSize;
    }
    // The known number of five-card deals of 52 cards up to the suits.
    EXPECT_EQ(analysis::canonicalDeals(52).size(), 134459u);
}

// Every deal of 52 cards and a joker sorted into its class by brute force:
// one representative per class, with the class's size as its weight.
TEST(CanonicalDeals, OneRepresentativePerClassWeightedByItsSize)
{
    Deck deck;
    buildDeck(deck);
    constexpr int n = 53;
    std::unordered_map<uint64_t, int> classSize;
    int16_t h[5];
    for (h[4] = 4; h[4] < n; ++h[4])
        for (h[3] = 3; h[3] < h[4]; ++h[3])
            for (h[2] = 2; h[2] < h[3]; ++h[2])
                for (h[1] = 1; h[1] < h[2]; ++h[1])
                    for (h[0] = 0; h[0] < h[1]; ++h[0])
                        ++classSize[classKey(deck, h)];

    const auto deals = analysis::canonicalDeals(n);
    ASSERT_EQ(deals.size(), classSize.size());
    std::unordered_map<uint64_t, int> represented;
    for (const analysis::CanonicalDeal& d : deals) {
        ASSERT_TRUE(std::is_sorted(d.cards, d.cards + 5));
        ASSERT_TRUE(std::adjacent_find(d.cards, d.cards + 5) == d.cards + 5);
        const uint64_t key = classKey(deck, d.cards);
        EXPECT_EQ(d.weight, classSize[key]);
        EXPECT_EQ(++represented[key], 1) << "class represented twice";
    }
}

} // namespace
