#pragma once
#include <cstdint>
#include <string_view>

#include "cards/game_state.h"
#include "eval/category.h"

// Names a hand in which no card is wild; the lowest paying pair is jacks.
// Used for Jacks or Better, Bonus Poker and Double Bonus Poker.
class cHE_JacksOrBetter {
public:
    explicit cHE_JacksOrBetter(const Deck& deck) : m_deck(deck) {}

    // Sorts hand[0..4] ascending by deck index in place and names the hand,
    // "" for no win. Throws std::out_of_range for a position that holds no card.
    std::string_view evaluateHand(int16_t* hand) const { return categoryText(evaluateCategory(hand)); }
    Category evaluateCategory(int16_t* hand) const;

    // For a four of a kind: "Four Aces", "Four of a Kind - 2,3,4" or
    // "Four of a Kind - 5 to K", in any order of the cards. Leaves the hand as it is.
    std::string_view whatFlavorOfFourOfAKind(const int16_t* hand) const;
    Category flavorOfFourOfAKind(const int16_t* hand) const;

private:
    const Deck& m_deck;
};
