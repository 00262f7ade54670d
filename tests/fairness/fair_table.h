#pragma once
// A table of its own for the fairness tests: state, a generator and the
// play. Only the deal and drawCards are used, so no hand is evaluated.
#include <cstdint>
#include <random>
#include <span>

#include "cashier/cashier.h"
#include "eval/hand_evaluator.h"
#include "table/table_play.h"

// Sample sizes. Under a sanitizer every draw costs several times more and
// the whole suite runs there too, so the samples shrink tenfold; the
// thresholds are exact for any size, so the tests stay just as strict in kind.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VANTORO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VANTORO_SANITIZED 1
#endif
#endif
#ifdef VANTORO_SANITIZED
inline constexpr int64_t kSampleScale = 10;
#else
inline constexpr int64_t kSampleScale = 1;
#endif

// Which generator deals: the repeatable one of the tests and tools, or the
// strong one the game plays with.
enum class Generator { Seeded, Strong };

// The strong generator, keyed from a source that answers from `seed`, so its
// statistics come out the same on every run. It is keyed again every 64 KiB,
// so a test of a million deals goes through hundreds of keys.
inline Keystream repeatableKeystream(uint64_t seed)
{
    return Keystream(
        [seed, call = uint64_t(0)](std::span<uint8_t> out) mutable {
            std::mt19937_64 bits(seed ^ (0x9E3779B97F4A7C15u * ++call));
            for (uint8_t& b : out)
                b = static_cast<uint8_t>(bits());
            return true;
        },
        64 * 1024);
}

struct FairTable {
    GameState state;
    Random random;
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    TablePlay play{state, random, evaluator, cashier};

    FairTable(int32_t game, uint64_t seed, Generator generator = Generator::Seeded)
        : random(generator == Generator::Strong ? Random(repeatableKeystream(seed)) : Random(seed))
    {
        state.selectGame(game);
    }
    int cards() const { return state.lastCardIndex + 1; }
};

// The slots of small hand k.
inline HandArray slotsOf(const TablePlay& play, int k)
{
    HandArray a;
    play.smallHand(k).getHand(a);
    return a;
}

// Slots of hand h of fifty: 0 the large hand, 1..49 the small hands.
inline HandArray handOf(const TablePlay& play, int h)
{
    return h == 0 ? play.largeHand() : slotsOf(play, h - 1);
}
