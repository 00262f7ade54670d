#pragma once
#include <cstdint>
#include <future>
#include <span>
#include <vector>

#include "analysis/exact_ratio.h"
#include "analysis/game_tables.h"
#include "analysis/priced_sums.h"
#include "analysis/priced_sums.h"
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
        int32_t perCredit;
        ExactRatio probability; // of ending the draw in this row
    };
    // The pay table's rows best first, then the row of hands that pay nothing
    // (left empty when the caller did not ask for them).
    std::vector<Row> rows;
    // Deals examined: one per class of deals alike up to the suits.
    int64_t dealClasses = 0;

    // The variance of one hand's pay per coin bet under the same play (19.51
    // for Jacks or Better 9/6, the figure pay tables are published with).
    double variance = 0;
    // The standard deviation of a whole play's win in credits, five credits
    // on each of fifty hands. The fifty hands of a deal draw independently
    // once the hold is made, so the play's variance per coin is the mean over
    // deals of 50 sigma^2 + 2500 mu^2, less (50 x the return)^2, with mu and
    // sigma^2 the mean and variance of one hand under the deal's best hold.
    double playSd = 0;
};

// Works it out from the game's tables on `threads` threads, at the written
// pays, rows included; a tenth of a second or so on two cores for a 52-card
// game, the tables aside.
GameReturn computeReturn(const GameTables& tables, int threads = 2);
// The same at any pays of the game's rows (perCoin, in payTable order; the
// checks of payTableProblem). Without rowDetail it leaves the rows out and
// takes a few tens of milliseconds. Throws std::invalid_argument for pays
// the game cannot take.
GameReturn computeReturn(const GameTables& tables, std::span<const int32_t> perCoin, int threads = 2,
                         bool rowDetail = false);
GameReturn computeReturn(const PricedSums& priced, int threads = 2, bool rowDetail = false);

// The return of a game, started in the background on the first call for that
// game (tables included) and kept: later calls get the same result. Poll it
// with wait_for(0s) to stay responsive. Throws std::invalid_argument for an id
// that is no game.
std::shared_future<GameReturn> perfectPlayReturn(int32_t gameId);

} // namespace analysis
