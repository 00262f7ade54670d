#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Game ids as the table and the stored state know them.
enum GameId : int32_t {
    JACKS_OR_BETTER = 333,
    BONUS_POKER = 334,
    DOUBLE_BONUS_POKER = 335,
    JOKER_POKER = 336,
    DOUBLE_JOKER_POKER = 337,
    DEUCES_WILD = 338,
    TENS_OR_BETTER = 339,
    DEUCES_AND_JOKER = 340,
};

struct GameInfo {
    int32_t id;
    std::string_view name;           // "Jacks or Better"
    int16_t lastCardIndex;           // highest deck index in play: 51, 52 or 53
    std::string_view payTableFolder; // "PayTables/JacksOrBetterPays/" (always '/')
    bool wildDeuces;
};

// The eight games in id order (333 .. 340).
const std::array<GameInfo, 8>& allGames();
// nullptr for an id that is not a game.
const GameInfo* findGame(int32_t id);
// By exact name ("Deuces Wild") or by id written in decimal ("338"); nullptr otherwise.
const GameInfo* parseGame(std::string_view text);
