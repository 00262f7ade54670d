/*
 * Builds the fixed-size reset-balance dialog by hand, then checks the typed balance and writes it
 * to the settings store. OK runs the text through the numeric check and the int32 conversion, then
 * stores it with writeBalance. Only a successful write sets m_reallyReset and accepts; every
 * refusal goes through prompt and leaves the dialog open. Cancel clears the flag and rejects.
 */
#include "ui/reset_balance_dialog.h"

#include "ui/table_fonts.h"

#include "settings/numeric_text.h"
#include "settings/settings_store.h"
#include "settings/stored_values.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/message_box.h"

// The customize hint, given only the title, system-menu and close hints, leaves the title bar
// without minimise, maximise or help buttons.
frmResetBalance::frmResetBalance(ISettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_store(store)
{
    setObjectName(QStringLiteral("frmResetBalance"));
    setWindowTitle(QStringLiteral("Reset Balance"));
    setModal(true);
    setFixedSize(190, 112);
    setFont(table_fonts::font(table_fonts::kSans, 8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 255));
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Enter your new balance:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(23, 16, 129, 17);

    txtCreds = new QLineEdit(this);
    txtCreds->setObjectName(QStringLiteral("txtCreds"));
    txtCreds->setGeometry(78, 40, 73, 19);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(120, 80, 57, 25);
    cmdOK->setDefault(true);

    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(8, 80, 57, 25);

    setTabOrder(txtCreds, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtCreds->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmResetBalance::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmResetBalance::cmdCancel_Click);

    prompt = [this](const QString& text) { showTableMessage(this, text); };
}

void frmResetBalance::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set on every show, not only at construction, so typing goes straight into the
    // field.
    txtCreds->setFocus();
}

void frmResetBalance::keyPressEvent(QKeyEvent* event)
{
    // Escape is not a way out of this dialog; only Cancel and the close box are.
    if (event->matches(QKeySequence::Cancel)) {
        // Returning here keeps the key away from QDialog::keyPressEvent, which would reject the
        // dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmResetBalance::cmdOK_Click()
{
    const std::string text = txtCreds->text().toStdString();
    // Text the numeric check refuses never reaches the conversion.
    if (!isNumericText(text)) {
        prompt(QStringLiteral("Um... try entering a number!"));
        return;
    }
    const auto converted = convertToInt32(text);
    int32_t newBalance = 0;
    if (converted.status == NumericStatus::OutOfRange) {
        newBalance = kBalanceAfterFailedReset; // too big for the balance: a generous fresh start
    } else if (converted.value < 0) {
        prompt(QStringLiteral("     Think positive!     \n\nStart with a positive number!"));
        return;
    } else {
        // Zero passes, since only values below zero are refused.
        newBalance = converted.value;
    }
    if (!writeBalance(m_store, newBalance)) {
        // Nothing is lost: the dialog stays open and the table keeps its balance.
        prompt(QStringLiteral("The new balance could not be saved.\n\n") +
               QString::fromStdString(m_store.lastError()));
        return;
    }
    // Set before accept() so a caller reading it once exec() returns sees true; a failed write
    // never sets it.
    m_reallyReset = true;
    accept();
}

void frmResetBalance::cmdCancel_Click()
{
    // Cleared so a cancel reports no reset, even after an earlier OK on the same dialog.
    m_reallyReset = false;
    reject();
}
