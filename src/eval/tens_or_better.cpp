#include "eval/tens_or_better.h"

#include "eval/natural_tests.h"

using namespace eval_detail;

Category cHE_TensOrBetter::evaluateCategory(int16_t* hand) const
{
    const HandFacts f = readHand(m_deck, hand);
    return naturalCategory<Category::RoyalFlush, kTensThreshold, Category::TensOrBetter>(f);
}

Category cHE_TensOrBetter::flavorOfFourOfAKind(const int16_t* hand) const
{
    return fourOfAKindFlavor(m_deck, hand);
}

std::string_view cHE_TensOrBetter::whatFlavorOfFourOfAKind(const int16_t* hand) const
{
    return categoryText(flavorOfFourOfAKind(hand));
}
