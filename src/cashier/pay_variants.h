#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Pay tables a game is known to be offered with, and the checks a table the
// player writes must pass. Every table of a game has the game's own rows in
// the game's own order (payTable(gameId)); only the pays differ, so a hand's
// category is always what the game's evaluator names it.

// The most a row may pay per coin bet: at five coins a hand wins at most
// 500,000 credits, which the pay path carries in 32 bits.
constexpr int64_t kMaxPayPerCoin = 100000;
// The longest pay table of any game.
constexpr int kMaxPayRows = 11;

struct PayVariant {
    std::string_view name; // "9/6", "Full pay 800/200/25/15/9/5/3/2/2/1"
    std::array<int32_t, kMaxPayRows> perCoin{};
    int rows = 0;

    std::span<const int32_t> pays() const { return {perCoin.data(), static_cast<size_t>(rows)}; }
};

// The game's variants, its written table first (the default); empty for an
// id that is no game.
std::span<const PayVariant> payVariants(int32_t gameId);

// The written table's pays per coin, in row order.
std::vector<int32_t> writtenPays(int32_t gameId);

// Why the game cannot pay `perCoin`: a wrong number of rows, a pay below 0 or
// above kMaxPayPerCoin, an id that is no game. Empty when it can.
std::string payTableProblem(int32_t gameId, std::span<const int64_t> perCoin);
std::string payTableProblem(int32_t gameId, std::span<const int32_t> perCoin);

// Reads pays per coin written as whole decimal numbers separated by commas
// ("800,50,25,9,6,4,3,2,1"), and checks them for the game. On success
// `problem` is empty; otherwise it says, in one line, what is wrong and
// `pays` is empty.
struct ParsedPays {
    std::vector<int32_t> pays;
    std::string problem;
};
ParsedPays parsePays(int32_t gameId, std::string_view text);

// The pays as whole decimal numbers with `separator` between them: with the
// comma, the text parsePays reads back ("800,50,25,9,6,4,3,2,1"). Every place
// that writes a table's pays as text goes through here, so a table kept in
// one place reads the same in another.
std::string payText(std::span<const int32_t> pays, std::string_view separator = ",");
