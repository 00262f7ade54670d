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

    // The sums over the hands containing the set of `size` cards with this
    // index (combination_index.h); size 5 is the hand itself.
    int64_t pay(int size, uint32_t index) const
    {
        switch (size) {
        case 5: return m_rowPay[m_sums.table().row(index)];
        case 4: return m_pay4[index];
        default: return m_pay[size][index];
        }
    }
    int64_t square(int size, uint32_t index) const
    {
        if (size == 5) {
            const int64_t pay = m_rowPay[m_sums.table().row(index)];
            return pay * pay;
        }
        return m_square[size][index];
    }
    PayMoments at(int size, uint32_t index) const { return {pay(size, index), square(size, index)}; }

private:
    const SubsetSums& m_sums;
    std::array<int32_t, 32> m_rowPay{};
    // A four-card set's hands pay at most 50 x 100,000: 32 bits, so the
    // array the search for the best hold reads most stays small.
    std::vector<int32_t> m_pay4;
    std::vector<int64_t> m_pay[4];
    std::vector<int64_t> m_square[5];
};

// index[mask]: the index of the set of the dealt cards that mask picks (bit j
// = sorted[j]) among the sets of its size, for five ascending deck indices.
void subsetIndices(const int16_t* sorted, uint32_t* index);

// The pay sum over the draws of every hold, paySums[mask], bit j = sorted[j]
// held, from the subset indices of the deal.
void holdPaySums(const PricedSums& sums, const uint32_t* index, int64_t* paySums);
// The sum of the squared pays over the draws of one hold.
int64_t holdSquareSum(const PricedSums& sums, const uint32_t* index, unsigned heldMask);

// Both for every hold of five ascending deck indices.
void holdMoments(const PricedSums& sums, const int16_t* sorted, PayMoments* moments);

} // namespace analysis
