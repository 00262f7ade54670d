#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/games.h"

// The options the subcommands share. Each accepts "--name value" and
// "--name=value", at most once; "--" ends the options, so every later
// argument is a card (or "-") even when it starts with a dash.
struct ToolOptions {
    const GameInfo* game = nullptr;
    std::optional<int16_t> bet;
    std::optional<std::string_view> pays; // --pays as written; the command checks it against its game
    bool help = false;
    std::vector<std::string_view> words; // everything that is no option, in order ("-" included)
};

struct OptionRules {
    bool allowBet = false;
    bool allowPays = false;
};

// Reads the arguments after a subcommand's name. On a bad argument returns
// its message (one line, no program name) and leaves `out` partly filled.
std::string parseOptions(std::span<const std::string_view> args, OptionRules rules, ToolOptions& out);

// A bet per hand, 1..5, written in decimal.
std::optional<int16_t> parseBet(std::string_view text);

// The message for a game that parseGame does not know.
std::string unknownGameMessage(std::string_view text);
