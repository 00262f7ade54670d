/*
 * Holds the static table of the eight games and looks a game up by id, or from text giving either
 * a name or a decimal id. Returned pointers point into that one array and stay valid for the whole
 * run.
 */
#include "cards/games.h"

#include <charconv>

const std::array<GameInfo, 8>& allGames()
{
    // The array is built on the first call; every later call returns the same array.
    static const std::array<GameInfo, 8> games{{
        {JACKS_OR_BETTER, "Jacks or Better", 51, "PayTables/JacksOrBetterPays/", false},
        {BONUS_POKER, "Bonus Poker", 51, "PayTables/BonusPays/", false},
        {DOUBLE_BONUS_POKER, "Double Bonus Poker", 51, "PayTables/DoubleBonusPays/", false},
        {JOKER_POKER, "Joker Poker", 52, "PayTables/JokerPokerPays/", false},
        {DOUBLE_JOKER_POKER, "Double Joker Poker", 53, "PayTables/DoubleJokerPokerPays/", false},
        {DEUCES_WILD, "Deuces Wild", 51, "PayTables/DeucesWildPays/", true},
        {TENS_OR_BETTER, "Tens or Better", 51, "PayTables/TensOrBetterPays/", false},
        {DEUCES_AND_JOKER, "Deuces and Joker", 52, "PayTables/DeucesAndJokerPays/", true},
    }};
    return games;
}

const GameInfo* findGame(int32_t id)
{
    for (const GameInfo& g : allGames())
        if (g.id == id)
            return &g;
    return nullptr;
}

const GameInfo* parseGame(std::string_view text)
{
    // The exact name is tried first, so text equal to a name never reaches the number parse.
    for (const GameInfo& g : allGames())
        if (g.name == text)
            return &g;
    int32_t id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // The whole text must parse as a decimal id, so "338x" or a number out of int32 range gives
    // nullptr.
    if (ec != std::errc() || ptr != end || text.empty())
        return nullptr;
    return findGame(id);
}
