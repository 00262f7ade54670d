#pragma once
#include <cstdint>

#include "eval/game_evaluator.h"

// Names a hand in which no card is wild; the lowest paying pair is jacks.
// Used for Jacks or Better, Bonus Poker and Double Bonus Poker.
class cHE_JacksOrBetter : public GameEvaluator<cHE_JacksOrBetter> {
public:
    using GameEvaluator::GameEvaluator;
    Category evaluateCategory(int16_t* hand) const;
};
