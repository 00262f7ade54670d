// The analysis: the 32 holds of a deal once the tables stand, the tables
// themselves, and the exact return of each game.
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "analysis/game_return.h"
#include "analysis/game_tables.h"
#include "analysis/hold_analysis.h"
#include "analysis/mistake_warning.h"
#include "cards/games.h"
#include "cashier/pay_variants.h"

namespace {

// Random deals of the game's deck, the same ones on every run.
std::vector<std::array<int16_t, 5>> someDeals(int deckSize, int count)
{
    std::mt19937 rng(20240611);
    std::vector<std::array<int16_t, 5>> deals;
    while (static_cast<int>(deals.size()) < count) {
        std::array<int16_t, 5> d{};
        for (int k = 0; k < 5; ++k) {
            bool fresh = false;
            while (!fresh) {
                d[k] = static_cast<int16_t>(rng() % deckSize);
                fresh = true;
                for (int j = 0; j < k; ++j)
                    fresh = fresh && d[j] != d[k];
            }
        }
        deals.push_back(d);
    }
    return deals;
}

void BM_RankHolds(benchmark::State& st)
{
    const auto& tables = analysis::gameTables(static_cast<int32_t>(st.range(0)));
    const auto deals = someDeals(tables.table.deckSize(), 4096);
    size_t i = 0;
    for (auto _ : st) {
        auto ranking = analysis::rankHolds(tables, deals[i++ % deals.size()]);
        benchmark::DoNotOptimize(ranking);
    }
    st.SetLabel(std::string(findGame(static_cast<int32_t>(st.range(0)))->name));
}

// The warning's decision at the draw, the deal already ranked: one hold of
// the 32 judged against the threshold (must stay far under a millisecond).
void BM_WarningDecision(benchmark::State& st)
{
    const auto& tables = analysis::gameTables(static_cast<int32_t>(st.range(0)));
    const auto deals = someDeals(tables.table.deckSize(), 64);
    std::vector<analysis::HoldRanking> rankings;
    for (const auto& deal : deals)
        rankings.push_back(analysis::rankHolds(tables, deal));
    size_t i = 0;
    for (auto _ : st) {
        const auto& ranking = rankings[i % rankings.size()];
        auto verdict = analysis::costlyHold(ranking, static_cast<uint8_t>(i % 32), analysis::WarnThreshold::AnyCost);
        benchmark::DoNotOptimize(verdict);
        ++i;
    }
    st.SetLabel(std::string(findGame(static_cast<int32_t>(st.range(0)))->name));
}

// The worst case at the draw: the deal's ranking is made then, and judged.
void BM_RankAndWarn(benchmark::State& st)
{
    const auto& tables = analysis::gameTables(static_cast<int32_t>(st.range(0)));
    const auto deals = someDeals(tables.table.deckSize(), 4096);
    size_t i = 0;
    for (auto _ : st) {
        const auto ranking = analysis::rankHolds(tables, deals[i % deals.size()]);
        auto verdict = analysis::costlyHold(ranking, static_cast<uint8_t>(i % 32), analysis::WarnThreshold::MoreThanOne);
        benchmark::DoNotOptimize(verdict);
        ++i;
    }
    st.SetLabel(std::string(findGame(static_cast<int32_t>(st.range(0)))->name));
}

void BM_BuildTables(benchmark::State& st)
{
    for (auto _ : st) {
        analysis::GameTables tables(static_cast<int32_t>(st.range(0)), 2);
        benchmark::DoNotOptimize(&tables);
    }
    st.SetLabel(std::string(findGame(static_cast<int32_t>(st.range(0)))->name));
}

// The return alone, the game's tables built beforehand.
void BM_Return(benchmark::State& st)
{
    const auto& tables = analysis::gameTables(static_cast<int32_t>(st.range(0)));
    for (auto _ : st) {
        auto r = analysis::computeReturn(tables, 2);
        benchmark::DoNotOptimize(r);
    }
    st.SetLabel(std::string(findGame(static_cast<int32_t>(st.range(0)))->name));
}

// An edited pay table of a game whose tables stand: the pays priced again and
// the return, variance and play spread worked out, as the pay-table dialog
// asks at every edit. The written table with its flush lowered by one, so
// the best holds move.
std::vector<int32_t> editedPays(int32_t gameId)
{
    std::vector<int32_t> pays = writtenPays(gameId);
    for (size_t r = 0; r < pays.size(); ++r)
        if (payTable(gameId)[r].category == Category::Flush)
            --pays[r];
    return pays;
}

void BM_ReturnAtEditedPays(benchmark::State& st)
{
    const auto gameId = static_cast<int32_t>(st.range(0));
    const auto& tables = analysis::gameTables(gameId);
    const std::vector<int32_t> pays = editedPays(gameId);
    for (auto _ : st) {
        auto r = analysis::computeReturn(tables, pays, 2);
        benchmark::DoNotOptimize(r);
    }
    st.SetLabel(std::string(findGame(gameId)->name));
}

// The first table of a game: its tables built from nothing, then the same.
void BM_FirstReturnAtEditedPays(benchmark::State& st)
{
    const auto gameId = static_cast<int32_t>(st.range(0));
    const std::vector<int32_t> pays = editedPays(gameId);
    for (auto _ : st) {
        analysis::GameTables tables(gameId, 2);
        auto r = analysis::computeReturn(tables, pays, 2);
        benchmark::DoNotOptimize(r);
    }
    st.SetLabel(std::string(findGame(gameId)->name));
}

// What `vantoro-tool return --all` does: all eight games from nothing, each
// game's tables dropped once its return is known.
void BM_ReturnAllFromScratch(benchmark::State& st)
{
    for (auto _ : st)
        for (const GameInfo& g : allGames()) {
            analysis::GameTables tables(g.id, 2);
            auto r = analysis::computeReturn(tables, 2);
            benchmark::DoNotOptimize(r);
        }
}

void allGameIds(benchmark::internal::Benchmark* b)
{
    for (const GameInfo& g : allGames())
        b->Arg(g.id);
}

} // namespace

BENCHMARK(BM_RankHolds)->Apply(allGameIds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarningDecision)->Apply(allGameIds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankAndWarn)->Apply(allGameIds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTables)->Apply(allGameIds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Return)->Apply(allGameIds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReturnAtEditedPays)->Apply(allGameIds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstReturnAtEditedPays)->Apply(allGameIds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReturnAllFromScratch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
