#include "analysis/game_tables.h"

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "cards/games.h"

namespace analysis {

const GameTables& gameTables(int32_t gameId)
{
    const GameInfo* game = findGame(gameId);
    if (!game)
        throw std::invalid_argument("no game has the id " + std::to_string(gameId));
    struct Slot {
        std::once_flag once;
        std::unique_ptr<GameTables> tables;
    };
    // Never destroyed: a return still being worked out in the background at
    // exit keeps reading its tables.
    static auto* const slots = new std::array<Slot, 8>;
    Slot& slot = (*slots)[static_cast<size_t>(game - allGames().data())];
    std::call_once(slot.once, [&] { slot.tables = std::make_unique<GameTables>(gameId); });
    return *slot.tables;
}

} // namespace analysis
