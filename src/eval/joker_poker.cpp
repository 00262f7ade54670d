#include "eval/joker_poker.h"

#include "eval/wild_tests.h"

using namespace eval_detail;

namespace {
constexpr int16_t kJokerSuit = 14;

// Right only on a hand sorted by deck index, where the jokers (the two
// highest indices) are the last cards.
int countJokers(const HandFacts& f)
{
    if (f.suit[3] == kJokerSuit)
        return 2;
    if (f.suit[4] == kJokerSuit)
        return 1;
    return 0;
}
} // namespace

Category cHE_JokerPoker::evaluateCategory(int16_t* hand) const
{
    const HandFacts f = readHand(m_deck, hand);
    const int jokers = countJokers(f);
    if (jokers == 1)
        return oneWildCategory(f, jokers);
    if (jokers == 2)
        return twoWildsCategory(f, jokers);
    return naturalCategory<Category::NaturalRoyalFlush, kKingsThreshold, Category::KingsOrBetter>(f);
}
