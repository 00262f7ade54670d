/*
 * Finds the player's hold in a ranking of the deal's holds and compares its expectation with that
 * of the first hold.
 */
#include "analysis/hold_verdict.h"

namespace analysis {

HoldVerdict judgeHold(const HoldRanking& ranking, uint8_t heldMask)
{
    // Bits above the fifth card are dropped so they cannot stop a match.
    heldMask &= 31u;
    HoldVerdict verdict;
    verdict.best = ranking[0];
    for (size_t i = 0; i < ranking.size(); ++i) {
        if (ranking[i].mask == heldMask) {
            verdict.chosen = ranking[i];
            verdict.rank = static_cast<int>(i) + 1;
            break;
        }
    }
    // paySum <= C(49, 5) * 2000 and draws <= C(49, 5): the products fit.
    verdict.isBest = verdict.chosen.paySum * verdict.best.draws == verdict.best.paySum * verdict.chosen.draws;
    return verdict;
}

} // namespace analysis
