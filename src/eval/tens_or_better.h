#pragma once
#include <cstdint>

#include "eval/game_evaluator.h"

// Names a hand in which no card is wild; the lowest paying pair is tens.
// Used for Tens or Better.
class cHE_TensOrBetter : public cGameEvaluator<cHE_TensOrBetter> {
public:
    using cGameEvaluator::cGameEvaluator;
    Category evaluateCategory(int16_t* hand) const;
};
