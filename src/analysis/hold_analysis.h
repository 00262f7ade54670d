#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "analysis/game_tables.h"
#include "analysis/priced_sums.h"
#include "cards/game_state.h"

namespace analysis {

constexpr int kHandsPerPlay = 50;
constexpr int kCreditsPerHand = 5;

// One of the 32 ways to play a dealt hand. Every hand of a play draws from
// the cards it has not seen (the deck less its five dealt cards), so all
// fifty hands have the same expectation.
struct HoldValue {
    uint8_t mask = 0;   // bit j set: the j-th dealt card (in the order given) is held
    int8_t held = 0;    // cards held, 0..5
    int64_t paySum = 0; // pay per credit, summed over every possible draw
    int64_t draws = 1;  // the possible draws: C(deck size - 5, 5 - held)

    // Expected pay per credit bet: exactly paySum / draws.
    double perCredit() const { return static_cast<double>(paySum) / static_cast<double>(draws); }
    // Expected pay of the whole play: five credits on each of fifty hands.
    double perPlay() const { return perCredit() * kCreditsPerHand * kHandsPerPlay; }
    // "HH-H-": one character per dealt card in the order given, H held, - drawn.
    std::string maskText() const;
};

// True when `a` ranks before `b`: the higher expectation (compared exactly),
// on equal expectations the hold of more cards, then the hold whose mask text
// comes first with H before - (the earlier cards held).
bool ranksBefore(const HoldValue& a, const HoldValue& b);

using HoldRanking = std::array<HoldValue, 32>;

// The 32 holds of a dealt hand (five deck indices of the game, in any order),
// best first. Throws std::invalid_argument for a card that is not in play in
// the game or a card given twice.
HoldRanking rankHolds(const GameTables& tables, std::span<const int16_t, 5> dealt);
// The same under the selected game of `state` (state.currentGame), with that
// game's tables built on first use and cached (gameTables). The first call
// for a game waits for its tables (a tenth of a second or two);
// perfectPlayReturn (game_return.h) builds them in the background, so a
// window can ask for that when a game is selected.
HoldRanking rankHolds(const GameState& state, std::span<const int16_t, 5> dealt);
// The same at the pays the sums were priced with (any table of the game).
HoldRanking rankHolds(const PricedSums& priced, std::span<const int16_t, 5> dealt);

// The core of both: for five distinct deck indices in ascending order, the
// pay sum over the draws of every hold, paySums[mask] with bit j = sorted[j].
void holdPaySums(const SubsetSums& sums, const int16_t* sorted, int64_t* paySums);

} // namespace analysis
