#pragma once
#include <array>
#include <cstdint>

// The combinatorial number system: a k-card set of deck indices
// c0 < c1 < ... < c(k-1) has the index C(c0,1) + C(c1,2) + ... + C(c(k-1),k),
// which numbers the k-sets of the first n cards densely from 0 to C(n,k) - 1,
// in the order of their highest card first (colex).
namespace analysis {

constexpr int kMaxDeckSize = 54; // two jokers: deck indices 0..53

// C(n, k) for n up to kMaxDeckSize and k up to 5; 0 when k > n.
struct BinomialTable {
    std::array<std::array<int64_t, 6>, kMaxDeckSize + 1> c{};
    constexpr BinomialTable()
    {
        for (int n = 0; n <= kMaxDeckSize; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
inline constexpr BinomialTable kBinomials{};

constexpr int64_t choose(int n, int k)
{
    return kBinomials.c[n][k];
}

// Index of the set of the cards picked by `mask` (bit j picks sorted[j]) among
// the sets of the same size. `sorted` must ascend.
constexpr uint32_t subsetIndex(const int16_t* sorted, unsigned mask)
{
    uint32_t index = 0;
    int rank = 0;
    for (int j = 0; j < 5; ++j)
        if (mask & (1u << j))
            index += static_cast<uint32_t>(choose(sorted[j], ++rank));
    return index;
}

} // namespace analysis
