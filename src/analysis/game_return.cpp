#include "analysis/game_return.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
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

// Sums by the number of cards held, whose draws share one denominator.
struct Totals {
    std::array<int64_t, 6> pay{};
    std::array<std::array<int64_t, kMaxRows>, 6> rows{};

    void add(const Totals& o)
    {
        for (int k = 0; k < 6; ++k) {
            pay[k] += o.pay[k];
            for (int r = 0; r < kMaxRows; ++r)
                rows[k][r] += o.rows[k][r];
        }
    }
};

void playDeal(const SubsetSums& sums, const CanonicalDeal& deal, Totals& totals)
{
    const int n = sums.table().deckSize();
    int64_t paySums[32];
    holdPaySums(sums, deal.cards, paySums);

    HoldValue best;
    for (unsigned mask = 0; mask < 32; ++mask) {
        HoldValue v;
        v.mask = static_cast<uint8_t>(mask);
        v.held = static_cast<int8_t>(std::popcount(mask));
        v.paySum = paySums[mask];
        v.draws = choose(n - 5, 5 - v.held);
        if (mask == 0 || ranksBefore(v, best))
            best = v;
    }
    const int k = best.held;
    totals.pay[k] += deal.weight * best.paySum;

    // The rows of the best hold's draws, by the same inclusion and exclusion.
    int64_t counts[kMaxRows] = {};
    const unsigned free = ~static_cast<unsigned>(best.mask) & 31u;
    for (unsigned sub = free;; sub = (sub - 1) & free) {
        const unsigned set = best.mask | sub;
        sums.addRowCounts(std::popcount(set), subsetIndex(deal.cards, set), (std::popcount(sub) & 1) ? -1 : 1, counts);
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

} // namespace

GameReturn computeReturn(const GameTables& tables, int threads)
{
    const CategoryTable& table = tables.table;
    const int n = table.deckSize();
    if (table.rowCount() > kMaxRows)
        throw std::logic_error("pay table too long for the analysis");
    const std::vector<CanonicalDeal> deals = canonicalDeals(n);

    Totals totals;
    std::mutex merge;
    std::atomic<size_t> next{0};
    constexpr size_t kChunk = 2048;
    onThreads(threads, [&](int) {
        Totals mine;
        for (size_t first = next.fetch_add(kChunk); first < deals.size(); first = next.fetch_add(kChunk)) {
            const size_t last = std::min(first + kChunk, deals.size());
            for (size_t i = first; i < last; ++i)
                playDeal(tables.sums, deals[i], mine);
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
    for (int r = 1; r <= table.rowCount(); ++r) {
        const int row = r % table.rowCount(); // row 0, no win, last
        result.rows.push_back({table.rowCategory(row), table.rowPay(row),
                               ratio([&](int k) { return totals.rows[k][row]; })});
    }
    return result;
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
