/*
 * Names a hand with no wild card by the natural tests, tens being the lowest paying pair.
 */
#include "eval/tens_or_better.h"

#include "eval/natural_tests.h"

using namespace eval_detail;

Category cHE_TensOrBetter::evaluateCategory(int16_t* hand) const
{
    const HandFacts f = readHand(m_deck, hand);
    return naturalCategory<Category::RoyalFlush, kTensThreshold, Category::TensOrBetter>(f);
}
