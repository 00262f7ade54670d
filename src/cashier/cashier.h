#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "cards/game_state.h"
#include "eval/category.h"

struct PayRow {
    Category category;
    int16_t perCredit; // the pay is this times the bet
};

// A game's pay table, rows from the best category down (the order a pay-table
// picture lists them); empty for an id that is no game.
std::span<const PayRow> payTable(int32_t gameId);

// Prices a category under the selected game (read from the GameState at every
// call). Stateless otherwise.
class cCashier {
public:
    explicit cCashier(const GameState& state) : m_state(state) {}

    // Exact, case-sensitive match of the category text against the selected
    // game's rows; 0 for no match, for the empty text and for a game id that
    // is no game.
    int16_t payout(std::string_view res, int16_t bet) const;
    int16_t payoutFor(Category category, int16_t bet) const;

private:
    const GameState& m_state;
};
