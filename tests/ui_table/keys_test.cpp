// The table's keys: 1 to 5 hold, Enter and Space bet and draw, F2 the advisor.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "images/card_manager.h"
#include "support/table_fixture.h"
#include "ui/advisor_window.h"
#include "ui/picture_box.h"

namespace {

// Adds to the table fixture only a check for the hand the Test button deals.
class KeysTest : public TableTest {
protected:
    // Recognises that hand by its first large card being 51 and its fifth being 52; the three
    // cards between are not looked at.
    bool isTestHand() { return model().play().largeHand()[4] == 52 && model().play().largeHand()[0] == 51; }
};

// Key N toggles the hold on card N-1 as a click does: the mask gains that bit and the HOLD tag
// shows. Small hand 17 then shows the held card, compared by cache key, so it must be the card
// manager's own image and not just equal pixels.
TEST_F(KeysTest, DigitsHoldTheirCardsAsAClickDoes)
{
    ASSERT_TRUE(open());
    press(Qt::Key_1); // no deal yet: nothing to hold
    EXPECT_EQ(heldMask(), 0);
    clickButton("cmdMaxBet");
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int p = 0; p < 5; ++p) {
        press(digits[p]);
        // Only that card's bit is set: Key_3 (p = 2) gives a mask of 4.
        EXPECT_EQ(heldMask(), 1u << p) << p;
        EXPECT_TRUE(picture(QStringLiteral("picHold_%1").arg(p))->isVisible()) << p;
        EXPECT_TRUE(smallCard(17, p)->picture().cacheKey() ==
                    window().cardManager().getSmallImage(model().play().largeHand()[p]).cacheKey())
            << p;
        press(digits[p]);
        EXPECT_EQ(heldMask(), 0) << p;
    }
}

TEST_F(KeysTest, EnterAndSpaceBetThenDraw)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(open());
        // The quickest speed lets the reveal end within waitUntil. The Speed delay checked after
        // the draw shows that the key did not press this focused button.
        fastest(); // leaves the focus on the Speed button, clicked
        const int16_t speed = window().speedDelay();
        press(key);
        ASSERT_TRUE(model().play().dealt());
        // The 1000 starting credits less the 250 the bet takes.
        EXPECT_EQ(model().play().credits(), 750);
        press(Qt::Key_3);
        press(key);
        EXPECT_TRUE(waitUntil([this] { return !model().revealing() && !model().play().dealt(); }));
        // The draw pays its win onto the 750 left after the bet.
        EXPECT_EQ(model().play().credits(), 750 + model().lastOutcome().win);
        EXPECT_EQ(window().speedDelay(), speed) << "a clicked button does not take the key";

        press(key);
        EXPECT_TRUE(model().play().dealt());
        // A third press bets again: 750 + win - 250 = 500 + win.
        EXPECT_EQ(model().play().credits(), 500 + model().lastOutcome().win);
    }
}

// When the focus falls to a button by itself, after the clicked one is disabled, Space still plays
// at the table rather than pressing that button.
TEST_F(KeysTest, AButtonTheFocusFellToDoesNotTakeSpace)
{
    ASSERT_TRUE(open());
    fastest();
    // Clicked, Max Bet takes the focus and is disabled at once: the focus
    // moves on by itself, as it does from Deal after the draw.
    clickButton("cmdMaxBet");
    const QWidget* fellTo = QApplication::focusWidget();
    ASSERT_NE(fellTo, button("cmdMaxBet"));
    ASSERT_TRUE(qobject_cast<const QPushButton*>(fellTo));
    press(Qt::Key_Space);
    EXPECT_TRUE(waitUntil([this] { return !model().revealing() && !model().play().dealt(); })) << "Space drew";

    clickButton("cmdMaxBet");
    clickButton("cmdDeal");
    ASSERT_TRUE(waitUntil([this] { return !model().revealing(); }));
    fellTo = QApplication::focusWidget();
    ASSERT_NE(fellTo, button("cmdDeal"));
    press(Qt::Key_Space);
    EXPECT_TRUE(model().play().dealt()) << "Space bet and dealt";
    // Not the test hand, so Space did not press Test even if the focus fell there; the message
    // names where it fell.
    EXPECT_FALSE(isTestHand()) << fellTo->objectName().toStdString();
}

// While the sound list's line edit has the focus, digits, Enter and Space go to its text, whether
// sent to the focused widget or to the window. Only F2 still acts.
TEST_F(KeysTest, NothingButF2WhileTheFocusIsInTheSoundField)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    auto* sounds = child<QComboBox>("cboPlaySounds");
    sounds->lineEdit()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitUntil([sounds] { return sounds->lineEdit()->hasFocus(); }));
    sounds->lineEdit()->clear();
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_Return, Qt::Key_Space}) {
        press(key);
        QTest::keyClick(&window(), key); // also when it reaches the window itself
    }
    EXPECT_EQ(heldMask(), 0);
    EXPECT_TRUE(model().play().dealt());
    EXPECT_FALSE(model().revealing());
    // The digits and Space each typed once, by press. Return adds no text, and the keys sent to
    // the window added nothing.
    EXPECT_EQ(sounds->currentText(), "15 ") << "the field took its keys";

    press(Qt::Key_F2);
    EXPECT_TRUE(advisor().isOpen());
}

// A button reached by Tab or Shift+Tab keeps Space as its own key, so Space presses Test, which
// deals the test hand.
TEST_F(KeysTest, AButtonReachedWithTabKeepsItsSpace)
{
    ASSERT_TRUE(open());
    QPushButton* test = button("cmdTest");
    button("cmdReset")->setFocus(Qt::TabFocusReason);
    // Shift+Tab from Reset wraps round to Test, the last stop of the focus chain.
    QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([test] { return test->hasFocus(); }));
    press(Qt::Key_Space);
    EXPECT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    EXPECT_TRUE(isTestHand());
    // Given the focus by the program for the same reason, the same.
    QTest::keyClick(test, Qt::Key_Return);
    // The test hand's draw must end before Test is pressed again.
    ASSERT_TRUE(waitUntil([this] { return !model().revealing() && !model().play().dealt(); }));
    test->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    EXPECT_TRUE(isTestHand());
}

TEST_F(KeysTest, IgnoredWhileADrawIsRevealed)
{
    ASSERT_TRUE(open()); // 100 ms a hand: the reveal takes seconds
    clickButton("cmdMaxBet");
    clickButton("cmdDeal");
    ASSERT_TRUE(model().revealing());
    const int32_t credits = model().play().credits();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_2, Qt::Key_F2})
        press(key);
    EXPECT_FALSE(advisor().isOpen());
    ASSERT_TRUE(waitUntil([this] { return !model().revealing(); }));
    // Enter and Space during the reveal left no bet or deal waiting to happen after it.
    EXPECT_FALSE(model().play().dealt()) << "no bet was taken during the reveal";
    EXPECT_EQ(model().play().credits(), credits);
    EXPECT_EQ(heldMask(), 0);
}

TEST_F(KeysTest, AKeyHeldDownDoesNotRepeatAPlay)
{
    ASSERT_TRUE(open());
    // The final true marks the press as an auto-repeat, which the table ignores: no deal, and no
    // bet from the 1000 credits.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    EXPECT_FALSE(model().play().dealt());
    EXPECT_EQ(model().play().credits(), 1000);
}

// Keys pressed in the advisor reach the table: Enter deals, 2 holds the second card (index 1), and
// F2 closes the advisor again.
TEST_F(KeysTest, TheAdvisorPassesTheTableKeysOn)
{
    ASSERT_TRUE(open());
    openAdvisor();
    QTest::keyClick(&advisor(), Qt::Key_Return);
    EXPECT_TRUE(model().play().dealt());
    QTest::keyClick(&advisor(), Qt::Key_2);
    EXPECT_TRUE(model().play().isHeld(1));
    QTest::keyClick(&advisor(), Qt::Key_F2);
    EXPECT_FALSE(advisor().isOpen());
}

TEST_F(KeysTest, TooltipsNameTheKeys)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(button("cmdMaxBet")->toolTip().contains("Enter or Space"));
    EXPECT_TRUE(button("cmdDeal")->toolTip().contains("Enter or Space"));
    EXPECT_TRUE(picture("cmdHold_2")->toolTip().contains("key 3"));
    EXPECT_TRUE(button("cmdAbout")->toolTip().contains("F2"));
}

} // namespace
