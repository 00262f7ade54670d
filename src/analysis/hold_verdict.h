#pragma once
#include <cstdint>

#include "analysis/hold_analysis.h"

namespace analysis {

// How the hold a player chose compares with the best hold of the deal.
struct HoldVerdict {
    HoldValue best;   // the ranking's first hold
    HoldValue chosen; // the player's hold
    int rank = 1;     // the chosen hold's place in the ranking, 1 = first
    // True when the chosen hold is expected to win as much as the best one
    // (compared exactly, so a hold tied with the best is a best hold too).
    bool isBest = true;
    // The expected credits the choice gave away over the whole play; 0 for a best hold.
    double cost() const { return isBest ? 0.0 : best.perPlay() - chosen.perPlay(); }
};

// The verdict on the hold whose mask (bit j: the j-th dealt card, as given to
// rankHolds) the player drew with. Only the low five bits of heldMask count.
HoldVerdict judgeHold(const HoldRanking& ranking, uint8_t heldMask);

} // namespace analysis
