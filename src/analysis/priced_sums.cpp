#include "analysis/priced_sums.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <string>

#include "analysis/combination_index.h"
#include "analysis/parallel.h"
#include "cashier/pay_variants.h"

namespace analysis {

namespace {

// Cards held and the highest card of each of the 32 masks, worked out when
// compiling: the build targets processors without a popcount instruction,
// and these run for every deal.
struct MaskFacts {
    std::array<uint8_t, 32> size{};
    std::array<uint8_t, 32> high{};
    constexpr MaskFacts()
    {
        for (unsigned m = 1; m < 32; ++m) {
            size[m] = static_cast<uint8_t>(std::popcount(m));
            high[m] = static_cast<uint8_t>(std::bit_width(m) - 1);
        }
    }
};
constexpr MaskFacts kMask{};

template <class Count, class Pay>
void price(const Count* counts, int stride, const int32_t* rowPay, size_t first, size_t last, Pay* pay,
           int64_t* square)
{
    for (size_t set = first; set < last; ++set) {
        const Count* c = counts + set * stride;
        int64_t p = 0, q = 0;
        for (int r = 0; r < stride; ++r) {
            const int64_t rowP = rowPay[r + 1];
            p += static_cast<int64_t>(c[r]) * rowP;
            q += static_cast<int64_t>(c[r]) * rowP * rowP;
        }
        pay[set] = static_cast<Pay>(p);
        square[set] = q;
    }
}

} // namespace

PricedSums::PricedSums(const SubsetSums& sums, std::span<const int32_t> perCoin, int threads) : m_sums(sums)
{
    const CategoryTable& table = sums.table();
    if (const std::string problem = payTableProblem(table.gameId(), perCoin); !problem.empty())
        throw std::invalid_argument(problem);
    for (size_t r = 0; r < perCoin.size(); ++r)
        m_rowPay[r + 1] = perCoin[r];

    const int n = table.deckSize();
    const int stride = sums.stride();
    for (int size = 0; size <= 3; ++size) {
        const size_t sets = static_cast<size_t>(choose(n, size));
        m_pay[size].resize(sets);
        m_square[size].resize(sets);
        price(sums.rowCounts(size, 0), stride, m_rowPay.data(), 0, sets, m_pay[size].data(), m_square[size].data());
    }
    // The four-card sets are nearly all the work: threads take blocks of them.
    const size_t sets4 = static_cast<size_t>(choose(n, 4));
    m_pay4.resize(sets4);
    m_square[4].resize(sets4);
    constexpr size_t kBlock = 16384;
    std::atomic<size_t> next{0};
    onThreads(threads, [&](int) {
        for (size_t first = next.fetch_add(kBlock); first < sets4; first = next.fetch_add(kBlock))
            price(sums.rowCounts4(0), stride, m_rowPay.data(), first, std::min(first + kBlock, sets4), m_pay4.data(),
                  m_square[4].data());
    });
}

void subsetIndices(const int16_t* sorted, uint32_t* index)
{
    // A set's index is its set without the highest card's, plus that card's term.
    index[0] = 0;
    for (unsigned mask = 1; mask < 32; ++mask) {
        const int high = kMask.high[mask];
        index[mask] = index[mask & ~(1u << high)] + static_cast<uint32_t>(choose(sorted[high], kMask.size[mask]));
    }
}

void holdPaySums(const PricedSums& sums, const uint32_t* index, int64_t* paySums)
{
    // The sums over all hands containing each subset of the deal, less those
    // that also contain a dealt card not held (the Moebius transform of
    // holdPaySums in hold_analysis.cpp).
    for (unsigned mask = 0; mask < 32; ++mask)
        paySums[mask] = sums.pay(kMask.size[mask], index[mask]);
    // Stage by stage, the 16 masks without the bit in blocks, so no mask is
    // tested: the hottest loop of a return.
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned block = 0; block < 32; block += 2 * bit)
            for (unsigned mask = block; mask < block + bit; ++mask)
                paySums[mask] -= paySums[mask + bit];
}

int64_t holdSquareSum(const PricedSums& sums, const uint32_t* index, unsigned heldMask)
{
    // Inclusion and exclusion over the dealt cards not held.
    const unsigned free = ~heldMask & 31u;
    int64_t sum = 0;
    for (unsigned sub = free;; sub = (sub - 1) & free) {
        const unsigned set = heldMask | sub;
        const int64_t s = sums.square(kMask.size[set], index[set]);
        sum += (kMask.size[sub] & 1) ? -s : s;
        if (sub == 0)
            break;
    }
    return sum;
}

void holdMoments(const PricedSums& sums, const int16_t* sorted, PayMoments* moments)
{
    uint32_t index[32];
    subsetIndices(sorted, index);
    int64_t paySums[32];
    holdPaySums(sums, index, paySums);
    for (unsigned mask = 0; mask < 32; ++mask)
        moments[mask] = {paySums[mask], holdSquareSum(sums, index, mask)};
}

} // namespace analysis
