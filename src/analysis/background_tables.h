#pragma once
#include <cstdint>
#include <future>

namespace analysis {

// Builds a game's tables (gameTables) on a worker thread on the first call
// for that game and reports when they are there: once the future is ready,
// rankHolds for that game answers at once. Later calls share the same future.
// Throws std::invalid_argument for an id that is no game.
std::shared_future<void> tablesInBackground(int32_t gameId);

} // namespace analysis
