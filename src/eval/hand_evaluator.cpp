#include "eval/hand_evaluator.h"

#include <stdexcept>

#include "cards/games.h"
#include "eval/jacks_or_better.h"
#include "eval/joker_poker.h"
#include "eval/tens_or_better.h"
#include "eval/wild_poker.h"

cHandEvaluator::cHandEvaluator(const GameState& state) : m_state(state) {}

cHandEvaluator::~cHandEvaluator() = default;

void cHandEvaluator::HE_Initialize()
{
    jacksEvaluator = std::make_unique<cHE_JacksOrBetter>(m_state.deck);
    tensEvaluator = std::make_unique<cHE_TensOrBetter>(m_state.deck);
    jokerEvaluator = std::make_unique<cHE_JokerPoker>(m_state.deck);
    wildEvaluator = std::make_unique<cHE_WildPoker>(m_state.deck);
}

std::string_view cHandEvaluator::evaluateHand(int16_t* hand) const
{
    return categoryText(evaluateCategory(hand));
}

Category cHandEvaluator::evaluateCategory(int16_t* hand) const
{
    if (!jacksEvaluator)
        throw std::logic_error("cHandEvaluator: evaluateHand called before HE_Initialize");
    // Seven games share an evaluator with another; the front makes them
    // differ by adjusting the answer.
    switch (m_state.currentGame) {
    case JACKS_OR_BETTER:
        return jacksEvaluator->evaluateCategory(hand);
    case TENS_OR_BETTER:
        return tensEvaluator->evaluateCategory(hand);
    case BONUS_POKER:
    case DOUBLE_BONUS_POKER: {
        // The bonus games pay a four of a kind by its value.
        const Category c = jacksEvaluator->evaluateCategory(hand);
        return c == Category::FourOfAKind ? jacksEvaluator->flavorOfFourOfAKind(hand) : c;
    }
    case JOKER_POKER:
        return jokerEvaluator->evaluateCategory(hand);
    case DOUBLE_JOKER_POKER: {
        const Category c = jokerEvaluator->evaluateCategory(hand);
        return c == Category::KingsOrBetter ? Category::None : c;
    }
    case DEUCES_WILD:
    case DEUCES_AND_JOKER: {
        const Category c = wildEvaluator->evaluateCategory(hand);
        return c == Category::TwoPair || c == Category::KingsOrBetter ? Category::None : c;
    }
    default:
        return Category::None; // no game: no evaluator is asked, the hand stays as it is
    }
}
