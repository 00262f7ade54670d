#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/subset_sums.h"

namespace analysis {

// Over the five-card hands that contain one set of cards: the sum of the pay
// per coin and the sum of its square.
struct PayMoments {
    int64_t pay = 0;
    int64_t square = 0;
};

// A game's subset sums priced under any pays of its rows. Which row a hand
// falls in never changes with the pays, so the row counts of SubsetSums are
// priced again, not the hands evaluated again: a few milliseconds. The sums
// fit 64 bits for pays up to 100,000 per coin (the square over all 3.2
// million hands of a 54-card deck stays below 4e16).
class PricedSums {
public:
    // perCoin: one pay per row of the game's table, in its order. Throws
    // std::invalid_argument for the wrong number of pays or a pay outside
    // 0..kMaxPayPerCoin.
    PricedSums(const SubsetSums& sums, std::span<const int32_t> perCoin, int threads = 2);
    PricedSums(const PricedSums&) = delete;
    PricedSums& operator=(const PricedSums&) = delete;

    const SubsetSums& sums() const { return m_sums; }
    // Pay per coin of a row (0 for row 0, no win).
    int32_t rowPay(int row) const { return m_rowPay[static_cast<size_t>(row)]; }

    // The moments of the set of `size` cards with this index
    // (combination_index.h); size 5 is the hand itself.
    PayMoments at(int size, uint32_t index) const
    {
        if (size == 5) {
            const int64_t pay = m_rowPay[m_sums.table().row(index)];
            return {pay, pay * pay};
        }
        return m_sets[size][index];
    }

private:
    const SubsetSums& m_sums;
    std::array<int32_t, 32> m_rowPay{};
    std::vector<PayMoments> m_sets[5];
};

// For five distinct deck indices in ascending order, the moments of the pay
// over the draws of every hold: moments[mask], bit j = sorted[j] held.
void holdMoments(const PricedSums& sums, const int16_t* sorted, PayMoments* moments);

} // namespace analysis
