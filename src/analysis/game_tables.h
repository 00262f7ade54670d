#pragma once
#include <cstdint>

#include "analysis/category_table.h"
#include "analysis/subset_sums.h"

namespace analysis {

// Everything the analysis of one game needs: the category of every hand and
// the sums over every set of cards. About 10 MB per game.
struct GameTables {
    explicit GameTables(int32_t gameId, int threads = 2) : table(gameId, threads), sums(table) {}
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

    CategoryTable table;
    SubsetSums sums;
};

// The tables of a game, built on first use (about a quarter of a second) and
// kept until the program ends; safe to call from any thread, and a second
// caller waits for the first one's build. Throws std::invalid_argument for
// an id that is no game.
const GameTables& gameTables(int32_t gameId);

} // namespace analysis
