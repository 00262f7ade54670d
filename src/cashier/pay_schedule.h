#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The pays per coin each game pays now: its written table unless the player
// chose another for it. The cashier reads it at every call, so a choice
// takes effect at the next hand priced; with no choice made the table pays
// exactly as written.
class PaySchedule {
public:
    PaySchedule();

    // The pays per coin of the game's rows (payTable(gameId) order); empty
    // for an id that is no game.
    std::span<const int32_t> pays(int32_t gameId) const;
    // True while the game pays its written table.
    bool isWritten(int32_t gameId) const;

    // Makes the game pay `perCoin`, one pay per row of its written table.
    // Throws std::invalid_argument (with payTableProblem's message) for pays
    // the game cannot take or an id that is no game, changing nothing.
    void choose(int32_t gameId, std::span<const int32_t> perCoin);
    // Back to the written table.
    void useWritten(int32_t gameId);

private:
    std::array<std::vector<int32_t>, 8> m_pays; // by the game's place in allGames()
};
