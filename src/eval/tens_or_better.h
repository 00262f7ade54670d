#pragma once
#include <cstdint>

#include "eval/game_evaluator.h"

// Names a hand in which no card is wild; the lowest paying pair is tens.
// Used for Tens or Better.
class cHE_TensOrBetter : public GameEvaluator<cHE_TensOrBetter> {
public:
    using GameEvaluator::GameEvaluator;
    Category evaluateCategory(int16_t* hand) const;
};
