// One whole play of the rules without any window: Max Bet and deal, hold
// nothing, draw fifty hands, evaluate and pay each; on the strong generator
// the game deals with and on the seeded one of the tests and tools. And the
// cost of one card's draw (randomUpTo) on each.
#include <benchmark/benchmark.h>

#include <memory>

#include "entropy/strong_random.h"
#include "table/table_play.h"

namespace {

enum GeneratorKind : int64_t { kStrong = 0, kSeeded = 1 };

std::unique_ptr<Random> makeGenerator(int64_t kind)
{
    return kind == kStrong ? std::make_unique<Random>(strongRandom()) : std::make_unique<Random>(12345);
}

void BM_WholePlay(benchmark::State& st)
{
    GameState state;
    state.selectGame(static_cast<int32_t>(st.range(0)));
    const auto random = makeGenerator(st.range(1));
    cHandEvaluator evaluator(state);
    evaluator.HE_Initialize();
    cCashier cashier(state);
    TablePlay play(state, *random, evaluator, cashier);
    for (auto _ : st) {
        play.setCredits(1'000'000);
        play.maxBet();
        DrawOutcome out = play.draw(5);
        benchmark::DoNotOptimize(out.win);
    }
    st.SetItemsProcessed(st.iterations());
    st.SetLabel(st.range(1) == kStrong ? "strong" : "seeded");
}

// The widest bound a deal asks for (0..53, two jokers).
void BM_DrawOneCard(benchmark::State& st)
{
    const auto random = makeGenerator(st.range(0));
    for (auto _ : st)
        benchmark::DoNotOptimize(random->randomUpTo(53));
    st.SetItemsProcessed(st.iterations());
    st.SetLabel(st.range(0) == kStrong ? "strong" : "seeded");
}

} // namespace

BENCHMARK(BM_WholePlay)
    ->ArgsProduct({{JACKS_OR_BETTER, DOUBLE_JOKER_POKER, DEUCES_AND_JOKER}, {kStrong, kSeeded}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawOneCard)->Arg(kStrong)->Arg(kSeeded)->Unit(benchmark::kNanosecond);
