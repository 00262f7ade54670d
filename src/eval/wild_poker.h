#pragma once
#include <cstdint>

#include "eval/game_evaluator.h"

// Names a hand in which every card of a value above 13 is wild: the deuces
// (value 16 while a deuces game is selected) and the joker. Used for Deuces
// Wild and Deuces and Joker; a hand may hold up to five wild cards.
class cHE_WildPoker : public GameEvaluator<cHE_WildPoker> {
public:
    using GameEvaluator::GameEvaluator;
    Category evaluateCategory(int16_t* hand) const;
};
