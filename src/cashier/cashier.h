#pragma once
#include <cstdint>
#include <string_view>

#include "cards/game_state.h"
#include "cashier/pay_table.h"
#include "eval/category.h"

class PaySchedule;

// The most a hand may bet; a pay is at most this many times a row's pay.
constexpr int16_t kMaxBetPerHand = 5;

// Prices a category under the selected game (read from the GameState at every
// call), at the pays the schedule gives for that game now, or at the written
// table without a schedule. Stateless otherwise.
class cCashier {
public:
    explicit cCashier(const GameState& state, const PaySchedule* schedule = nullptr)
        : m_state(state), m_schedule(schedule)
    {
    }

    // Exact, case-sensitive match of the category text against the selected
    // game's rows; 0 for no match, for the empty text and for a game id that
    // is no game. The pay is 32 bits: a chosen table may pay up to 100,000
    // per coin, 500,000 at five coins. Throws std::out_of_range for a bet
    // outside 0..kMaxBetPerHand, which no table takes.
    int32_t payout(std::string_view res, int16_t bet) const;
    int32_t payoutFor(Category category, int16_t bet) const;

private:
    // The pay per coin of the selected game's row `row` (0-based).
    int32_t perCoin(size_t row) const;

    const GameState& m_state;
    const PaySchedule* m_schedule;
};
