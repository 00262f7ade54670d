#include "analysis/game_return.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>

#include "analysis/canonical_deals.h"
#include "analysis/combination_index.h"
#include "analysis/hold_analysis.h"
#include "analysis/parallel.h"
#include "cards/games.h"

namespace analysis {

namespace {

constexpr int kMaxRows = 24;
using Wide = __int128;

// Sums by the number of cards held, whose draws share one denominator.
struct Totals {
    std::array<Wide, 6> pay{};    // weight x the best hold's pay sum
    std::array<Wide, 6> square{}; // weight x its sum of squared pays
    std::array<Wide, 6> paySquared{}; // weight x (its pay sum)^2, for the spread between deals
    std::array<std::array<int64_t, kMaxRows>, 6> rows{};

    void add(const Totals& o)
    {
        for (int k = 0; k < 6; ++k) {
            pay[k] += o.pay[k];
            square[k] += o.square[k];
            paySquared[k] += o.paySquared[k];
            for (int r = 0; r < kMaxRows; ++r)
                rows[k][r] += o.rows[k][r];
        }
    }
};

void playDeal(const PricedSums& priced, const CanonicalDeal& deal, bool rowDetail, Totals& totals)
{
    const SubsetSums& sums = priced.sums();
    const int n = sums.table().deckSize();
    uint32_t index[32];
    subsetIndices(deal.cards, index);
    int64_t paySums[32];
    holdPaySums(priced, index, paySums);

    // Cards held by each mask, once: the build has no popcount instruction.
    static constexpr std::array<int8_t, 32> kHeld = [] {
        std::array<int8_t, 32> held{};
        for (unsigned m = 0; m < 32; ++m)
            held[m] = static_cast<int8_t>(std::popcount(m));
        return held;
    }();
    HoldValue best;
    for (unsigned mask = 0; mask < 32; ++mask) {
        HoldValue v;
        v.mask = static_cast<uint8_t>(mask);
        v.held = kHeld[mask];
        v.paySum = paySums[mask];
        v.draws = choose(n - 5, 5 - v.held);
        if (mask == 0 || ranksBefore(v, best))
            best = v;
    }
    const int k = best.held;
    // The squares matter for the best hold only.
    const Wide s1 = best.paySum;
    totals.pay[k] += deal.weight * s1;
    totals.square[k] += deal.weight * Wide{holdSquareSum(priced, index, best.mask)};
    totals.paySquared[k] += deal.weight * s1 * s1;
    if (!rowDetail)
        return;

    // The rows of the best hold's draws, by the same inclusion and exclusion.
    int64_t counts[kMaxRows] = {};
    const unsigned free = ~static_cast<unsigned>(best.mask) & 31u;
    for (unsigned sub = free;; sub = (sub - 1) & free) {
        const unsigned set = best.mask | sub;
        sums.addRowCounts(std::popcount(set), index[set], (std::popcount(sub) & 1) ? -1 : 1, counts);
        if (sub == 0)
            break;
    }
    int64_t winning = 0;
    for (int r = 1; r < sums.table().rowCount(); ++r) {
        totals.rows[k][r] += deal.weight * counts[r];
        winning += counts[r];
    }
    totals.rows[k][0] += deal.weight * (best.draws - winning);
}

// The deals of a deck, worked out once per deck size: every return of the
// same deck walks the same ones.
const std::vector<CanonicalDeal>& dealsOf(int deckSize)
{
    static std::mutex guard;
    // Never destroyed, like the returns below: leaving the program waits for nothing.
    static auto* const cache = new std::array<std::vector<CanonicalDeal>, 3>;
    std::lock_guard lock(guard);
    std::vector<CanonicalDeal>& deals = (*cache)[static_cast<size_t>(deckSize - 52)];
    if (deals.empty())
        deals = canonicalDeals(deckSize);
    return deals;
}

} // namespace

GameReturn computeReturn(const PricedSums& priced, int threads, bool rowDetail)
{
    const CategoryTable& table = priced.sums().table();
    const int n = table.deckSize();
    if (table.rowCount() > kMaxRows)
        throw std::logic_error("pay table too long for the analysis");
    const std::vector<CanonicalDeal>& deals = dealsOf(n);

    Totals totals;
    std::mutex merge;
    std::atomic<size_t> next{0};
    constexpr size_t kChunk = 2048;
    onThreads(threads, [&](int) {
        Totals mine;
        for (size_t first = next.fetch_add(kChunk); first < deals.size(); first = next.fetch_add(kChunk)) {
            const size_t last = std::min(first + kChunk, deals.size());
            for (size_t i = first; i < last; ++i)
                playDeal(priced, deals[i], rowDetail, mine);
        }
        std::lock_guard lock(merge);
        totals.add(mine);
    });

    // Holding k cards leaves C(n - 5, 5 - k) draws: bring the six
    // denominators to their least common multiple.
    using Integer = ExactRatio::Integer;
    int64_t common = 1; // 7,669,695 for 52 cards
    for (int k = 0; k <= 5; ++k)
        common = std::lcm(common, choose(n - 5, 5 - k));
    auto ratio = [&](auto amountHolding) {
        Integer sum = 0;
        for (int k = 0; k <= 5; ++k)
            sum += static_cast<Integer>(amountHolding(k)) * static_cast<Integer>(common / choose(n - 5, 5 - k));
        return ExactRatio(sum, static_cast<Integer>(common) * static_cast<Integer>(choose(n, 5)));
    };

    GameReturn result;
    result.gameId = table.gameId();
    result.dealClasses = static_cast<int64_t>(deals.size());
    result.value = ratio([&](int k) { return totals.pay[k]; });
    if (rowDetail)
        for (int r = 1; r <= table.rowCount(); ++r) {
            const int row = r % table.rowCount(); // row 0, no win, last
            result.rows.push_back({table.rowCategory(row), priced.rowPay(row),
                                   ratio([&](int k) { return totals.rows[k][row]; })});
        }

    // E[X^2] over every hand, and E[mu^2] over the deals, mu being one
    // hand's mean under the deal's best hold; long double keeps the digits
    // the difference with the squared return needs.
    long double square = 0, meanSquared = 0;
    for (int k = 0; k <= 5; ++k) {
        const long double draws = static_cast<long double>(choose(n - 5, 5 - k));
        square += static_cast<long double>(totals.square[k]) / draws;
        meanSquared += static_cast<long double>(totals.paySquared[k]) / (draws * draws);
    }
    const long double allDeals = static_cast<long double>(choose(n, 5));
    square /= allDeals;
    meanSquared /= allDeals;
    const long double mean = static_cast<long double>(result.value.numerator()) /
                             static_cast<long double>(result.value.denominator());
    const long double hands = kHandsPerPlay;
    result.variance = static_cast<double>(square - mean * mean);
    const long double playVariance =
        hands * (square - meanSquared) + hands * hands * meanSquared - hands * hands * mean * mean;
    result.playSd = static_cast<double>(kCreditsPerHand * std::sqrt(std::max<long double>(playVariance, 0)));
    return result;
}

GameReturn computeReturn(const GameTables& tables, std::span<const int32_t> perCoin, int threads, bool rowDetail)
{
    const PricedSums priced(tables.sums, perCoin, threads);
    return computeReturn(priced, threads, rowDetail);
}

GameReturn computeReturn(const GameTables& tables, int threads)
{
    std::vector<int32_t> written;
    for (const PayRow& row : tables.table.payRows())
        written.push_back(row.perCredit);
    return computeReturn(tables, written, threads, true);
}

std::shared_future<GameReturn> perfectPlayReturn(int32_t gameId)
{
    const GameInfo* game = findGame(gameId);
    if (!game)
        throw std::invalid_argument("no game has the id " + std::to_string(gameId));
    static std::mutex guard;
    // Never destroyed, so leaving the program does not wait for a return
    // still being worked out.
    static auto* const results = new std::array<std::shared_future<GameReturn>, 8>;
    std::lock_guard lock(guard);
    std::shared_future<GameReturn>& slot = (*results)[static_cast<size_t>(game - allGames().data())];
    if (!slot.valid())
        slot = std::async(std::launch::async, [gameId] { return computeReturn(gameTables(gameId)); }).share();
    return slot;
}

} // namespace analysis
