#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "cards/game_state.h"
#include "eval/category.h"

class cHE_JacksOrBetter;
class cHE_TensOrBetter;
class cHE_JokerPoker;
class cHE_WildPoker;

// The one entry point for naming a hand under the selected game. Reads the
// deck's card codes and the selected game from the GameState it was given,
// at every call.
class cHandEvaluator {
public:
    explicit cHandEvaluator(const GameState& state);
    ~cHandEvaluator();
    cHandEvaluator(const cHandEvaluator&) = delete;
    cHandEvaluator& operator=(const cHandEvaluator&) = delete;

    // Creates the four game evaluators; call once before evaluating.
    void HE_Initialize();

    // Sorts hand[0..4] ascending by deck index (entries from 5 on are not
    // touched) and returns the category text, "" for no win.
    std::string_view evaluateHand(int16_t* hand) const;
    // The same answer as a Category.
    Category evaluateCategory(int16_t* hand) const;

private:
    const GameState& m_state;
    std::unique_ptr<cHE_JacksOrBetter> jacksEvaluator;
    std::unique_ptr<cHE_TensOrBetter> tensEvaluator;
    std::unique_ptr<cHE_JokerPoker> jokerEvaluator;
    std::unique_ptr<cHE_WildPoker> wildEvaluator;
};
