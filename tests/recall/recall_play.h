#pragma once
// Real plays for the recall's tests: a seeded table deals, holds and draws.
#include <string>

#include "recall/recall_record.h"
#include "table/table_play.h"

struct PlayedTable {
    GameState state;
    Random random;
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    TablePlay play{state, random, evaluator, cashier};

    explicit PlayedTable(int32_t game, uint64_t seed = 7) : random(seed)
    {
        evaluator.HE_Initialize();
        state.selectGame(game);
        play.setCredits(100000);
    }

    // One play holding the positions of holdMask (bit p = position p); the
    // test deal when asked.
    RecallPlay playOnce(uint32_t sequence, unsigned holdMask, bool testDeal = false)
    {
        const int32_t before = play.credits();
        play.maxBet();
        if (testDeal)
            play.setTestHand();
        RecallDeal deal{state.currentGame, {}, before, kBetPerHand};
        std::copy_n(play.largeHand().begin(), 5, deal.dealt.begin());
        for (int p = 0; p < 5; ++p)
            if (holdMask & (1u << p))
                play.toggleHold(p);
        const DrawOutcome outcome = play.draw(0);
        return recallPlayFrom(deal, outcome, play.credits(), sequence, "2026-12-13T12:15:00Z");
    }
};
