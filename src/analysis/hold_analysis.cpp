#include "analysis/hold_analysis.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "analysis/combination_index.h"

namespace analysis {

namespace {

// The mask text read as a binary number with the first card highest, so a
// larger key means earlier cards held.
unsigned textOrderKey(unsigned mask)
{
    unsigned key = 0;
    for (int j = 0; j < 5; ++j)
        if (mask & (1u << j))
            key |= 1u << (4 - j);
    return key;
}

} // namespace

std::string HoldValue::maskText() const
{
    std::string text(5, '-');
    for (int j = 0; j < 5; ++j)
        if (mask & (1u << j))
            text[j] = 'H';
    return text;
}

bool ranksBefore(const HoldValue& a, const HoldValue& b)
{
    // paySum <= C(49, 5) * 2000 and draws <= C(49, 5): the products fit.
    const int64_t left = a.paySum * b.draws;
    const int64_t right = b.paySum * a.draws;
    if (left != right)
        return left > right;
    if (a.held != b.held)
        return a.held > b.held;
    return textOrderKey(a.mask) > textOrderKey(b.mask);
}

void holdPaySums(const SubsetSums& sums, const int16_t* sorted, int64_t* paySums)
{
    // The sums over all hands containing each subset of the deal...
    uint32_t index[32];
    index[0] = 0;
    paySums[0] = sums.paySum(0, 0);
    for (unsigned mask = 1; mask < 32; ++mask) {
        // A set's index is its set without the highest card's, plus that card's term.
        const int high = std::bit_width(mask) - 1;
        const int size = std::popcount(mask);
        index[mask] = index[mask & ~(1u << high)] + static_cast<uint32_t>(choose(sorted[high], size));
        paySums[mask] = sums.paySum(size, index[mask]);
    }
    // ...less those that also contain a dealt card not held: a Moebius
    // transform over the supersets leaves, for each hold, exactly the hands
    // made of the held cards and cards not dealt.
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned mask = 0; mask < 32; ++mask)
            if (!(mask & bit))
                paySums[mask] -= paySums[mask | bit];
}

namespace {

// paySumsOf(sorted, paySums) fills the pay sums of the 32 holds of the deal
// in ascending deck order.
template <class PaySums>
HoldRanking rankHoldsWith(int n, std::span<const int16_t, 5> dealt, PaySums&& paySumsOf)
{
    for (int j = 0; j < 5; ++j) {
        if (dealt[j] < 0 || dealt[j] >= n)
            throw std::invalid_argument("card " + std::to_string(dealt[j]) + " is not in play in this game (deck indices 0 to " +
                                        std::to_string(n - 1) + ")");
        for (int i = 0; i < j; ++i)
            if (dealt[i] == dealt[j])
                throw std::invalid_argument("card " + std::to_string(dealt[j]) + " is dealt twice");
    }
    // Positions in ascending order of deck index.
    std::array<int, 5> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });
    int16_t sorted[5];
    for (int i = 0; i < 5; ++i)
        sorted[i] = dealt[order[i]];

    int64_t paySums[32];
    paySumsOf(sorted, paySums);

    HoldRanking ranking;
    for (unsigned sortedMask = 0; sortedMask < 32; ++sortedMask) {
        HoldValue& v = ranking[sortedMask];
        v.mask = 0;
        for (int i = 0; i < 5; ++i)
            if (sortedMask & (1u << i))
                v.mask |= static_cast<uint8_t>(1u << order[i]);
        v.held = static_cast<int8_t>(std::popcount(sortedMask));
        v.paySum = paySums[sortedMask];
        v.draws = choose(n - 5, 5 - v.held);
    }
    std::sort(ranking.begin(), ranking.end(), ranksBefore);
    return ranking;
}

} // namespace

HoldRanking rankHolds(const GameTables& tables, std::span<const int16_t, 5> dealt)
{
    return rankHoldsWith(tables.table.deckSize(), dealt,
                         [&](const int16_t* sorted, int64_t* paySums) { holdPaySums(tables.sums, sorted, paySums); });
}

HoldRanking rankHolds(const PricedSums& priced, std::span<const int16_t, 5> dealt)
{
    return rankHoldsWith(priced.sums().table().deckSize(), dealt, [&](const int16_t* sorted, int64_t* paySums) {
        uint32_t index[32];
        subsetIndices(sorted, index);
        holdPaySums(priced, index, paySums);
    });
}

HoldRanking rankHolds(const GameState& state, std::span<const int16_t, 5> dealt)
{
    return rankHolds(gameTables(state.currentGame), dealt);
}

} // namespace analysis
