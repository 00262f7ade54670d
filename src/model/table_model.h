#pragma once
#include <QObject>
#include <cstdint>

#include "table/table_play.h"

struct GameState;
class cHandEvaluator;
class RevealDriver;

// Where the table stands, as far as the player may act on it.
enum class TablePhase {
    WaitingForBet, // Max Bet, Cash Out, the game buttons and the desk
    Dealt,         // holds and the draw
    Revealing,     // the draw is decided and shown hand by hand; no input
};

// The table's play in one place for the windows: the play itself (TablePlay,
// plain C++), the game it is played in and the pacing of the reveal. Every
// change is told by a signal, so the table window, the advisor, the keys and
// the tests all follow the same truth instead of reading each other's
// controls. The objects given are not owned and must outlive the model.
class TableModel : public QObject {
    Q_OBJECT
public:
    TableModel(GameState& state, cHandEvaluator& evaluator, TablePlay& play, QObject* parent = nullptr);
    ~TableModel() override;

    // Start-up: the evaluator's tables and an empty table.
    void prepare();

    TablePhase phase() const { return m_phase; }
    bool revealing() const { return m_phase == TablePhase::Revealing; }
    const TablePlay& play() const { return m_play; }
    const GameState& gameState() const { return m_state; }
    int32_t credits() const { return m_play.credits(); }
    // True when the cards on show are the test deal, whose small hands keep
    // the cards dealt before it.
    bool testDeal() const { return m_play.testDeal(); }
    // What the last draw decided; complete from drawDecided on.
    const DrawOutcome& lastOutcome() const { return m_outcome; }
    // Milliseconds between two small hands of a reveal.
    int16_t speedDelay() const { return m_speedDelay; }

    // Max Bet: takes the bet and deals. False, changing nothing, when the
    // balance is short of kPlayCost.
    bool maxBet();
    // The test deal: shows the four deuces and the first joker in the large
    // hand, in a play (as a deal) or, refused a bet, only on the table.
    void showTestHand();
    bool toggleHold(int position);
    // Decides the draw at once and reveals it hand by hand at speedDelay().
    void draw(int16_t soundLevel);
    void selectGame(int32_t gameId);
    void setCredits(int32_t credits);
    void nextSpeed();
    void setSpeedDelay(int16_t delay) { m_speedDelay = delay; }
    // Stops a reveal for good (the table is closing): no more signals of it.
    void stopReveal();

signals:
    void phaseChanged(TablePhase phase);
    // The large hand shows a new deal, the test deal included (then testDeal).
    void dealt(bool testDeal);
    void holdChanged(int position, bool held);
    // A draw, complete, as soon as it is decided: the reveal follows.
    void drawDecided(const DrawOutcome& outcome);
    void handRevealed(int hand, const SmallHandResult& result);
    // Every hand is shown; the balance was told just before, and the phase
    // turns back to WaitingForBet just after.
    void drawFinished(const DrawOutcome& outcome);
    void balanceChanged(int32_t credits);
    void gameChanged(int32_t gameId);

private:
    void setPhase(TablePhase phase);
    void finishReveal();

    GameState& m_state;
    cHandEvaluator& m_evaluator;
    TablePlay& m_play;
    RevealDriver* m_reveal = nullptr;
    TablePhase m_phase = TablePhase::WaitingForBet;
    DrawOutcome m_outcome;
    int16_t m_speedDelay = 0;
};
