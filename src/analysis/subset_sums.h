#pragma once
#include <cstdint>
#include <vector>

#include "analysis/category_table.h"

namespace analysis {

// For every set of 0 to 5 cards of a game's deck: over all five-card hands
// that contain it, the sum of the pay per credit and the number of hands of
// each pay row. The hands that a hold can draw to are those that contain the
// held cards and none of the other dealt cards; inclusion and exclusion over
// the dealt cards turns these sums into that (hold_analysis.h).
class SubsetSums {
public:
    explicit SubsetSums(const CategoryTable& table, int threads = 2);

    const CategoryTable& table() const { return m_table; }

    // Sum of the pay per credit over the hands containing the set of `size`
    // cards with this index (combination_index.h); size 5 is the hand itself.
    int64_t paySum(int size, uint32_t index) const
    {
        if (size == 5)
            return m_table.rowPay(m_table.row(index));
        return size == 0 ? m_pay0 : m_pay[size][index];
    }

    // Adds sign times the number of hands of each pay row 1 .. rowCount() - 1
    // that contain the set to counts[1 ..]; counts[0] is not touched.
    void addRowCounts(int size, uint32_t index, int64_t sign, int64_t* counts) const;

    // The same counts read directly, for pricing every set under other pays:
    // stride() entries per set, paying rows 1 .. rowCount() - 1 in order.
    int stride() const { return m_stride; }
    const uint8_t* rowCounts4(uint32_t index) const { return m_count4.data() + static_cast<size_t>(index) * m_stride; }
    // size 0 to 3
    const uint32_t* rowCounts(int size, uint32_t index) const
    {
        return m_count[size].data() + static_cast<size_t>(index) * m_stride;
    }

private:
    const CategoryTable& m_table;
    int m_stride; // paying rows per set
    // Pay sums of the sets of 1 to 4 cards (at most C(53, 4) * 2000, which
    // fits 32 bits); all 5-card hands together need 64.
    int64_t m_pay0 = 0;
    std::vector<int32_t> m_pay[5];
    // Hands per paying row, set by set: at most 50 for four cards, so a byte.
    std::vector<uint8_t> m_count4;
    std::vector<uint32_t> m_count[4];
};

} // namespace analysis
