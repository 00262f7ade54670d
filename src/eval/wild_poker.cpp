#include "eval/wild_poker.h"

#include "eval/wild_tests.h"

using namespace eval_detail;

namespace {
constexpr int16_t kWildDeuceValue = 16;

// A card is wild when its value is above 13: a deuce made wild (16) or the
// joker (15). A deuce still carrying 2 counts as natural.
int countWildCards(const HandFacts& f)
{
    int n = 0;
    for (int16_t v : f.value)
        n += v > 13;
    return n;
}

// ---- three wild cards: the natural cards are at positions 0 and 1

int16_t aceAsFourteen(int16_t v) { return v == 1 ? int16_t{14} : v; }

bool isFlushWithThreeWilds(const HandFacts& f, int wilds)
{
    return (wilds >= 3) & (f.suit[0] == f.suit[1]);
}

// The two natural values differ by 1 to 4, an ace counting as 1 or as 14.
bool isStraightWithThreeWilds(const HandFacts& f, int wilds)
{
    auto fits = [](int x, int y) {
        const int gap = x > y ? x - y : y - x;
        return (gap >= 1) & (gap <= 4);
    };
    const int16_t x = f.value[0], y = f.value[1];
    return (wilds >= 3) & (fits(x, y) | fits(aceAsFourteen(x), aceAsFourteen(y)));
}

bool isStraightFlushWithThreeWilds(const HandFacts& f, int wilds)
{
    return isStraightWithThreeWilds(f, wilds) & isFlushWithThreeWilds(f, wilds);
}

// Suited, and both values 10 or more with an ace taken as 14.
bool isWildRoyalWithThreeWilds(const HandFacts& f, int wilds)
{
    return (wilds >= 3) & (f.suit[0] == f.suit[1]) & (aceAsFourteen(f.value[0]) >= 10) &
           (aceAsFourteen(f.value[1]) >= 10);
}

bool isFiveOfAKindWithThreeWilds(const HandFacts& f, int wilds)
{
    return (wilds >= 3) & (f.value[0] == f.value[1]);
}

// ---- four wild cards (only asked when there are exactly four)

// The four wild cards are the four deuces, not three deuces and the joker.
bool isFourDeuces(const HandFacts& f)
{
    int deuces = 0;
    for (int16_t v : f.value)
        deuces += v == kWildDeuceValue;
    return deuces == 4;
}

// The natural card (position 0) is an ace or a ten or better.
bool isWildRoyalWithFourWilds(const HandFacts& f)
{
    return (f.value[0] == 1) | (f.value[0] >= 10);
}

// Three wild cards and any card make four of a kind at least.
Category threeWildsCategory(const HandFacts& f, int wilds)
{
    const uint32_t holds = uint32_t(isWildRoyalWithThreeWilds(f, wilds)) |
                           uint32_t(isFiveOfAKindWithThreeWilds(f, wilds)) << 1 |
                           uint32_t(isStraightFlushWithThreeWilds(f, wilds)) << 2;
    static constexpr std::array<Category, 4> kAnswers{Category::WildRoyalFlush, Category::FiveOfAKind,
                                                      Category::StraightFlush, Category::FourOfAKind};
    return firstThatHolds(holds, kAnswers);
}

// Four wild cards and any card make five of a kind at least.
Category fourWildsCategory(const HandFacts& f)
{
    const uint32_t holds = uint32_t(isFourDeuces(f)) | uint32_t(isWildRoyalWithFourWilds(f)) << 1;
    static constexpr std::array<Category, 3> kAnswers{Category::FourDeuces, Category::WildRoyalFlush,
                                                      Category::FiveOfAKind};
    return firstThatHolds(holds, kAnswers);
}
} // namespace

Category cHE_WildPoker::evaluateCategory(int16_t* hand) const
{
    const HandFacts f = readHand(m_deck, hand);
    const int wilds = countWildCards(f);
    switch (wilds) {
    case 5: return Category::FiveWild;
    case 4: return fourWildsCategory(f);
    case 1: return oneWildCategory(f, wilds);
    case 2: return twoWildsCategory(f, wilds);
    case 3: return threeWildsCategory(f, wilds);
    default:
        return naturalCategory<Category::NaturalRoyalFlush, kKingsThreshold, Category::KingsOrBetter>(f);
    }
}
