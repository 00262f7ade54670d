#pragma once
#include <cstdint>
#include <vector>

namespace analysis {

// One deal standing for all the deals that a permutation of the four suits
// turns it into. Every game names hands the same under such a permutation
// (deuces, wild or not, are still cards of a suit); jokers have no suit and
// stay as they are.
struct CanonicalDeal {
    int16_t cards[5]; // deck indices, ascending
    uint8_t weight;   // deals in its class: 24 divided by the permutations that fix it
};

// One representative per class of the five-card deals of the first deckSize
// deck indices (52, 53 or 54: the 52 suited cards and 0 to 2 jokers). The
// weights add up to C(deckSize, 5).
std::vector<CanonicalDeal> canonicalDeals(int deckSize);

} // namespace analysis
