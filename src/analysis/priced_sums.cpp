#include "analysis/priced_sums.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <string>

#include "analysis/combination_index.h"
#include "analysis/parallel.h"
#include "cashier/pay_variants.h"

namespace analysis {

namespace {

template <class Count>
void price(const Count* counts, int stride, const int32_t* rowPay, size_t first, size_t last, PayMoments* out)
{
    for (size_t set = first; set < last; ++set) {
        const Count* c = counts + set * stride;
        PayMoments m;
        for (int r = 0; r < stride; ++r) {
            const int64_t pay = rowPay[r + 1];
            m.pay += static_cast<int64_t>(c[r]) * pay;
            m.square += static_cast<int64_t>(c[r]) * pay * pay;
        }
        out[set] = m;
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
        m_sets[size].resize(static_cast<size_t>(choose(n, size)));
        price(sums.rowCounts(size, 0), stride, m_rowPay.data(), 0, m_sets[size].size(), m_sets[size].data());
    }
    // The four-card sets are nearly all the work: threads take blocks of them.
    const size_t sets4 = static_cast<size_t>(choose(n, 4));
    m_sets[4].resize(sets4);
    constexpr size_t kBlock = 16384;
    std::atomic<size_t> next{0};
    onThreads(threads, [&](int) {
        for (size_t first = next.fetch_add(kBlock); first < sets4; first = next.fetch_add(kBlock))
            price(sums.rowCounts4(0), stride, m_rowPay.data(), first, std::min(first + kBlock, sets4),
                  m_sets[4].data());
    });
}

void holdMoments(const PricedSums& sums, const int16_t* sorted, PayMoments* moments)
{
    // The sums over all hands containing each subset of the deal, then the
    // same Moebius transform as holdPaySums (hold_analysis.cpp): for each
    // hold, only the hands of the held cards and cards not dealt remain.
    uint32_t index[32];
    index[0] = 0;
    moments[0] = sums.at(0, 0);
    for (unsigned mask = 1; mask < 32; ++mask) {
        const int high = std::bit_width(mask) - 1;
        const int size = std::popcount(mask);
        index[mask] = index[mask & ~(1u << high)] + static_cast<uint32_t>(choose(sorted[high], size));
        moments[mask] = sums.at(size, index[mask]);
    }
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned mask = 0; mask < 32; ++mask)
            if (!(mask & bit)) {
                moments[mask].pay -= moments[mask | bit].pay;
                moments[mask].square -= moments[mask | bit].square;
            }
}

} // namespace analysis
