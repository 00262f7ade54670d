// The cost the recall adds to every draw: encoding one play, and encoding it
// and writing it into an additions file that holds ten plays already (the
// write includes the store's flush to disk and its rename, as the game's
// does); and reading all ten back, as the recall window and the tool do.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "recall/recall_record.h"
#include "recall/recall_store.h"
#include "settings/ini_settings_store.h"
#include "table/table_play.h"

namespace fs = std::filesystem;

namespace {

struct Plays {
    GameState state;
    Random random{2026};
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    TablePlay play{state, random, evaluator, cashier};

    Plays()
    {
        evaluator.HE_Initialize();
        state.selectGame(DOUBLE_JOKER_POKER);
        play.setCredits(2000000000);
    }

    RecallPlay next(uint32_t sequence)
    {
        const int32_t before = play.credits();
        play.maxBet();
        const RecallDeal deal{state.currentGame, {play.largeHand()[0], play.largeHand()[1], play.largeHand()[2],
                                                 play.largeHand()[3], play.largeHand()[4]},
                              before, kBetPerHand};
        play.toggleHold(int(sequence % 5));
        return recallPlayFrom(deal, play.draw(0), play.credits(), sequence, "2026-12-13T12:15:00Z");
    }
};

struct AdditionsFile {
    fs::path dir = fs::temp_directory_path() / ("vantoro-bench-recall-" + std::to_string(::getpid()));
    AdditionsFile() { fs::create_directories(dir); }
    ~AdditionsFile()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_RecallEncode(benchmark::State& state)
{
    Plays plays;
    const RecallPlay play = plays.next(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeRecallPlay(play));
}
BENCHMARK(BM_RecallEncode)->Unit(benchmark::kMicrosecond);

void BM_RecallEncodeAndWrite(benchmark::State& state)
{
    AdditionsFile file;
    IniSettingsStore store(file.dir / "additions.ini");
    Plays plays;
    uint32_t sequence = 0;
    for (; sequence < kRecallPlays; ++sequence)
        writeRecallPlay(store, plays.next(sequence));
    for (auto _ : state) {
        state.PauseTiming();
        const RecallPlay play = plays.next(sequence++);
        state.ResumeTiming();
        if (!writeRecallPlay(store, play))
            state.SkipWithError(store.lastError().c_str());
    }
}
BENCHMARK(BM_RecallEncodeAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecallReadTen(benchmark::State& state)
{
    AdditionsFile file;
    IniSettingsStore store(file.dir / "additions.ini");
    Plays plays;
    for (uint32_t sequence = 0; sequence < kRecallPlays; ++sequence)
        writeRecallPlay(store, plays.next(sequence));
    for (auto _ : state)
        benchmark::DoNotOptimize(readRecall(store));
}
BENCHMARK(BM_RecallReadTen)->Unit(benchmark::kMillisecond);

} // namespace
