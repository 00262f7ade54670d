/*
 * Holds each game's written pay table as a fixed array of category and per-credit pay rows, and
 * payTable picks the array by game id. The returned span points into these constant arrays, so it
 * stays valid for the whole run and callers cannot change a written table.
 */
#include "cashier/pay_table.h"

#include <array>

#include "cards/games.h"

namespace {
using C = Category;

// Pay per credit bet, best category first; a category without a row pays 0.
constexpr std::array<PayRow, 9> kJacksOrBetter{{
    {C::RoyalFlush, 800},
    {C::StraightFlush, 50},
    {C::FourOfAKind, 25},
    {C::FullHouse, 9},
    {C::Flush, 6},
    {C::Straight, 4},
    {C::ThreeOfAKind, 3},
    {C::TwoPair, 2},
    {C::JacksOrBetter, 1},
}};

// The full house pays 5 here, the same as the flush.
constexpr std::array<PayRow, 9> kTensOrBetter{{
    {C::RoyalFlush, 800},
    {C::StraightFlush, 50},
    {C::FourOfAKind, 20},
    {C::FullHouse, 5},
    {C::Flush, 5},
    {C::Straight, 4},
    {C::ThreeOfAKind, 3},
    {C::TwoPair, 2},
    {C::TensOrBetter, 1},
}};

// Four of a kind is split by rank here, and the front names which flavour a hand is, so four aces
// pay 80 per credit against 25 for four sevens.
constexpr std::array<PayRow, 11> kBonusPoker{{
    {C::RoyalFlush, 800},
    {C::StraightFlush, 50},
    {C::FourAces, 80},
    {C::FourOfAKind234, 40},
    {C::FourOfAKind5toK, 25},
    {C::FullHouse, 8},
    {C::Flush, 5},
    {C::Straight, 4},
    {C::ThreeOfAKind, 3},
    {C::TwoPair, 2},
    {C::JacksOrBetter, 1},
}};

// Two pair pays the same 1 per credit as jacks or better in this table.
constexpr std::array<PayRow, 11> kDoubleBonusPoker{{
    {C::RoyalFlush, 800},
    {C::StraightFlush, 50},
    {C::FourAces, 160},
    {C::FourOfAKind234, 80},
    {C::FourOfAKind5toK, 50},
    {C::FullHouse, 10},
    {C::Flush, 7},
    {C::Straight, 5},
    {C::ThreeOfAKind, 3},
    {C::TwoPair, 1},
    {C::JacksOrBetter, 1},
}};

// The natural royal pays 940 per credit here, not 800.
constexpr std::array<PayRow, 11> kJokerPoker{{
    {C::NaturalRoyalFlush, 940},
    {C::WildRoyalFlush, 100},
    {C::FiveOfAKind, 200},
    {C::StraightFlush, 50},
    {C::FourOfAKind, 20},
    {C::FullHouse, 7},
    {C::Flush, 5},
    {C::Straight, 3},
    {C::ThreeOfAKind, 2},
    {C::TwoPair, 1},
    {C::KingsOrBetter, 1},
}};

// There is no kings row here, and the front turns kings or better into no win for this game.
constexpr std::array<PayRow, 10> kDoubleJokerPoker{{
    {C::NaturalRoyalFlush, 800},
    {C::WildRoyalFlush, 100},
    {C::FiveOfAKind, 50},
    {C::StraightFlush, 25},
    {C::FourOfAKind, 9},
    {C::FullHouse, 5},
    {C::Flush, 4},
    {C::Straight, 3},
    {C::ThreeOfAKind, 2},
    {C::TwoPair, 1},
}};

// With deuces wild the lowest paying hand is three of a kind, and the front turns two pair into no
// win.
constexpr std::array<PayRow, 10> kDeucesWild{{
    {C::NaturalRoyalFlush, 800},
    {C::FourDeuces, 200},
    {C::WildRoyalFlush, 25},
    {C::FiveOfAKind, 15},
    {C::StraightFlush, 9},
    {C::FourOfAKind, 5},
    {C::FullHouse, 3},
    {C::Flush, 2},
    {C::Straight, 2},
    {C::ThreeOfAKind, 1},
}};

// At a five-credit bet, the five wild row pays 2000 × 5 = 10,000 credits.
constexpr std::array<PayRow, 11> kDeucesAndJoker{{
    {C::NaturalRoyalFlush, 800},
    {C::FiveWild, 2000},
    {C::FourDeuces, 25},
    {C::WildRoyalFlush, 12},
    {C::FiveOfAKind, 9},
    {C::StraightFlush, 6},
    {C::FourOfAKind, 3},
    {C::FullHouse, 3},
    {C::Flush, 3},
    {C::Straight, 2},
    {C::ThreeOfAKind, 1},
}};

} // namespace

// An id with no case gets an empty span, which writtenPays turns into an empty list of pays.
std::span<const PayRow> payTable(int32_t gameId)
{
    switch (gameId) {
    case JACKS_OR_BETTER: return kJacksOrBetter;
    case TENS_OR_BETTER: return kTensOrBetter;
    case BONUS_POKER: return kBonusPoker;
    case DOUBLE_BONUS_POKER: return kDoubleBonusPoker;
    case JOKER_POKER: return kJokerPoker;
    case DOUBLE_JOKER_POKER: return kDoubleJokerPoker;
    case DEUCES_WILD: return kDeucesWild;
    case DEUCES_AND_JOKER: return kDeucesAndJoker;
    default: return {};
    }
}
