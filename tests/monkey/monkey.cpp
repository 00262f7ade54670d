/*
 * Drives the real table window with seeded random input and checks after every action that the
 * game still obeys its rules. run() opens the table, then for each action takes a snapshot, lets
 * act() pick a weighted random input (clicks, keys, holds, deals, game choices, resets, a failing
 * disk, Cash Out, the close box, a hand-edited balance), lets pressed buttons settle, waits out
 * any reveal and hands the snapshot to checkAfter. checkAfter carries the expected balance from
 * action to action in m_expected, working it out from bets, accepted resets and wins priced by a
 * reference evaluator and cashier, and it also checks cards, draws, hold pictures, controls and
 * sound. The reset dialog is answered by answerDialog from a zero-interval timer. Only the first
 * failure is kept, with the seed and the last 40 actions, and a closed table is opened again with
 * the same generator.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>

#include "images/button_images.h"
#include "images/card_manager.h"
#include "settings/numeric_text.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"
#include "ui/picture_box.h"
#include "ui/reset_balance_dialog.h"
#include "ui/small_hand_frame.h"

using namespace settings_keys;

namespace {

// The five cards the test deal puts in slots 0..4 of the large hand; 52 lies past a deck's last
// card and is let through only in the large hand while the test hand is in play.
constexpr std::array<int16_t, 5> kTestHand{51, 49, 50, 48, 52};

// All ten slots, the five shown and the five discards, separated by spaces, for failure messages.
std::string handText(const HandArray& a)
{
    std::ostringstream s;
    for (int i = 0; i < 10; ++i)
        s << (i ? " " : "") << a[i];
    return s.str();
}

// Keeps the expected balance within what an int32 can hold: for example 2147483000 plus a win of
// 1000 gives 2147483647.
int64_t saturated(int64_t v)
{
    return std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

} // namespace

// Both the monkey's choices and the table's generator come from `seed`, the table's through a
// different value, so one seed replays the same run.
Monkey::Monkey(uint64_t seed, int actions) : m_seed(seed), m_actions(actions), m_rng(seed), m_tableSeed(seed ^ 0x7AB1E)
{
    // A separate evaluator, initialised once, that lets checkAfter price each hand without relying
    // on the table's own evaluation.
    m_refEvaluator.HE_Initialize();
}

Monkey::~Monkey()
{
    // Closes the table even when run() stopped early on a failure.
    closeWindow();
}

void Monkey::note(const std::string& action)
{
    // Static, so the environment is read once per process; set VANTORO_MONKEY_TRACE to print every
    // action with the play's credits, deal, reveal and hold state.
    static const bool trace = std::getenv("VANTORO_MONKEY_TRACE") != nullptr;
    if (trace && m_window) {
        const TablePlay& play = m_window->model().play();
        std::string held;
        for (int p = 0; p < 5; ++p)
            held += play.isHeld(p) ? 'H' : '-';
        std::fprintf(stderr, "#%d %s  [credits %d dealt %d revealing %d held %s]\n", m_done, action.c_str(),
                     play.credits(), play.dealt(), m_window->model().revealing(), held.c_str());
    }
    m_log.push_back("#" + std::to_string(m_done) + " " + action);
    // Only the last 40 actions are kept for the failure report.
    if (m_log.size() > 40)
        m_log.pop_front();
}

void Monkey::fail(const std::string& what)
{
    // Later checks would only report what follows from the first fault, so only the first failure
    // is recorded.
    if (!m_failure.empty())
        return;
    std::ostringstream s;
    s << "monkey seed " << m_seed << " (rerun with VANTORO_MONKEY_SEED=" << m_seed << "), action " << m_done
      << ": " << what << "\nlast actions:\n";
    for (const auto& line : m_log)
        s << "  " << line << '\n';
    m_failure = s.str();
}

bool Monkey::openWindow()
{
    // The reset dialog stays the table's own: it is answered by answerDialog.
    m_table.realResetDialog = true;
    // Seeded at the first start; every restart goes on with the same generator.
    const bool started = m_table.random ? m_table.openAgain() : m_table.open(m_tableSeed);
    // Null when no table is open, so the checks never reach a closed window through a stale
    // pointer.
    m_window = m_table.isOpen() ? &m_table.window() : nullptr;
    if (!started) {
        fail("start-up failed: " + m_prompts.join(" | ").toStdString());
        return false;
    }
    if (!QTest::qWaitForWindowExposed(m_window)) {
        fail("the window never showed");
        return false;
    }
    // These counters are made after each start and zeroed before each action; checkAfter uses them
    // to catch a single input that played twice.
    QObject::connect(&m_window->model(), &TableModel::dealt, [this] { ++m_dealsThisAction; });
    QObject::connect(&m_window->model(), &TableModel::drawFinished, [this] { ++m_drawsThisAction; });
    activate();
    // What start-up must make of the stored balance: none, 0 or no number
    // gives 1000, anything else is taken as it is.
    const std::string stored = m_store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0");
    // Worked cases: a stored "250" gives 250, while "0", "abc" or a missing key (read as "0")
    // gives kFallbackBalance.
    const auto converted = convertToInt32(stored);
    m_expected = converted.ok() && converted.value != 0 ? converted.value : kFallbackBalance;
    // A fresh start has no test hand on show and no game has dealt yet.
    m_testHandInPlay = false;
    m_dealtGame = 0;
    return true;
}

void Monkey::closeWindow()
{
    m_table.close();
    m_window = nullptr;
}

// An access key presses its button and clicks it 100 ms later, from a timer.
// The monkey lets that click land within the action that pressed the key, so
// that a seed replays the same actions however fast the machine is.
void Monkey::settleButtons()
{
    // True while any button in the window is still held down by an access key's pending click.
    auto anyDown = [this] {
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->isDown())
                return true;
        return false;
    };
    // Checked only while the window shows, since Cash Out or the close box may have closed it
    // during the action.
    if (m_window && m_window->isVisible() && !waitUntil([&] { return !anyDown(); }, 2000, WaitPace::Busy))
        fail("a button stayed pressed");
}

// Keys reach only the active window, as on a desktop: after a modal dialog
// or a restart the table is made active again before the next action.
void Monkey::activate()
{
    // Already active: no wait is needed.
    if (QApplication::activeWindow() == m_window)
        return;
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        fail("the table never became the active window");
}

bool Monkey::run()
{
    if (!openWindow())
        return false;
    // The answerer looks for the reset dialog whenever the event loop turns,
    // including inside the dialog's own modal loop.
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [this] { answerDialog(); });
    // Started before the first action and stopped only after the last one, so a dialog opened by
    // any action is answered.
    answerer.start();

    // Stops at the first failure; m_done is the action number that note() and fail() report.
    for (m_done = 0; m_done < m_actions && m_failure.empty(); ++m_done) {
        const TableSnapshot before = snapshot();
        // The sound and prompt counts before the action, so the checks look only at what this
        // action added.
        const size_t eventsBefore = m_sound.events.size();
        const int promptsBefore = int(m_prompts.size());
        // Per-action flags and counters, set by act(), answerDialog and the signal handlers and
        // read by checkAfter.
        m_resetAccepted = false;
        m_resetsThisAction = 0;
        m_dialogAttempts = 0;
        m_closeBoxAction = false;
        m_cashOutPressed = false;
        m_dealsThisAction = 0;
        m_drawsThisAction = 0;

        activate();
        act();
        settleButtons();
        if (!m_failure.empty())
            break;
        // If the action began a reveal, input is thrown at it before waiting up to 60 s for it to
        // end.
        if (m_window->model().revealing()) {
            inputDuringReveal();
            if (!waitUntil([this] { return !m_window->model().revealing(); }, 60000, WaitPace::Busy))
                fail("the reveal never ended");
        }
        // A popup left open, such as a dropped-down list, is closed so that it cannot swallow the
        // next action's input.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // Every modal dialog should have been closed by answerDialog during the action.
        if (QApplication::activeModalWidget())
            fail("a modal window was left open");
        if (!m_failure.empty())
            break;
        checkAfter(before, eventsBefore, promptsBefore);

        // Draws run at the fastest speed so that thousands of actions fit in
        // a test; the speed button itself is still pressed at random.
        while (m_window && m_window->isVisible() && m_window->speedDelay() != 0 && m_failure.empty()) {
            note("normalise speed");
            // The speed setting cycles with each press, so several presses may be needed before
            // the delay reaches 0.
            press(m_window->findChild<QPushButton*>(QStringLiteral("cmdSpeed")));
        }
    }
    answerer.stop();
    return m_failure.empty();
}

// Hand 0 is the large hand and hands 1..49 are the small hands, in the same order TablePlay
// numbers them.
TableSnapshot Monkey::snapshot() const
{
    TableSnapshot s;
    const TablePlay& play = m_window->model().play();
    s.credits = play.credits();
    s.dealt = play.dealt();
    s.hands[0] = play.largeHand();
    for (int k = 0; k < kSmallHands; ++k)
        play.smallHand(k).getHand(s.hands[k + 1]);
    for (int p = 0; p < 5; ++p)
        s.held[p] = play.isHeld(p);
    s.game = m_window->model().gameState().currentGame;
    return s;
}

// ---- actions ---------------------------------------------------------------

void Monkey::act()
{
    // Weights out of 200: mostly play, now and then the desk, rarely an end.
    const int r = std::uniform_int_distribution<int>(0, 199)(m_rng);
    // Worked shares of the 200: click 56, key 40, hold 32, Deal 24, Max Bet 24, game 6, reset 5,
    // sound list 4, disk toggle 4, Cash Out 2, and 1 each for the close box, Test and the
    // hand-edited balance.
    if (r < 56) {
        clickSomething();
    } else if (r < 96) {
        pressSomeKey();
    } else if (r < 128) {
        holdSomething();
    } else if (r < 152) {
        note("Deal");
        press(m_window->findChild<QPushButton*>(QStringLiteral("cmdDeal")));
    } else if (r < 176) {
        note("Max Bet");
        press(m_window->findChild<QPushButton*>(QStringLiteral("cmdMaxBet")));
    } else if (r < 182) {
        pickGame();
    } else if (r < 187) {
        note("Reset Balance");
        press(m_window->findChild<QPushButton*>(QStringLiteral("cmdReset")));
    } else if (r < 191) {
        typeIntoSoundList();
    } else if (r < 195) {
        // While set, the fake store refuses writes; answerDialog and checkAfter read the flag to
        // decide what the table must have done.
        m_store.failWrites = !m_store.failWrites;
        note(m_store.failWrites ? "the disk fills up" : "the disk has room again");
    } else if (r < 197) {
        note("Cash Out");
        // Tells checkAfter that a table still open after this action must have been refused the
        // write and must have said so.
        m_cashOutPressed = true;
        press(m_window->findChild<QPushButton*>(QStringLiteral("cmdCashOut")));
    } else if (r < 198) {
        note("close box");
        // Tells checkAfter that the table must have closed and must have stored nothing.
        m_closeBoxAction = true;
        m_window->close();
    } else if (r < 199) {
        note("Test (the keyboard's way to the button below the window)");
        // The Test button lies outside the window's rectangle, which clickSomething leaves out, so
        // it is reached only by focus and Space.
        m_window->findChild<QPushButton*>(QStringLiteral("cmdTest"))->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
    } else {
        // A person edits the settings file between two runs.
        const Typed typed = typedBalance();
        // The stored values are cleared and failWrites is lifted just for this write, so the
        // edited balance lands even while the disk is "full"; the flag is then put back.
        m_store.values.clear();
        const bool saved = m_store.failWrites;
        m_store.failWrites = false;
        m_store.write(kBalanceApp, kBalanceSection, kBalanceKey, typed.text);
        m_store.failWrites = saved;
        note("close, edit the stored balance to \"" + typed.text + "\" and start again");
        m_closeBoxAction = true;
        // checkAfter sees the window closed and restarts the table, and openWindow then works out
        // m_expected from the edited text.
        m_window->close();
    }
}

void Monkey::press(QWidget* widget)
{
    // A missing control is recorded as a failure instead of being dereferenced.
    if (!widget) {
        fail("a control is missing");
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Monkey::clickSomething()
{
    // Any control the mouse can reach, enabled or not: shown, and inside the
    // window (the Test button lies below its edge, for the keyboard only).
    const QList<QWidget*> all = m_window->findChildren<QWidget*>();
    std::vector<QWidget*> controls;
    for (QWidget* w : all) {
        // Unnamed, hidden and cboPlaySounds widgets are left out; the sound list gets its input
        // only through typeIntoSoundList.
        if (w->objectName().isEmpty() || w->objectName() == QLatin1String("cboPlaySounds") || !w->isVisible())
            continue;
        // The widget's centre, mapped into the window's coordinates, must lie inside the window
        // for the mouse to reach it.
        if (!m_window->rect().contains(w->mapTo(m_window, w->rect().center())))
            continue;
        controls.push_back(w);
    }
    if (controls.empty())
        return;
    QWidget* target = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(m_rng)];
    // Shares of the ten: 7 left clicks, 1 right click, 1 double click, 1 press with the release
    // over another control.
    std::uniform_int_distribution<int> how(0, 9);
    const int h = how(m_rng);
    if (h < 7) {
        note("click " + target->objectName().toStdString());
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (h < 8) {
        note("right click " + target->objectName().toStdString());
        QTest::mouseClick(target, Qt::RightButton);
    } else if (h < 9) {
        // As a mouse sends it: press, release, double-click press, release.
        note("double click " + target->objectName().toStdString());
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseDClick(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
    } else {
        // Pressed here, released somewhere else: no click.
        QWidget* other = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(m_rng)];
        note("press " + target->objectName().toStdString() + ", release over " + other->objectName().toStdString());
        QTest::mousePress(target, Qt::LeftButton);
        // The release point is the other control's centre, expressed in the target's own
        // coordinates.
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier,
                            target->mapFromGlobal(other->mapToGlobal(other->rect().center())));
    }
}

void Monkey::key(int k, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    // A key goes to the focused widget only if that widget belongs to the table; otherwise it goes
    // to the window itself.
    if (!target || target->window() != m_window)
        target = m_window;
    QTest::keyClick(target, Qt::Key(k), modifiers);
}

void Monkey::pressSomeKey()
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // The Alt keys are access keys: they press a button whose click comes from a timer, and
    // settleButtons waits for that click.
    static const Key keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Enter, Qt::NoModifier, "Enter"},   {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_D, Qt::AltModifier, "Alt+D"},      {Qt::Key_M, Qt::AltModifier, "Alt+M"},
        {Qt::Key_S, Qt::AltModifier, "Alt+S"},      {Qt::Key_C, Qt::AltModifier, "Alt+C"},
        {Qt::Key_R, Qt::AltModifier, "Alt+R"},      {Qt::Key_A, Qt::AltModifier, "Alt+A"},
        {Qt::Key_B, Qt::AltModifier, "Alt+B"},      {Qt::Key_X, Qt::NoModifier, "x"},
        {Qt::Key_5, Qt::NoModifier, "5"},           {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_F4, Qt::NoModifier, "F4"},         {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
    };
    const Key& k = keys[std::uniform_int_distribution<size_t>(0, std::size(keys) - 1)(m_rng)];
    QWidget* focus = QApplication::focusWidget();
    note(std::string("key ") + k.name + " (focus " + (focus ? focus->objectName().toStdString() : "none") + ")");
    key(k.key, k.modifiers);
}

void Monkey::typeIntoSoundList()
{
    // Keys go where the focus is, as on a desktop: into the list's text field
    // once the list has the focus, never past it to the table.
    auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("cboPlaySounds"));
    combo->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    // The combo box or its line edit must hold the focus; if neither does, nothing is typed, so no
    // key can fall through to the table.
    if (focus != combo && focus != combo->lineEdit()) {
        note("sound list: cannot take the focus");
        return;
    }
    // One time in three a text replaces the field's whole contents; otherwise -3..3 arrow steps
    // are sent, where 0 sends no key at all.
    if (std::uniform_int_distribution<int>(0, 2)(m_rng) == 0) {
        static const char* texts[] = {"3 - Some", "0 - Mute", "loud", "", "5 - always!", "9"};
        const char* text = texts[std::uniform_int_distribution<size_t>(0, std::size(texts) - 1)(m_rng)];
        note(std::string("sound list: type \"") + text + "\"");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(focus, QString::fromLatin1(text));
    } else {
        const int steps = std::uniform_int_distribution<int>(-3, 3)(m_rng);
        note("sound list: " + std::to_string(steps) + " steps");
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(focus, steps < 0 ? Qt::Key_Up : Qt::Key_Down);
    }
}

void Monkey::holdSomething()
{
    const int p = std::uniform_int_distribution<int>(0, 4)(m_rng);
    const bool onCard = std::uniform_int_distribution<int>(0, 1)(m_rng) == 0;
    // Either the card picture hand1_p or the hold button cmdHold_p at position p, each chosen half
    // the time.
    const QString name = QStringLiteral("%1_%2").arg(onCard ? QStringLiteral("hand1") : QStringLiteral("cmdHold")).arg(p);
    note("hold via " + name.toStdString());
    press(m_window->findChild<PictureBox*>(name));
}

void Monkey::pickGame()
{
    const auto& buttons = gameButtons();
    const auto& b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(m_rng)];
    note(std::string("game ") + b.objectName);
    press(m_window->findChild<PictureBox*>(QLatin1String(b.objectName)));
}

// While the small hands are revealed nothing the player does may change the
// play: every input is swallowed.
void Monkey::inputDuringReveal()
{
    const TableSnapshot before = snapshot();
    // Zero to three inputs, stopping early once the reveal is over, since input after the reveal
    // may change the play.
    const int n = std::uniform_int_distribution<int>(0, 3)(m_rng);
    for (int i = 0; i < n && m_window->model().revealing(); ++i) {
        if (std::uniform_int_distribution<int>(0, 1)(m_rng))
            clickSomething();
        else
            pressSomeKey();
    }
    const TableSnapshot after = snapshot();
    // Any difference in credits, deal state, hands, holds or game means an input got through the
    // reveal.
    if (after.credits != before.credits || after.dealt != before.dealt || after.hands != before.hands ||
        after.held != before.held || after.game != before.game)
        fail("input during the reveal changed the play");
}

// ---- the reset dialog ------------------------------------------------------

Monkey::Typed Monkey::typedBalance()
{
    // Shares of the 100: 25 small numbers, 15 grouped with commas and spaces, 8 ending in .5, 5
    // near the int32 maximum, 10 junk, 7 negative, 7 too big, and 28 random strings classified by
    // convertToInt32.
    std::uniform_int_distribution<int> kind(0, 99);
    const int k = kind(m_rng);
    auto number = [this](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(m_rng); };
    if (k < 25) {
        const int32_t v = number(0, 400); // often too little for a bet
        return {std::to_string(v), Typed::Accept, v};
    }
    if (k < 40) {
        const int32_t v = number(0, 1'000'000);
        std::string digits = std::to_string(v), grouped;
        for (size_t i = 0; i < digits.size(); ++i) {
            // Worked: digits "1234567" gets a comma before indices 1 and 4, where (7 - i) % 3 ==
            // 0, giving "1,234,567".
            if (i > 0 && (digits.size() - i) % 3 == 0)
                grouped += ',';
            grouped += digits[i];
        }
        return {" " + grouped + " ", Typed::Accept, v};
    }
    if (k < 48) {
        const int32_t v = number(0, 100'000);
        // The expected value rounds half to even: 4.5 is taken as 4 and 5.5 as 6.
        return {std::to_string(v) + ".5", Typed::Accept, v % 2 == 0 ? v : v + 1};
    }
    if (k < 53) {
        const int32_t v = number(std::numeric_limits<int32_t>::max() - 2000, std::numeric_limits<int32_t>::max());
        return {std::to_string(v), Typed::Accept, v};
    }
    if (k < 63) {
        static const char* junk[] = {"", "abc", "12a", "1,00", "--5", "0x10", "1e", ".", "five", "1 000"};
        return {junk[std::uniform_int_distribution<size_t>(0, std::size(junk) - 1)(m_rng)], Typed::NotNumber, 0};
    }
    if (k < 70)
        return {"-" + std::to_string(number(1, 100'000)), Typed::Negative, 0};
    if (k < 77) {
        // "1e10" and "-99999999999" count as TooBig, not as a non-number or a negative.
        static const char* big[] = {"123456789012345678901234567890", "2147483648", "1e10", "-99999999999"};
        return {big[std::uniform_int_distribution<size_t>(0, std::size(big) - 1)(m_rng)], Typed::TooBig, 0};
    }
    // Random characters from the numeric alphabet: whatever the rules say.
    static const char alphabet[] = "0123456789.,-+eE ";
    std::string text;
    const int len = std::uniform_int_distribution<int>(1, 9)(m_rng);
    for (int i = 0; i < len; ++i)
        text += alphabet[std::uniform_int_distribution<size_t>(0, sizeof alphabet - 2)(m_rng)];
    // The kind is whatever convertToInt32 makes of the text, so the expectation follows that
    // function's rules exactly.
    const auto c = convertToInt32(text);
    if (c.status == NumericStatus::NotNumeric)
        return {text, Typed::NotNumber, 0};
    if (c.status == NumericStatus::OutOfRange)
        return {text, Typed::TooBig, 0};
    if (c.value < 0)
        return {text, Typed::Negative, 0};
    return {text, Typed::Accept, c.value};
}

void Monkey::answerDialog()
{
    auto* dialog = qobject_cast<frmResetBalance*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    if (!text || !ok || !cancel) {
        fail("the reset dialog lacks a control");
        dialog->reject();
        return;
    }
    ++m_dialogAttempts;
    // Shares: 0..4 type and click OK, 5..6 type and press Enter, 7 Escape, 8 the close box, 9
    // Cancel; after four attempts the answer is always Cancel, so a refusing dialog cannot keep
    // the action going for ever.
    const int way = m_dialogAttempts > 4 ? 9 : std::uniform_int_distribution<int>(0, 9)(m_rng);
    if (way >= 8) {
        note(way == 8 ? "dialog: close box" : "dialog: Cancel");
        if (way == 8)
            dialog->close();
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
        if (dialog->isVisible())
            fail("the reset dialog stayed open after Cancel or its close box");
        return;
    }
    if (way == 7) {
        note("dialog: Escape");
        // Escape is sent to the text field and must leave the dialog open.
        QTest::keyClick(text, Qt::Key_Escape);
        if (!dialog->isVisible())
            fail("Escape closed the reset dialog");
        return;
    }
    const Typed typed = typedBalance();
    text->clear();
    QTest::keyClicks(text, QString::fromStdString(typed.text));
    // If the typed keys did not produce exactly the text, it is set directly, so the check below
    // judges the intended text.
    if (text->text().toStdString() != typed.text)
        text->setText(QString::fromStdString(typed.text));
    const int promptsBefore = int(m_prompts.size());
    const bool viaEnter = way >= 5;
    note("dialog: type \"" + typed.text + "\", " + (viaEnter ? "Enter" : "OK") +
         (m_store.failWrites ? " (disk full)" : ""));
    if (viaEnter)
        QTest::keyClick(text, Qt::Key_Return);
    else
        QTest::mouseClick(ok, Qt::LeftButton);

    // Only with room on the disk, and only for an accepted or a too-big value; a too-big value
    // resets to kBalanceAfterFailedReset.
    const bool accepts = !m_store.failWrites && (typed.kind == Typed::Accept || typed.kind == Typed::TooBig);
    if (accepts) {
        // fail returns void, so `return fail(...)` records the failure and leaves the function in
        // one step.
        if (dialog->isVisible())
            return fail("the reset dialog refused \"" + typed.text + "\"");
        m_resetAccepted = true;
        ++m_resetsThisAction;
        m_resetValue = typed.kind == Typed::TooBig ? kBalanceAfterFailedReset : typed.value;
        const std::string stored = m_store.read(kBalanceApp, kBalanceSection, kBalanceKey, "");
        // What the store holds must be the decimal text of the value the reset should give.
        if (stored != std::to_string(m_resetValue))
            fail("the reset dialog stored \"" + stored + "\" for \"" + typed.text + "\"");
        return;
    }
    if (!dialog->isVisible())
        return fail("the reset dialog accepted \"" + typed.text + "\"");
    // A refused value must add exactly one prompt, no more and no fewer.
    if (int(m_prompts.size()) != promptsBefore + 1)
        return fail("the refused reset \"" + typed.text + "\" told the player nothing");
    const QString said = m_prompts.back();
    // Worked choice: with the disk full, a numeric or too-big value must say "could not be saved";
    // "abc" must get the exact "try entering a number" line; a negative value must say "Think
    // positive!" whether the disk is full or not.
    const bool right = m_store.failWrites && typed.kind != Typed::NotNumber && typed.kind != Typed::Negative
                           ? said.contains(QLatin1String("could not be saved"))
                       : typed.kind == Typed::NotNumber ? said == QLatin1String("Um... try entering a number!")
                                                        : said.contains(QLatin1String("Think positive!"));
    if (!right)
        fail("the refused reset \"" + typed.text + "\" said: " + said.toStdString());
}

// ---- the checks ------------------------------------------------------------

bool Monkey::isTestHand() const
{
    // Compares only the five shown slots of the large hand; the discards are ignored.
    const HandArray& large = m_window->model().play().largeHand();
    return std::equal(kTestHand.begin(), kTestHand.end(), large.begin());
}

void Monkey::checkAfter(const TableSnapshot& before, size_t eventsBefore, int promptsBefore)
{
    // A closed window is taken as Cash Out unless the close box or the balance edit closed it.
    if (!m_window->isVisible()) {
        // Closed: by Cash Out, which stores the balance and the level, or by
        // the close box, which stores nothing.
        if (!m_closeBoxAction) {
            const std::string balance = m_store.read(kBalanceApp, kBalanceSection, kBalanceKey, "");
            const std::string level = m_store.read(kSoundApp, kSoundSection, kSoundLevelKey, "");
            // Cash Out must have stored the balance from before the action and the current sound
            // level.
            if (balance != std::to_string(before.credits) || level != std::to_string(m_window->soundLevel()))
                return fail("Cash Out stored balance \"" + balance + "\" and level \"" + level + "\", not " +
                            std::to_string(before.credits));
            // The first sound this action asked for must be "quitting".
            if (m_sound.events.size() <= eventsBefore || m_sound.events[eventsBefore] != "quitting")
                return fail("Cash Out played no quitting sound first");
        }
        // A play still open when the table closed is allowed only for the close box.
        if (before.dealt && !m_closeBoxAction)
            return fail("Cash Out closed the table in the middle of a play");
        closeWindow();
        ++m_restarts;
        // Restarted with the same generator; openWindow works m_expected out afresh from the
        // store.
        openWindow();
        return;
    }
    if (m_closeBoxAction)
        return fail("the close box left the table open");
    // Cash Out outside a play that left the table open is correct only when the disk is full and
    // the player was told.
    if (m_cashOutPressed && !before.dealt) {
        // Cash Out that cannot store keeps the table open and says so.
        if (!m_store.failWrites)
            return fail("Cash Out with room on the disk left the table open");
        if (int(m_prompts.size()) <= promptsBefore || !m_prompts.back().contains(QLatin1String("could not be saved")))
            return fail("Cash Out that could not store told the player nothing");
    }

    const TablePlay& play = m_window->model().play();
    const TableSnapshot after = snapshot();
    // A draw ends a play and a bet opens one; an action that does neither leaves dealt unchanged.
    const bool isDraw = before.dealt && !after.dealt;
    const bool isBet = !before.dealt && after.dealt;
    // One action is one step of play: a deal and a draw together would mean
    // a single key or click played twice.
    // (The test deal shows two deals: the Max Bet's, then the test hand.)
    if (m_drawsThisAction > 1 || (m_drawsThisAction > 0 && m_dealsThisAction > 0))
        return fail("one action dealt " + std::to_string(m_dealsThisAction) + " and drew " +
                    std::to_string(m_drawsThisAction) + " times");
    // Exactly one finished draw must come with every play that ended, and none without one.
    if (isDraw != (m_drawsThisAction == 1))
        return fail("the table ended a play without finishing a draw, or the other way round");

    // The test deal replaces only the large hand: the small hands keep the
    // dealt cards, so the large and small hands need not agree in that play.
    if (isTestHand() && (after.dealt || !before.dealt))
        m_testHandInPlay = true;
    else if (isBet)
        m_testHandInPlay = false;

    // Money.
    int64_t expected = m_resetAccepted ? m_resetValue : m_expected;
    if (m_resetAccepted) {
        // A double click opens the dialog twice: the last accepted value counts.
        m_resetsAccepted += m_resetsThisAction;
        // Counts only the sounds this action asked for; each accepted reset must ask for "reset
        // creds" once.
        const auto resets = std::count(m_sound.events.begin() + long(eventsBefore), m_sound.events.end(), "reset creds");
        if (resets != m_resetsThisAction) {
            std::string list;
            for (size_t i = eventsBefore; i < m_sound.events.size(); ++i)
                list += " \"" + m_sound.events[i] + "\"";
            return fail(std::to_string(m_resetsThisAction) + " accepted resets asked for \"reset creds\" " +
                        std::to_string(resets) + " times; sounds asked for:" + list);
        }
    }
    if (isBet) {
        ++m_bets;
        expected -= kPlayCost;
    }
    // Counts the credit refusals among this action's prompts, for the run's totals; they do not
    // change the expected balance.
    for (int i = promptsBefore; i < int(m_prompts.size()); ++i) {
        const bool refused = m_prompts[i].startsWith(QLatin1String("You don't have enough credits"));
        m_refusals += refused;
    }
    if (isDraw) {
        ++m_draws;
        checkDraw(before, eventsBefore);
        if (!m_failure.empty())
            return;
        // The reference state follows the game now shown, so each of the 50 hands is priced by the
        // reference cashier at that hand's bet and the payouts are summed.
        m_refState.selectGame(after.game);
        int64_t win = 0;
        for (int h = 0; h < 50; ++h) {
            HandArray hand = after.hands[h];
            const Category c = m_refEvaluator.evaluateCategory(hand.data());
            win += m_refCashier.payoutFor(c, play.bet(h));
        }
        expected = saturated(expected + win);
        const QString shown = m_window->findChild<QLabel*>(QStringLiteral("lblLastWin"))->text();
        if (shown != QString::number(win))
            return fail("lblLastWin shows " + shown.toStdString() + " after a win of " + std::to_string(win));
        // Any win above 999 must end with a "super" sound.
        if (win > 999 && (m_sound.events.size() <= eventsBefore || m_sound.events.back() != "super"))
            return fail("a win of " + std::to_string(win) + " did not ask for \"super\"");
    }
    if (play.credits() != expected)
        return fail("the balance is " + std::to_string(play.credits()) + " but the plays and resets explain " +
                    std::to_string(expected) + " (before " + std::to_string(before.credits) +
                    (isBet ? ", a bet" : "") + (isDraw ? ", a draw" : "") +
                    (m_resetAccepted ? ", a reset to " + std::to_string(m_resetValue) : "") + ")");
    // The running balance advances only once the table has matched it.
    m_expected = expected;
    const QString credits = m_window->findChild<QLabel*>(QStringLiteral("lblCredits"))->text();
    if (credits != QString::number(play.credits()))
        return fail("lblCredits shows " + credits.toStdString() + ", the balance is " + std::to_string(play.credits()));
    // While waiting, with no play begun or ended, the hands may change only through the test deal.
    if (!after.dealt && before.dealt == after.dealt && after.hands != before.hands && !m_testHandInPlay)
        return fail("the hands changed while the table waited");

    // Cards: none twice in a hand, all of the deck they were dealt from (the
    // last play's cards stay on show when another game is picked).
    if (after.dealt)
        m_dealtGame = after.game;
    const GameInfo* dealtFrom = findGame(m_dealtGame ? m_dealtGame : after.game);
    // If no game has dealt yet and findGame finds none, the model's own deck is used.
    const int16_t last = dealtFrom ? dealtFrom->lastCardIndex : m_window->model().gameState().lastCardIndex;
    // The test deal refused for want of credits puts the test hand in slots
    // 0..4 of the large hand and leaves the last play's discards beside it;
    // no play is open then, so only the five shown cards must differ.
    const bool staleDiscards = !after.dealt && isTestHand();
    for (int h = 0; h < 50; ++h) {
        std::set<int16_t> seen;
        // A large hand with stale discards is checked only in its five shown slots; every other
        // hand is checked in all ten.
        for (int s = 0; s < (h == 0 && staleDiscards ? 5 : 10); ++s) {
            const int16_t c = after.hands[h][s];
            if (c == kNoCard)
                continue;
            // Card 52 is allowed only in the large hand while the test hand is in play.
            const bool testJoker = h == 0 && m_testHandInPlay && c == 52;
            if (c < 0 || (c > last && !testJoker))
                return fail("hand " + std::to_string(h) + " holds card " + std::to_string(c) + ": " +
                            handText(after.hands[h]));
            if (!seen.insert(c).second)
                return fail("hand " + std::to_string(h) + " holds card " + std::to_string(c) + " twice: " +
                            handText(after.hands[h]));
        }
    }

    // Held positions agree across the fifty hands, and the table shows them.
    if (after.dealt) {
        const cCardManager& cards = m_window->cardManager();
        for (int p = 0; p < 5; ++p) {
            auto* tag = m_window->findChild<PictureBox*>(QStringLiteral("picHold_%1").arg(p));
            if (tag->isVisible() != after.held[p])
                return fail("hold tag " + std::to_string(p) + " disagrees with the hold");
            for (int k = 0; k < kSmallHands; ++k) {
                // Before the draw every small hand shows the large hand's card at each position,
                // except while the test hand is in play.
                if (!m_testHandInPlay && after.hands[k + 1][p] != after.hands[0][p])
                    return fail("small hand " + std::to_string(k) + " differs from the large hand at " +
                                std::to_string(p) + " before the draw");
                auto* frame = m_window->findChild<SmallHandFrame*>(QStringLiteral("frmSmallHand_%1").arg(k));
                const QPixmap& shows = frame->card(p)->picture();
                // A held card shows face up as the large hand had it when it
                // was held. The test deal then changes only the large hand, so
                // the small hand may show the large hand's card or its own.
                const QPixmap& should =
                    after.held[p] ? cards.getSmallImage(after.hands[0][p]) : m_window->smallCardBack();
                const bool alsoRight = after.held[p] && m_testHandInPlay &&
                                       samePicture(shows, cards.getSmallImage(after.hands[k + 1][p]));
                if (!samePicture(shows, should) && !alsoRight)
                    return fail("small hand " + std::to_string(k) + " shows the wrong picture at held=" +
                                std::to_string(after.held[p]) + " position " + std::to_string(p));
            }
        }
    }

    checkControls();

    // The sound level.
    const int16_t level = m_window->soundLevel();
    // The sound level must lie in -1..5.
    if (level < -1 || level > 5)
        return fail("sound level " + std::to_string(level));
    // The latest on/off state sent to the sound must match whether the level is above zero.
    if (!m_sound.playStatus.empty() && m_sound.playStatus.back() != (level > 0))
        return fail("sounds are " + std::string(m_sound.playStatus.back() ? "on" : "off") + " at level " +
                    std::to_string(level));
}

// The draw replaced exactly the unheld positions of every hand, each with a
// card new to that hand, and the held cards are the same in all fifty hands.
void Monkey::checkDraw(const TableSnapshot& before, size_t eventsBefore)
{
    const TableSnapshot after = snapshot();
    const cCardManager& cards = m_window->cardManager();
    std::string heldText;
    for (int p = 0; p < 5; ++p)
        heldText += before.held[p] ? 'H' : '-';
    note("draw with holds " + heldText + ": large hand " + handText(before.hands[0]) + " -> " +
         handText(after.hands[0]));
    for (int h = 0; h < 50; ++h) {
        const HandArray& was = before.hands[h];
        const HandArray& now = after.hands[h];
        for (int p = 0; p < 5; ++p) {
            if (before.held[p]) {
                // A held position leaves its discard slot p+5 empty.
                if (now[p + 5] != kNoCard)
                    return fail("hand " + std::to_string(h) + " discarded its held card at " + std::to_string(p));
                // The large hand is sorted by its evaluation; its held card is
                // somewhere in its five.
                const bool kept = h == 0 ? std::find(now.begin(), now.begin() + 5, was[p]) != now.begin() + 5
                                         : now[p] == was[p];
                if (!kept)
                    return fail("hand " + std::to_string(h) + " lost its held card " + std::to_string(was[p]));
                if (h > 0 && !m_testHandInPlay && now[p] != before.hands[0][p])
                    return fail("held position " + std::to_string(p) + " differs between hands");
            } else {
                // An unheld position moves the dealt card into discard slot p+5.
                if (now[p + 5] != was[p])
                    return fail("hand " + std::to_string(h) + " kept " + std::to_string(now[p + 5]) +
                                " as its discard at " + std::to_string(p) + ", dealt " + std::to_string(was[p]));
                // A drawn card must not be any of the hand's ten earlier slots.
                if (h > 0 && std::find(was.begin(), was.begin() + 10, now[p]) != was.begin() + 10)
                    return fail("hand " + std::to_string(h) + " drew a card it had already seen");
            }
        }
        if (h == 0) {
            for (int s = 0; s < 5; ++s) {
                // Each of the large hand's five cards is either a held card or one it had not seen
                // before.
                const bool wasHeld = [&] {
                    for (int p = 0; p < 5; ++p)
                        if (before.held[p] && was[p] == now[s])
                            return true;
                    return false;
                }();
                if (!wasHeld && std::find(was.begin(), was.begin() + 10, now[s]) != was.begin() + 10)
                    return fail("the large hand drew a card it had already seen");
            }
        } else {
            auto* frame = m_window->findChild<SmallHandFrame*>(QStringLiteral("frmSmallHand_%1").arg(h - 1));
            // Each small-hand frame shows the picture of its drawn card at every position.
            for (int p = 0; p < 5; ++p)
                if (!samePicture(frame->card(p)->picture(), cards.getSmallImage(now[p])))
                    return fail("small hand " + std::to_string(h - 1) + " does not show its card at " +
                                std::to_string(p));
        }
    }
    // One end-of-draw sound at most.
    int sounds = 0;
    // Counts the end-of-draw sounds this action asked for.
    for (size_t i = eventsBefore; i < m_sound.events.size(); ++i)
        sounds += m_sound.events[i] == "super" || m_sound.events[i] == "big win" ||
                  m_sound.events[i] == "small win" || m_sound.events[i] == "nothing";
    if (sounds > 1)
        fail("one draw asked for " + std::to_string(sounds) + " sounds");
}

// The model's phase, the play and the enabled controls agree; the test deal
// refused for want of credits in a play leaves no button open either.
void Monkey::checkControls()
{
    const TableModel& model = m_window->model();
    const bool dealt = model.play().dealt();
    // The phase must be Dealt exactly when the play is dealt, and WaitingForBet otherwise.
    if (model.phase() != (dealt ? TablePhase::Dealt : TablePhase::WaitingForBet))
        return fail("the model's phase disagrees with the play");
    if (dealt && model.testDeal() != isTestHand())
        return fail("the model's test-deal flag disagrees with the cards on show");
    auto enabled = [this](const char* name) {
        return m_window->findChild<QWidget*>(QLatin1String(name))->isEnabled();
    };
    struct Rule {
        const char* name;
        bool whileWaiting;
    };
    // Deal is enabled only while dealt; Max Bet and Cash Out only while waiting.
    static const Rule rules[] = {{"cmdDeal", false}, {"cmdMaxBet", true}, {"cmdCashOut", true}};
    for (const Rule& r : rules) {
        if (enabled(r.name) != (dealt ? !r.whileWaiting : r.whileWaiting))
            return fail(std::string(r.name) + (enabled(r.name) ? " is enabled" : " is disabled") +
                        (dealt ? " while dealt" : " while waiting"));
    }
    // Hold buttons are enabled only while dealt, and game buttons only while waiting.
    for (int p = 0; p < 5; ++p)
        if (m_window->findChild<PictureBox*>(QStringLiteral("cmdHold_%1").arg(p))->isEnabled() != dealt)
            return fail("hold button " + std::to_string(p) + " disagrees with the phase");
    for (const auto& b : gameButtons())
        if (m_window->findChild<PictureBox*>(QLatin1String(b.objectName))->isEnabled() == dealt)
            return fail(std::string(b.objectName) + " disagrees with the phase");
    // The Bet One button must stay hidden.
    if (m_window->findChild<QWidget*>(QStringLiteral("cmdBetOne"))->isVisible())
        return fail("Bet One shows");
    const int32_t game = m_window->model().gameState().currentGame;
    const GameInfo* info = findGame(game);
    // The current game's deck size and pay table folder must match what findGame gives for it.
    if (!info || m_window->model().gameState().lastCardIndex != info->lastCardIndex ||
        m_window->payTableFolder() != info->payTableFolder)
        return fail("the selected game, its deck and its pay table disagree");
}
