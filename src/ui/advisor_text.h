#pragma once
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/game_state.h"

// How the advisor writes cards and numbers.
namespace advisor_text {

// A card as a player names it: "K♠", "10♥", "A♦", "2♣", "Joker"; a deuce reads
// "2" in every game. Empty for an index that is no card.
QString cardName(const GameState& state, int16_t index);
// Red for hearts and diamonds, black otherwise.
QColor cardColour(const GameState& state, int16_t index);

// What the hold of mask keeps of the dealt cards (bit p: position p), as
// "K♠ K♥"; the hold of nothing reads kDrawFive.
QString holdName(const GameState& state, const std::array<int16_t, 5>& cards, uint8_t mask);
inline const char* const kDrawFive = "Draw five";

// "99.54%" (two decimals), or "–" when there is nothing to show.
QString percent(std::optional<double> ratio);
// Credits with two decimals ("123.45"); a positive amount that would read
// "0.00" gets four ("0.0040"), so a cost is never shown as nothing.
QString credits(double amount);
// "Best hold", or "Cost: 3.21 credits over the fifty hands".
QString verdict(bool best, double cost);

// A game under one table: its name alone for the written table (pays empty
// or the written pays), "Jacks or Better 8/5" for a known variant,
// "Jacks or Better (custom 800-50-...)" for a table of the player's own.
QString tableName(int32_t gameId, const std::vector<int32_t>& pays);

} // namespace advisor_text
