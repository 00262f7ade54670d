// Speed of naming hands: one evaluateHand through the front on random,
// unsorted hands, and the enumeration of every hand of a game's deck (what
// `vantoro-tool count` does).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "cards/game_state.h"
#include "cards/random.h"
#include "eval/category_count.h"
#include "eval/hand_evaluator.h"

namespace {

using Hand5 = std::array<int16_t, 5>;

// Distinct random cards of the game's deck, in the order drawn (unsorted).
std::vector<Hand5> randomHands(const GameState& state, size_t count)
{
    Random random(0x5eed);
    std::vector<Hand5> hands(count);
    for (Hand5& hand : hands) {
        for (int i = 0; i < 5; ++i) {
            bool repeated;
            do {
                hand[i] = random.randomUpTo(state.lastCardIndex);
                repeated = false;
                for (int j = 0; j < i; ++j)
                    repeated |= hand[j] == hand[i];
            } while (repeated);
        }
    }
    return hands;
}

void BM_EvaluateHand(benchmark::State& bench)
{
    GameState state;
    state.selectGame(static_cast<int32_t>(bench.range(0)));
    cHandEvaluator front(state);
    front.HE_Initialize();
    // Larger than the branch predictor can learn, small enough for the cache.
    const std::vector<Hand5> pool = randomHands(state, 1 << 14);
    size_t next = 0;
    for (auto _ : bench) {
        Hand5 hand = pool[next]; // evaluation sorts the hand: work on a copy
        next = (next + 1) & (pool.size() - 1);
        benchmark::DoNotOptimize(front.evaluateHand(hand.data()));
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_EvaluateHand)->DenseRange(333, 340)->ArgName("game");

void BM_CountAllHands(benchmark::State& bench)
{
    GameState state;
    state.selectGame(static_cast<int32_t>(bench.range(0)));
    uint64_t hands = 0;
    for (auto _ : bench) {
        const CategoryCounts counts = countAllHands(state);
        for (uint64_t n : counts)
            hands += n;
        benchmark::DoNotOptimize(counts);
    }
    bench.SetItemsProcessed(static_cast<int64_t>(hands));
}
BENCHMARK(BM_CountAllHands)->DenseRange(333, 340)->ArgName("game")->Unit(benchmark::kMillisecond);

} // namespace
