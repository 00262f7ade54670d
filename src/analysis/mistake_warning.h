#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "analysis/hold_analysis.h"
#include "analysis/hold_verdict.h"

namespace analysis {

// How costly a hold must be, over the fifty hands at the play's bet, before
// the player is warned at the draw.
enum class WarnThreshold {
    AnyCost,      // any hold that is not a best hold
    MoreThanOne,  // more than 1 credit
    MoreThanTen,  // more than 10 credits
};

// The threshold in credits; a cost must be strictly more than this.
double thresholdCredits(WarnThreshold threshold);
// "any", "1", "10": how a threshold is kept as text. thresholdFromText reads
// exactly those, and nothing else.
std::string_view thresholdText(WarnThreshold threshold);
std::optional<WarnThreshold> thresholdFromText(std::string_view text);

// The verdict on drawing with heldMask when that hold costs more than the
// threshold against the deal's best hold; nothing when the draw may go on
// without a word (a best hold, a tie with it, or a cost within the threshold).
std::optional<HoldVerdict> costlyHold(const HoldRanking& ranking, uint8_t heldMask, WarnThreshold threshold);

} // namespace analysis
