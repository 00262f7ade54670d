#pragma once
// A table of its own for the fairness tests: state, a seeded generator and
// the play. Only the deal and drawCards are used, so no hand is evaluated.
#include <cstdint>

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

struct FairTable {
    GameState state;
    cRandom random;
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    cTablePlay play{state, random, evaluator, cashier};

    FairTable(int32_t game, uint64_t seed) : random(seed) { state.selectGame(game); }
    int cards() const { return state.lastCardIndex + 1; }
};

// The slots of small hand k.
inline HandArray slotsOf(const cTablePlay& play, int k)
{
    HandArray a;
    play.smallHand(k).getHand(a);
    return a;
}

// Slots of hand h of fifty: 0 the large hand, 1..49 the small hands.
inline HandArray handOf(const cTablePlay& play, int h)
{
    return h == 0 ? play.largeHand() : slotsOf(play, h - 1);
}
