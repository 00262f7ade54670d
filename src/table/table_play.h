#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/game_state.h"
#include "cards/hand.h"
#include "cards/random.h"
#include "cashier/cashier.h"
#include "eval/category.h"
#include "eval/hand_evaluator.h"
#include "table/table_constants.h"

// What one small hand showed at the draw, in reveal order.
struct SmallHandResult {
    std::array<int16_t, 5> cards{};     // its final cards, position by position
    Category category = Category::None; // None also for a hand without a bet
    int32_t pay = 0;
    int64_t runningTotal = 0; // the small hands' total win after this hand
};

// Everything a draw decided, complete in itself: the window reveals it step
// by step and the advisor judges it without reading the play again, which
// may have moved on by then.
struct DrawOutcome {
    std::array<SmallHandResult, kSmallHands> small{};
    std::array<int16_t, 5> largeShown{}; // the large hand's final cards in drawn order
    std::array<bool, 5> held{};          // the positions the player held
    bool testDeal = false;               // the large hand was the test deal
    Category largeCategory = Category::None;
    int32_t largePay = 0;
    int64_t smallTotal = 0; // S: the small hands' total win
    int64_t win = 0;        // W: the play's win, S plus the large hand's pay
    std::string_view sound; // the sound event to request, empty for none
    // What the win could not add because the balance stops at the largest
    // int32_t; the player must be told, as those credits are gone.
    int64_t creditsNotAdded = 0;

    // held as bits, bit p for position p: the form the advisor ranks holds in.
    uint8_t heldMask() const;
};

// The play of the table without any window: deal, hold and draw across fifty
// hands, the bet and the credits. The table's model (model/table_model.h)
// tells the windows what it decides; tests and benchmarks drive it directly.
class TablePlay {
public:
    TablePlay(GameState& state, Random& random, const cHandEvaluator& evaluator, const cCashier& cashier);

    // Max Bet: with at least kPlayCost credits, takes the bet, sets every hand's bet
    // to 5 and deals; returns false (changing nothing) when the balance is short.
    bool maxBet();
    // The deal: clears the hands and deals five distinct cards into the large
    // hand, copied into every small hand. Takes no credits.
    void deal();
    // Toggles the hold of position p (0..4) while holding is possible. Returns
    // whether anything changed.
    bool toggleHold(int p);
    bool isHeld(int p) const { return m_discard[p] == 0; }
    // The positions held now as bits, bit p for position p (as DrawOutcome).
    uint8_t heldMask() const;
    // The draw: every hand replaces its unheld positions with cards of its own,
    // then all hands are evaluated and paid, the balance updated and the sound
    // chosen by the win and the sound level. Ends the play.
    DrawOutcome draw(int16_t soundLevel);
    // The test deal: the large hand becomes the four deuces and the first joker.
    // The small hands keep what was dealt; testDeal() tells so until the next deal.
    void setTestHand();
    bool testDeal() const { return m_testDeal; }

    void resetHands();
    void dealCards();
    void drawCards();
    static bool isInHand(int16_t key, const int16_t* hand, int n);
    // The end-of-draw sound: "super", "big win", "small win", "nothing" or "".
    static std::string_view chooseSound(int64_t win, int16_t soundLevel, Random& random);

    int32_t credits() const { return m_credits; }
    void setCredits(int32_t credits) { m_credits = credits; }
    int16_t totalBet() const { return m_totalBet; }
    bool dealt() const { return m_dealt; }
    bool canHold() const { return m_canHold; }
    int16_t bet(int hand) const { return m_bets[hand]; } // 0 = large hand, k + 1 = small hand k
    const HandArray& largeHand() const { return m_largeHand; }
    const cHand& smallHand(int k) const { return m_smallHands[k]; }
    const GameState& state() const { return m_state; }

private:
    // Adds a win without wrapping past the largest balance; returns what did
    // not fit (0 when all of it was added).
    int64_t addCredits(int64_t amount);

    GameState& m_state;
    Random& m_random;
    const cHandEvaluator& m_evaluator;
    const cCashier& m_cashier;

    int32_t m_credits = 0;
    int16_t m_totalBet = 0;
    bool m_dealt = false;
    bool m_canHold = false;
    bool m_testDeal = false;
    std::array<int16_t, 51> m_bets{}; // index 50 is never used
    HandArray m_largeHand{};          // slot 10 is never written
    std::array<cHand, kSmallHands> m_smallHands{};
    std::array<int16_t, 6> m_discard{-1, -1, -1, -1, -1, 0}; // -1 replaced at the draw, 0 held
};

// The speed button: 100 -> 0 -> 200 -> 100 milliseconds per small hand.
int16_t nextSpeedDelay(int16_t delay);
// "Speed >>>", "Speed >>   ", "Speed >    "; empty for any other delay.
std::string_view speedCaption(int16_t delay);
