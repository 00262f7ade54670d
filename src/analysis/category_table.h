#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cashier/cashier.h"
#include "eval/category.h"

namespace analysis {

// Every five-card hand that a game's deck can make, named once by the game's
// own evaluator and reduced to the row of the game's own pay table that pays
// it, so an analysis built on it cannot disagree with what the table pays.
// Hands are numbered by their sorted deck indices (combination_index.h).
class CategoryTable {
public:
    // Evaluates all C(deckSize, 5) hands of the game, on `threads` threads.
    // Throws std::invalid_argument for an id that is no game.
    explicit CategoryTable(int32_t gameId, int threads = 2);

    int32_t gameId() const { return m_gameId; }
    // Cards in play: deck indices 0 .. deckSize() - 1 (52, 53 or 54).
    int deckSize() const { return m_deckSize; }

    // The game's pay table, best row first. Row numbers used below are
    // 1 + the position in it; row 0 is "pays nothing".
    std::span<const PayRow> payRows() const { return m_payRows; }
    int rowCount() const { return static_cast<int>(m_payRows.size()) + 1; }
    // Pay per credit of a row (0 for row 0).
    int16_t rowPay(int row) const { return row == 0 ? 0 : m_payRows[row - 1].perCredit; }
    // The category of a row (Category::None for row 0).
    Category rowCategory(int row) const { return row == 0 ? Category::None : m_payRows[row - 1].category; }

    // Row of the hand whose five sorted deck indices have this index.
    uint8_t row(uint32_t handIndex) const { return m_rows[handIndex]; }
    std::span<const uint8_t> rows() const { return m_rows; }

private:
    int32_t m_gameId;
    int m_deckSize;
    std::span<const PayRow> m_payRows;
    std::vector<uint8_t> m_rows;
};

} // namespace analysis
