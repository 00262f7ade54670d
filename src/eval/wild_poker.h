#pragma once
#include <cstdint>
#include <string_view>

#include "cards/game_state.h"
#include "eval/category.h"

// Names a hand in which every card of a value above 13 is wild: the deuces
// (value 16 while a deuces game is selected) and the joker. Used for Deuces
// Wild and Deuces and Joker; a hand may hold up to five wild cards.
class cHE_WildPoker {
public:
    explicit cHE_WildPoker(const Deck& deck) : m_deck(deck) {}

    // Sorts hand[0..4] ascending by deck index in place and names the hand,
    // "" for no win. Throws std::out_of_range for a position that holds no card.
    std::string_view evaluateHand(int16_t* hand) const { return categoryText(evaluateCategory(hand)); }
    Category evaluateCategory(int16_t* hand) const;

    // As cHE_JacksOrBetter::whatFlavorOfFourOfAKind.
    std::string_view whatFlavorOfFourOfAKind(const int16_t* hand) const;
    Category flavorOfFourOfAKind(const int16_t* hand) const;

private:
    const Deck& m_deck;
};
