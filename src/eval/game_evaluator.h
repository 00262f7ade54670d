#pragma once
#include <cstdint>
#include <string_view>

#include "cards/game_state.h"
#include "eval/category.h"
#include "eval/natural_tests.h"

// What the four game evaluators share: the deck they read, the category as
// text, and the four-of-a-kind flavour. Each evaluator supplies only its own
// evaluateCategory; the base calls it without a virtual call, since the front
// runs it for every hand.
template <typename Evaluator>
class GameEvaluator {
public:
    explicit GameEvaluator(const Deck& deck) : m_deck(deck) {}

    // Sorts hand[0..4] ascending by deck index in place and names the hand,
    // "" for no win. Throws std::out_of_range for a position that holds no card.
    std::string_view evaluateHand(int16_t* hand) const
    {
        return categoryText(static_cast<const Evaluator*>(this)->evaluateCategory(hand));
    }

    // For a four of a kind: "Four Aces", "Four of a Kind - 2,3,4" or
    // "Four of a Kind - 5 to K", in any order of the cards. Leaves the hand as it is.
    std::string_view whatFlavorOfFourOfAKind(const int16_t* hand) const
    {
        return categoryText(flavorOfFourOfAKind(hand));
    }
    Category flavorOfFourOfAKind(const int16_t* hand) const { return eval_detail::fourOfAKindFlavor(m_deck, hand); }

protected:
    const Deck& m_deck;
};
