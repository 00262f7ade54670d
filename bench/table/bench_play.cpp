// One whole play of the rules without any window: Max Bet and deal, hold
// nothing, draw fifty hands, evaluate and pay each.
#include <benchmark/benchmark.h>

#include "table/table_play.h"

namespace {
void BM_WholePlay(benchmark::State& st)
{
    GameState state;
    state.selectGame(static_cast<int32_t>(st.range(0)));
    cRandom random(12345);
    cHandEvaluator evaluator(state);
    evaluator.HE_Initialize();
    cCashier cashier(state);
    cTablePlay play(state, random, evaluator, cashier);
    for (auto _ : st) {
        play.setCredits(1'000'000);
        play.maxBet();
        DrawOutcome out = play.draw(5);
        benchmark::DoNotOptimize(out.win);
    }
    st.SetItemsProcessed(st.iterations());
}
} // namespace

BENCHMARK(BM_WholePlay)->Arg(JACKS_OR_BETTER)->Arg(DOUBLE_JOKER_POKER)->Arg(DEUCES_AND_JOKER)->Unit(benchmark::kMicrosecond);
