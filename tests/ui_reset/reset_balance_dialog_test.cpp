/*
 * Tests the Reset Balance dialog against an in-memory settings store: its fixed layout, font and
 * colour, its tab order, and what OK, Enter, Escape, Cancel and the close box do. Each test opens
 * a new dialog with prompt replaced, so its messages are collected instead of shown; the last test
 * keeps the dialog's own prompt and inspects the real message box. On OK, typed text that reads as
 * a usable number is written as the balance, m_reallyReset is set and the dialog closes. Any other
 * text gives exactly one message and leaves the text and the store as they were.
 */
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "ui/reset_balance_dialog.h"

#include <gtest/gtest.h>

#include "support/text_fit.h"

#include "ui/table_fonts.h"

#include <QFontInfo>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace settings_keys;

namespace {

// The exact texts of the two refusals; kNegative keeps its padding spaces and blank line.
const QString kNotANumber = QStringLiteral("Um... try entering a number!");
const QString kNegative = QStringLiteral("     Think positive!     \n\nStart with a positive number!");

class ResetBalanceDialogTest : public testing::Test {
protected:
    // prompt is replaced before show so that no modal box stops the test; waiting for exposure and
    // activating the window lets key clicks reach the focused widget.
    void open()
    {
        dialog = std::make_unique<frmResetBalance>(store);
        dialog->prompt = [this](const QString& text) { messages << text; };
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
    }

    // Finds a child by object name; a missing child fails the test and returns null.
    template <typename T>
    T* child(const char* name) const
    {
        auto* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* txtCreds() const { return child<QLineEdit>("txtCreds"); }
    QPushButton* cmdOK() const { return child<QPushButton>("cmdOK"); }
    QPushButton* cmdCancel() const { return child<QPushButton>("cmdCancel"); }

    // A sentinel default tells "nothing stored" apart from any stored text, an empty one included.
    std::optional<std::string> storedBalance()
    {
        const std::string none = "<none>";
        const std::string v = store.read(kBalanceApp, kBalanceSection, kBalanceKey, none);
        return v == none ? std::nullopt : std::optional<std::string>(v);
    }

    MemorySettingsStore store;
    std::unique_ptr<frmResetBalance> dialog;
    QStringList messages;
};

TEST_F(ResetBalanceDialogTest, LayoutAsDrawn)
{
    // OK is the default button from the start, not only because it follows the
    // focused text box once shown.
    EXPECT_TRUE(frmResetBalance(store).findChild<QPushButton*>("cmdOK")->isDefault());
    open();
    EXPECT_EQ(dialog->windowTitle(), "Reset Balance");
    // A fixed 190 by 112 with the minimum equal to the maximum, so the dialog cannot be resized.
    EXPECT_EQ(dialog->size(), QSize(190, 112));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(192, 255, 255));

    auto* label = child<QLabel>("Label1");
    EXPECT_EQ(label->text(), "Enter your new balance:");
    EXPECT_EQ(label->geometry(), QRect(23, 16, 129, 17));
    // Two checks that the label's text is not clipped: its advance against the width, and
    // text_fit's report of text that is not shown.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << "the text is clipped";
    EXPECT_EQ(text_fit::missingText(*label).toStdString(), "");
    // The interface font at its written 8 points, really there.
    EXPECT_EQ(label->font().pixelSize(), table_fonts::pixelsForPoints(8));
    EXPECT_EQ(QFontInfo(label->font()).family(), table_fonts::kSans);
    // The longest signed 32-bit value must fit inside the box with 4 pixels to spare; the box is
    // then cleared, so it starts empty.
    txtCreds()->setText(QStringLiteral("-2147483648"));
    EXPECT_LE(txtCreds()->fontMetrics().horizontalAdvance(txtCreds()->text()), txtCreds()->contentsRect().width() - 4);
    txtCreds()->clear();
    EXPECT_EQ(txtCreds()->geometry(), QRect(78, 40, 73, 19));
    EXPECT_TRUE(txtCreds()->text().isEmpty());
    EXPECT_EQ(cmdOK()->text(), "&OK");
    EXPECT_EQ(cmdOK()->geometry(), QRect(120, 80, 57, 25));
    EXPECT_TRUE(cmdOK()->isDefault());
    EXPECT_EQ(cmdCancel()->text(), "&Cancel");
    EXPECT_EQ(cmdCancel()->geometry(), QRect(8, 80, 57, 25));
    EXPECT_FALSE(dialog->m_reallyReset);
}

TEST_F(ResetBalanceDialogTest, FocusStartsInTheTextAndTabsToOkThenCancel)
{
    open();
    EXPECT_EQ(QApplication::focusWidget(), txtCreds());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cmdOK());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cmdCancel());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txtCreds());
}

struct OkCase {
    QString typed;
    // The parameterised OK case: what is typed, what must be stored (nullopt means nothing, and
    // the dialog stays open), and the single expected message, if any.
    std::optional<std::string> stored; // nullopt: nothing stored, dialog stays open
    QString message;                   // empty: no message
};

// Lets gtest name a failing case by its typed text.
void PrintTo(const OkCase& c, std::ostream* os) { *os << '"' << c.typed.toStdString() << '"'; }

class OkButton : public ResetBalanceDialogTest, public testing::WithParamInterface<OkCase> {};

TEST_P(OkButton, StoresOrExplains)
{
    const auto& c = GetParam();
    open();
    QTest::keyClicks(txtCreds(), c.typed);
    QTest::mouseClick(cmdOK(), Qt::LeftButton);

    EXPECT_EQ(storedBalance(), c.stored);
    // Setting m_reallyReset and closing the dialog both follow only from a value being stored.
    EXPECT_EQ(dialog->m_reallyReset, c.stored.has_value());
    EXPECT_EQ(dialog->isVisible(), !c.stored.has_value());
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    } else {
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(txtCreds()->text(), c.typed); // left as typed
    }
}

// The cases show the parsing: 12.5 is stored as 12 and 13.5 as 14, a grouping comma, surrounding
// spaces and 1e3 are accepted, -0.4 is stored as 0 while -0.6 is refused as negative, and 12,5 is
// not a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, OkButton,
    testing::Values(OkCase{"250", "250", {}}, OkCase{"0", "0", {}}, OkCase{"12.5", "12", {}},
                    OkCase{"13.5", "14", {}}, OkCase{"1,000", "1000", {}}, OkCase{" 42 ", "42", {}},
                    OkCase{"1e3", "1000", {}}, OkCase{"-0.4", "0", {}}, OkCase{"2147483647", "2147483647", {}},
                    // Too big for the balance: the dialog's own error path stores 10000.
                    OkCase{"2147483648", "10000", {}}, OkCase{"99999999999999999999999999", "10000", {}},
                    OkCase{"-5", std::nullopt, kNegative}, OkCase{"-0.6", std::nullopt, kNegative},
                    OkCase{"abc", std::nullopt, kNotANumber}, OkCase{"", std::nullopt, kNotANumber},
                    OkCase{"12,5", std::nullopt, kNotANumber}));

TEST_F(ResetBalanceDialogTest, EnterPressesOk)
{
    open();
    QTest::keyClicks(txtCreds(), "250");
    // Return in the text box acts as OK, since OK is the default button.
    QTest::keyClick(txtCreds(), Qt::Key_Return);
    EXPECT_EQ(storedBalance(), "250");
    EXPECT_TRUE(dialog->m_reallyReset);
    EXPECT_FALSE(dialog->isVisible());
}

// Escape, whether sent to the text box or to the dialog, neither closes the dialog nor stores
// anything.
TEST_F(ResetBalanceDialogTest, EscapeDoesNothing)
{
    open();
    QTest::keyClicks(txtCreds(), "250");
    QTest::keyClick(txtCreds(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(txtCreds()->text(), "250");
    EXPECT_EQ(storedBalance(), std::nullopt);
    EXPECT_FALSE(dialog->m_reallyReset);
}

TEST_F(ResetBalanceDialogTest, CancelAndTheCloseBoxStoreNothing)
{
    for (bool useCloseBox : {false, true}) {
        SCOPED_TRACE(useCloseBox ? "close box" : "Cancel");
        // Each pass opens a new dialog in place of the old one; the store must have had no write
        // at all.
        open();
        QTest::keyClicks(txtCreds(), "250");
        if (useCloseBox)
            dialog->close();
        else
            QTest::mouseClick(cmdCancel(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->m_reallyReset);
        EXPECT_EQ(storedBalance(), std::nullopt);
        EXPECT_EQ(store.writes, 0);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(ResetBalanceDialogTest, AFailedWriteIsReportedAndTheDialogStaysOpen)
{
    store.failWrites = true;
    open();
    QTest::keyClicks(txtCreds(), "250");
    QTest::mouseClick(cmdOK(), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    // The message carries the store's own error text.
    EXPECT_TRUE(messages[0].contains(QString::fromStdString(store.lastError()))) << messages[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->m_reallyReset);
    EXPECT_EQ(txtCreds()->text(), "250");

    // Once the store works again the same OK succeeds.
    store.failWrites = false;
    QTest::mouseClick(cmdOK(), Qt::LeftButton);
    EXPECT_EQ(storedBalance(), "250");
    EXPECT_TRUE(dialog->m_reallyReset);
    EXPECT_FALSE(dialog->isVisible());
}

// The real message box: the program's title, no icon, one OK button.
TEST_F(ResetBalanceDialogTest, MessageBoxCarriesTheProgramTitle)
{
    // prompt is left as built, so OK with empty text shows a real message box.
    dialog = std::make_unique<frmResetBalance>(store);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    // The timer fires inside the modal box's event loop, started by the click below; it reads the
    // box and clicks its OK, so that the click returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(cmdOK(), Qt::LeftButton); // empty text: not a number
    EXPECT_EQ(title, "Brisko Vantoro Poker 2.1");
    EXPECT_EQ(text, kNotANumber);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
