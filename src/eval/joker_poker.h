#pragma once
#include <cstdint>

#include "eval/game_evaluator.h"

// Names a hand in which jokers (deck indices 52 and 53, suit 14) are wild,
// with none, one or two of them; the lowest paying pair is kings. Used for
// Joker Poker and Double Joker Poker.
class cHE_JokerPoker : public GameEvaluator<cHE_JokerPoker> {
public:
    using GameEvaluator::GameEvaluator;
    Category evaluateCategory(int16_t* hand) const;
};
