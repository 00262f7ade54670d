#include "analysis/subset_sums.h"

#include <atomic>

#include "analysis/combination_index.h"
#include "analysis/parallel.h"

namespace analysis {

namespace {

using Counts4 = std::vector<uint8_t>;

// The four-card sets that contain a hand's highest card t all have t as their
// own highest card, so they lie in [C(t, 4), C(t + 1, 4)), apart from the
// sets of other tops: threads that split the tops never write the same set.
void countWithTop(const CategoryTable& table, int top, int stride, Counts4& counts)
{
    const uint8_t* rows = table.rows().data() + choose(top, 5);
    const int64_t base = choose(top, 4);
    for (int c3 = 3; c3 < top; ++c3) {
        const int64_t k3 = choose(c3, 3);
        for (int c2 = 2; c2 < c3; ++c2) {
            const int64_t k2 = choose(c2, 2), k2up = choose(c2, 3);
            for (int c1 = 1; c1 < c2; ++c1) {
                const int64_t k1 = c1, k1up = choose(c1, 2);
                for (int c0 = 0; c0 < c1; ++c0) {
                    const uint8_t row = *rows++;
                    if (!row)
                        continue;
                    const int64_t k0 = c0;
                    uint8_t* at = counts.data() + row - 1;
                    at[(base + k1 + k2 + k3) * stride]++;        // without c0
                    at[(base + k0 + k2 + k3) * stride]++;        // without c1
                    at[(base + k0 + k1up + k3) * stride]++;      // without c2
                    at[(base + k0 + k1up + k2up) * stride]++;    // without c3
                }
            }
        }
    }
}

// The set without the hand's highest card c4: hand index = set index +
// C(c4, 5). For one c4 the sets run through [0, C(c4, 4)) in order, reading
// the hands in order too. Threads take blocks of sets.
void countWithoutTop(const CategoryTable& table, int64_t first, int64_t last, int stride, Counts4& counts)
{
    const uint8_t* rows = table.rows().data();
    for (int c4 = 4; c4 < table.deckSize(); ++c4) {
        const int64_t end = std::min(last, choose(c4, 4));
        const uint8_t* hand = rows + choose(c4, 5);
        for (int64_t set = first; set < end; ++set)
            if (const uint8_t row = hand[set])
                counts[set * stride + row - 1]++;
    }
}

// Sets of `size` cards from sets of size + 1: each hand containing a set of
// `size` cards contains 5 - size of the larger sets that contain it.
template <class From>
void countFromLarger(int deckSize, int size, int stride, const std::vector<From>& larger, std::vector<uint32_t>& counts)
{
    counts.assign(static_cast<size_t>(choose(deckSize, size)) * stride, 0);
    int16_t cards[5];
    const int big = size + 1;
    // Walk the larger sets in index order with their cards.
    for (int i = 0; i < big; ++i)
        cards[i] = static_cast<int16_t>(i);
    const int64_t sets = choose(deckSize, big);
    for (int64_t set = 0; set < sets; ++set) {
        const From* from = larger.data() + set * stride;
        for (int drop = 0; drop < big; ++drop) {
            const unsigned mask = ((1u << big) - 1) & ~(1u << drop);
            uint32_t* to = counts.data() + static_cast<size_t>(subsetIndex(cards, mask)) * stride;
            for (int r = 0; r < stride; ++r)
                to[r] += from[r];
        }
        // Next set in colex order.
        int i = 0;
        while (i + 1 < big && cards[i] + 1 == cards[i + 1])
            ++i;
        ++cards[i];
        for (int j = 0; j < i; ++j)
            cards[j] = static_cast<int16_t>(j);
    }
    for (uint32_t& c : counts)
        c /= static_cast<uint32_t>(5 - size);
}

template <class Count, class Pay>
void sumPays(const CategoryTable& table, int stride, const Count* counts, size_t first, size_t last, Pay* pay)
{
    for (size_t set = first; set < last; ++set) {
        Pay sum = 0;
        for (int r = 0; r < stride; ++r)
            sum += static_cast<Pay>(counts[set * stride + r]) * table.rowPay(r + 1);
        pay[set] = sum;
    }
}

} // namespace

SubsetSums::SubsetSums(const CategoryTable& table, int threads) : m_table(table), m_stride(table.rowCount() - 1)
{
    const int n = table.deckSize();
    const int64_t sets4 = choose(n, 4);
    m_count4.assign(static_cast<size_t>(sets4) * m_stride, 0);

    std::atomic<int> nextTop{n - 1};
    onThreads(threads, [&](int) {
        for (int top = nextTop--; top >= 4; top = nextTop--)
            countWithTop(table, top, m_stride, m_count4);
    });
    constexpr int64_t kBlock = 4096;
    std::atomic<int64_t> nextBlock{0};
    onThreads(threads, [&](int) {
        for (int64_t first = nextBlock.fetch_add(kBlock); first < sets4; first = nextBlock.fetch_add(kBlock))
            countWithoutTop(table, first, std::min(first + kBlock, sets4), m_stride, m_count4);
    });

    // The smaller sets are few; one thread adds them up while the others price
    // the four-card sets.
    m_pay[4].resize(static_cast<size_t>(sets4));
    onThreads(threads, [&](int t) {
        if (t == 0) {
            countFromLarger(n, 3, m_stride, m_count4, m_count[3]);
            for (int size = 2; size >= 0; --size)
                countFromLarger(n, size, m_stride, m_count[size + 1], m_count[size]);
            for (int size = 1; size <= 3; ++size) {
                m_pay[size].resize(m_count[size].size() / m_stride);
                sumPays(table, m_stride, m_count[size].data(), 0, m_pay[size].size(), m_pay[size].data());
            }
            sumPays(table, m_stride, m_count[0].data(), 0, 1, &m_pay0);
        }
        if (t == 1 || threads < 2)
            sumPays(table, m_stride, m_count4.data(), 0, static_cast<size_t>(sets4), m_pay[4].data());
    });
}

void SubsetSums::addRowCounts(int size, uint32_t index, int64_t sign, int64_t* counts) const
{
    const size_t base = static_cast<size_t>(index) * m_stride;
    if (size == 4) {
        for (int r = 0; r < m_stride; ++r)
            counts[r + 1] += sign * m_count4[base + r];
    } else if (size < 4) {
        for (int r = 0; r < m_stride; ++r)
            counts[r + 1] += sign * m_count[size][base + r];
    } else if (const uint8_t row = m_table.row(index)) {
        counts[row] += sign;
    }
}

} // namespace analysis
