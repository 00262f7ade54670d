/*
 * Starts each game's table build at most once, on its own thread, and gives every caller for that
 * game the same shared future.
 */
#include "analysis/background_tables.h"

#include <array>
#include <mutex>
#include <stdexcept>
#include <string>

#include "analysis/game_tables.h"
#include "cards/games.h"

namespace analysis {

std::shared_future<void> tablesInBackground(int32_t gameId)
{
    const GameInfo* game = findGame(gameId);
    if (!game)
        throw std::invalid_argument("no game has the id " + std::to_string(gameId));
    // The lock covers both the check and the start, so two callers at once cannot start two builds
    // for one game.
    static std::mutex guard;
    // Never destroyed, so leaving the program does not wait for a build.
    static auto* const builds = new std::array<std::shared_future<void>, 8>;
    std::lock_guard lock(guard);
    // The slot is the game's position in allGames().
    std::shared_future<void>& slot = (*builds)[static_cast<size_t>(game - allGames().data())];
    if (!slot.valid())
        slot = std::async(std::launch::async, [gameId] { gameTables(gameId); }).share();
    return slot;
}

} // namespace analysis
