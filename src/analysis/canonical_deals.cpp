/*
 * Lists the five-card deals up to a permutation of the four suits. Each suit gets a bit mask of
 * values, and the masks are taken in non-increasing order from suit to suit. For each subset of
 * the jokers, the recursion in suit() fills the remaining cards. emit() turns the masks into a
 * sorted deal weighted by the size of its class.
 */
#include "analysis/canonical_deals.h"

#include <algorithm>
#include <array>
#include <bit>

#include "cards/game_state.h"

namespace analysis {

namespace {

constexpr int kValues = 13;
constexpr unsigned kAllValues = (1u << kValues) - 1;

// Values held in one suit as a bit set, bit b for value b + 1 (ace = bit 0).
struct Enumerator {
    // Masks with at most five bits, grouped by bit count and ascending within each group because m
    // counts up, which lets the loops stop at the first mask above the bound.
    std::array<std::vector<uint16_t>, 6> masksOfSize; // ascending, by number of cards
    std::vector<int16_t> jokers;
    std::vector<CanonicalDeal>* out = nullptr;
    std::array<uint16_t, 4> suitMasks{};

    Enumerator()
    {
        for (unsigned m = 0; m <= kAllValues; ++m)
            if (std::popcount(m) <= 5)
                masksOfSize[std::popcount(m)].push_back(static_cast<uint16_t>(m));
    }

    // Suits take non-increasing masks, which picks one member of each class.
    void suit(int s, unsigned bound, int remaining)
    {
        // The last suit takes exactly the cards still needed, so every deal has five.
        if (s == 3) {
            for (uint16_t m : masksOfSize[remaining]) {
                if (m > bound)
                    break;
                suitMasks[3] = m;
                emit();
            }
            return;
        }
        // Passing this suit's mask as the next bound keeps the masks non-increasing.
        for (int size = 0; size <= remaining; ++size)
            for (uint16_t m : masksOfSize[size]) {
                if (m > bound)
                    break;
                suitMasks[s] = m;
                suit(s + 1, m, remaining - size);
            }
    }

    void emit()
    {
        CanonicalDeal deal{};
        int k = 0;
        for (int s = 0; s < 4; ++s)
            for (unsigned bits = suitMasks[s]; bits; bits &= bits - 1)
                deal.cards[k++] = deckIndexOf(static_cast<int16_t>(std::countr_zero(bits) + 1), static_cast<int16_t>(s + 1));
        for (int16_t joker : jokers)
            deal.cards[k++] = joker;
        std::sort(deal.cards, deal.cards + 5);
        // Equal masks (empty suits too) can trade places without changing the deal.
        int fixing = 1;
        // Non-increasing masks put equal masks next to each other, so fixing becomes the product
        // of the factorials of their run lengths. For example, masks {m, 0, 0, 0} give runs 1, 1,
        // 2, 3, so fixing is 6 and the weight is 4.
        for (int s = 0, run = 1; s < 4; ++s) {
            run = (s > 0 && suitMasks[s] == suitMasks[s - 1]) ? run + 1 : 1;
            fixing *= run;
        }
        deal.weight = static_cast<uint8_t>(24 / fixing);
        out->push_back(deal);
    }
};

} // namespace

std::vector<CanonicalDeal> canonicalDeals(int deckSize)
{
    Enumerator e;
    std::vector<CanonicalDeal> deals;
    e.out = &deals;
    // With 54 cards there are two jokers, and jokerSet runs from 0 to 3 over no joker, either
    // joker, or both.
    const int jokerCount = std::clamp(deckSize - kFirstJoker, 0, 2);
    for (unsigned jokerSet = 0; jokerSet < (1u << jokerCount); ++jokerSet) {
        e.jokers.clear();
        for (int j = 0; j < jokerCount; ++j)
            if (jokerSet & (1u << j))
                e.jokers.push_back(static_cast<int16_t>(kFirstJoker + j));
        e.suit(0, kAllValues, 5 - static_cast<int>(e.jokers.size()));
    }
    return deals;
}

} // namespace analysis
