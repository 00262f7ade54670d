#include "analysis/mistake_warning.h"

namespace analysis {

double thresholdCredits(WarnThreshold threshold)
{
    switch (threshold) {
    case WarnThreshold::AnyCost: return 0.0;
    case WarnThreshold::MoreThanOne: return 1.0;
    case WarnThreshold::MoreThanTen: return 10.0;
    }
    return 0.0;
}

std::string_view thresholdText(WarnThreshold threshold)
{
    switch (threshold) {
    case WarnThreshold::AnyCost: return "any";
    case WarnThreshold::MoreThanOne: return "1";
    case WarnThreshold::MoreThanTen: return "10";
    }
    return "any";
}

std::optional<WarnThreshold> thresholdFromText(std::string_view text)
{
    for (WarnThreshold t : {WarnThreshold::AnyCost, WarnThreshold::MoreThanOne, WarnThreshold::MoreThanTen})
        if (text == thresholdText(t))
            return t;
    return std::nullopt;
}

std::optional<HoldVerdict> costlyHold(const HoldRanking& ranking, uint8_t heldMask, WarnThreshold threshold)
{
    const HoldVerdict verdict = judgeHold(ranking, heldMask);
    // isBest is exact, so a hold tied with the best is never "any cost",
    // whatever rounding the cost in credits carries.
    if (verdict.isBest || verdict.cost() <= thresholdCredits(threshold))
        return std::nullopt;
    return verdict;
}

} // namespace analysis
