#pragma once
#include <cstdint>

#include "eval/game_evaluator.h"

// Names a hand in which no card is wild; the lowest paying pair is jacks.
// Used for Jacks or Better, Bonus Poker and Double Bonus Poker.
class cHE_JacksOrBetter : public cGameEvaluator<cHE_JacksOrBetter> {
public:
    using cGameEvaluator::cGameEvaluator;
    Category evaluateCategory(int16_t* hand) const;
};
