#include "analysis/category_table.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include "analysis/combination_index.h"
#include "analysis/parallel.h"
#include "cards/game_state.h"
#include "eval/hand_evaluator.h"

namespace analysis {

namespace {

// Names every hand whose highest card is `top`; those hands fill the index
// range [C(top, 5), C(top + 1, 5)) in order.
void evaluateTop(const cHandEvaluator& evaluator, const std::array<uint8_t, kCategoryCount>& rowOf,
                 int top, uint8_t* out)
{
    uint32_t index = static_cast<uint32_t>(choose(top, 5));
    int16_t hand[5];
    for (int16_t c3 = 3; c3 < top; ++c3)
        for (int16_t c2 = 2; c2 < c3; ++c2)
            for (int16_t c1 = 1; c1 < c2; ++c1)
                for (int16_t c0 = 0; c0 < c1; ++c0) {
                    hand[0] = c0;
                    hand[1] = c1;
                    hand[2] = c2;
                    hand[3] = c3;
                    hand[4] = static_cast<int16_t>(top);
                    out[index++] = rowOf[static_cast<int>(evaluator.evaluateCategory(hand))];
                }
}

} // namespace

CategoryTable::CategoryTable(int32_t gameId, int threads) : m_gameId(gameId)
{
    GameState state;
    if (!state.selectGame(gameId))
        throw std::invalid_argument("no game has the id " + std::to_string(gameId));
    m_deckSize = state.lastCardIndex + 1;
    m_payRows = payTable(gameId);

    // A category the table does not list pays nothing: row 0.
    std::array<uint8_t, kCategoryCount> rowOf{};
    for (size_t r = 0; r < m_payRows.size(); ++r)
        rowOf[static_cast<int>(m_payRows[r].category)] = static_cast<uint8_t>(r + 1);

    m_rows.resize(static_cast<size_t>(choose(m_deckSize, 5)));
    // The highest cards carry the most hands, so they are handed out first.
    std::atomic<int> nextTop{m_deckSize - 1};
    onThreads(threads, [&](int) {
        // An evaluator of its own on each thread; they only read the state.
        cHandEvaluator evaluator(state);
        evaluator.HE_Initialize();
        for (int top = nextTop--; top >= 4; top = nextTop--)
            evaluateTop(evaluator, rowOf, top, m_rows.data());
    });
}

} // namespace analysis
