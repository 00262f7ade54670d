/*
 * Prices a hand category for the selected game: it finds the category's row in the written pay
 * table and takes that row's pay per coin from the schedule when one is set, otherwise from the
 * table. It then checks the bet's range and multiplies the pay by it.
 */
#include "cashier/cashier.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "cashier/pay_schedule.h"

namespace {

int32_t priced(int32_t perCoin, int16_t bet)
{
    // The betting controls keep bets to 1..5; any other bet is a caller's
    // error, not a wrong number.
    if (bet < 0 || bet > kMaxBetPerHand)
        throw std::out_of_range("a bet of " + std::to_string(bet) + " (pay " + std::to_string(perCoin) +
                                " per credit) is outside 0.." + std::to_string(kMaxBetPerHand));
    // A row paying 800 per coin at a bet of 5 gives 4000.
    return perCoin * bet;
}

} // namespace

int32_t cCashier::perCoin(size_t row) const
{
    if (m_schedule) {
        const std::span<const int32_t> pays = m_schedule->pays(m_state.currentGame);
        // When the schedule has no pay for this row, the written table's pay for the row is used
        // instead.
        if (row < pays.size())
            return pays[row];
    }
    return payTable(m_state.currentGame)[row].perCredit;
}

int32_t cCashier::payout(std::string_view res, int16_t bet) const
{
    const std::span<const PayRow> rows = payTable(m_state.currentGame);
    for (size_t r = 0; r < rows.size(); ++r)
        if (categoryText(rows[r].category) == res)
            return priced(perCoin(r), bet);
    // A category with no matching row pays 0, and in that case the bet is not range-checked.
    return 0;
}

int32_t cCashier::payoutFor(Category category, int16_t bet) const
{
    const std::span<const PayRow> rows = payTable(m_state.currentGame);
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].category == category)
            return priced(perCoin(r), bet);
    return 0;
}
