#pragma once
// A monkey at the table: random clicks on any control (enabled or not), keys,
// holds, game changes, speed, the balance-reset dialog with random text, a
// full disk, Cash Out and restarts. After every action it checks what must
// always hold: the balance is what the plays and resets explain, no hand
// holds a card twice, held positions agree across the fifty hands, the phase
// and the enabled controls agree, and nothing is paid or charged twice.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cashier/cashier.h"
#include "eval/hand_evaluator.h"
#include "support/table_fixture.h"

class QWidget;
class frmResetBalance;

// Everything about the play that an action may change, taken before it.
struct TableSnapshot {
    int32_t credits = 0;
    bool dealt = false;
    std::array<HandArray, 50> hands{}; // 0 the large hand, 1..49 the small ones
    std::array<bool, 5> held{};
    int32_t game = 0;
};

class Monkey {
public:
    Monkey(uint64_t seed, int actions);
    ~Monkey();

    // Runs the actions; false at the first broken rule (failure() says which).
    bool run();
    const std::string& failure() const { return m_failure; }
    int actionsDone() const { return m_done; }
    int draws() const { return m_draws; }
    int resets() const { return m_resetsAccepted; }
    int restarts() const { return m_restarts; }
    int bets() const { return m_bets; }
    int refusals() const { return m_refusals; }

private:
    // Start-up over the same store; the balance expected is what start-up
    // makes of the stored text.
    bool openWindow();
    void closeWindow();
    void activate();
    void settleButtons();

    void act();
    void clickSomething();
    void pressSomeKey();
    void typeIntoSoundList();
    void holdSomething();
    void pickGame();
    void press(QWidget* widget);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void inputDuringReveal();

    // The balance-reset dialog, answered from a timer while an action runs.
    void answerDialog();
    struct Typed {
        std::string text;
        enum Kind { Accept, NotNumber, Negative, TooBig } kind;
        int32_t value; // for Accept
    };
    Typed typedBalance();

    TableSnapshot snapshot() const;
    void checkAfter(const TableSnapshot& before, size_t eventsBefore, int promptsBefore);
    void checkDraw(const TableSnapshot& before, size_t eventsBefore);
    void checkControls();
    bool isTestHand() const;
    void fail(const std::string& what);
    void note(const std::string& action);

    uint64_t m_seed;
    int m_actions;
    std::mt19937_64 m_rng;
    uint64_t m_tableSeed; // the table's generator, apart from the monkey's own
    int m_done = 0;

    // The table of the window tests, with the table's own reset dialog.
    TestTable m_table;
    MemorySettingsStore& m_store = m_table.store;
    RecordingTableSound& m_sound = m_table.sound;
    QStringList& m_prompts = m_table.prompts;
    MainWindow* m_window = nullptr; // the open window, or none

    // The ledger: what the balance must be.
    int64_t m_expected = 0;
    bool m_resetAccepted = false; // during the current action
    int32_t m_resetValue = 0;     // the last one accepted
    int m_resetsThisAction = 0;
    int m_dialogAttempts = 0;
    bool m_closeBoxAction = false;
    bool m_cashOutPressed = false;
    int m_dealsThisAction = 0; // counted from the model's dealt and drawFinished
    int m_drawsThisAction = 0;
    bool m_testHandInPlay = false;
    int32_t m_dealtGame = 0; // the game of the cards on show; 0 before the first deal

    // An evaluator and cashier of the monkey's own, to price each hand.
    GameState m_refState;
    cHandEvaluator m_refEvaluator{m_refState};
    cCashier m_refCashier{m_refState};

    std::string m_failure;
    std::deque<std::string> m_log;
    int m_draws = 0;
    int m_resetsAccepted = 0;
    int m_restarts = 0;
    int m_bets = 0;
    int m_refusals = 0;
};
