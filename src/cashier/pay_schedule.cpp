/*
 * Holds, for each game, the pays per coin it pays now, in a slot chosen by the game's place in
 * allGames(); the constructor fills every slot from writtenPays. pays reads a slot, choose
 * replaces it once payTableProblem accepts the pays, useWritten restores it, and isWritten
 * compares it with a freshly built written table.
 */
#include "cashier/pay_schedule.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cards/games.h"
#include "cashier/pay_variants.h"

namespace {

// The game's place in allGames(), or -1.
int slotOf(int32_t gameId)
{
    const GameInfo* game = findGame(gameId);
    return game ? static_cast<int>(game - allGames().data()) : -1;
}

} // namespace

PaySchedule::PaySchedule()
{
    for (const GameInfo& game : allGames())
        m_pays[static_cast<size_t>(slotOf(game.id))] = writtenPays(game.id);
}

std::span<const int32_t> PaySchedule::pays(int32_t gameId) const
{
    const int slot = slotOf(gameId);
    return slot < 0 ? std::span<const int32_t>{} : std::span<const int32_t>(m_pays[static_cast<size_t>(slot)]);
}

bool PaySchedule::isWritten(int32_t gameId) const
{
    const std::span<const int32_t> now = pays(gameId);
    const std::vector<int32_t> written = writtenPays(gameId);
    return std::equal(now.begin(), now.end(), written.begin(), written.end());
}

void PaySchedule::choose(int32_t gameId, std::span<const int32_t> perCoin)
{
    // An id that is no game fails this check and throws, so the slot index used below is never -1.
    if (const std::string problem = payTableProblem(gameId, perCoin); !problem.empty())
        throw std::invalid_argument(problem);
    m_pays[static_cast<size_t>(slotOf(gameId))].assign(perCoin.begin(), perCoin.end());
}

void PaySchedule::useWritten(int32_t gameId)
{
    if (const int slot = slotOf(gameId); slot >= 0)
        m_pays[static_cast<size_t>(slot)] = writtenPays(gameId);
}
