#pragma once
#include <cstdint>
#include <future>
#include <vector>

#include "analysis/exact_ratio.h"
#include "analysis/game_tables.h"
#include "eval/category.h"

namespace analysis {

// A game's return under perfect play: every deal played with its best hold
// (ties broken as ranksBefore in hold_analysis.h, the dealt cards taken in
// ascending deck order), each hand drawing from the cards it has not seen.
struct GameReturn {
    int32_t gameId = 0;
    // Expected pay per credit bet, exactly (0.99543... for Jacks or Better).
    ExactRatio value;

    struct Row {
        Category category; // Category::None: the hand pays nothing
        int16_t perCredit;
        ExactRatio probability; // of ending the draw in this row
    };
    // The pay table's rows best first, then the row of hands that pay nothing.
    std::vector<Row> rows;
    // Deals examined: one per class of deals alike up to the suits.
    int64_t dealClasses = 0;
};

// Works it out from the game's tables on `threads` threads; a quarter of a
// second or so on two cores for a 52-card game, the tables aside.
GameReturn computeReturn(const GameTables& tables, int threads = 2);

// The return of a game, started in the background on the first call for that
// game (tables included) and kept: later calls get the same result. Poll it
// with wait_for(0s) to stay responsive. Throws std::invalid_argument for an id
// that is no game.
std::shared_future<GameReturn> perfectPlayReturn(int32_t gameId);

} // namespace analysis
