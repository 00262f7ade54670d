#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cards/game_state.h"

// Five cards written as text, the way a person or a script names a hand:
// deck indices or text codes ("13s 1h 10d 4c 16j"), read for the game that
// is selected in the given state (so a deuce is "2s" or, in a deuces game,
// also "16s").
struct ParsedHand {
    std::array<int16_t, 5> cards{}; // deck indices, in the order given
    std::string error;              // empty when the text named five different cards
    bool ok() const { return error.empty(); }
};

// Five cards separated by blanks, tabs or commas.
ParsedHand parseHandLine(const GameState& state, std::string_view line);
// Five cards given one per word (as on a command line).
ParsedHand parseHandWords(const GameState& state, std::span<const std::string_view> words);

// The text codes of the first `count` cards of a hand, separated by blanks;
// "?" for an entry that holds no card.
std::string handText(const GameState& state, const int16_t* hand, int count = 5);
