/*
 * Builds every control of the table window at its written pixel geometry and lets the player's
 * zoom rescale it. buildTableLayout creates each widget as a child of the window, names it through
 * named(), places it with table_scale::place and returns the pointers in a TableWidgets. The
 * counter and button helpers give the three counters and the push buttons their shared look. The
 * buttons and the sound list are created in keyboard focus order, so moving one of these lines
 * changes the Tab sequence. applyTableZoom can run any time after the build, since both the size
 * and the controls are taken from written values.
 */
#include "ui/main_window_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "images/button_images.h"
#include "ui/counter_label.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"
#include "ui/table_button.h"
#include "ui/table_fonts.h"
#include "ui/table_look.h"
#include "ui/table_scale.h"

namespace {
// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QString indexed(const char* name, int index)
{
    // For example, ("hand1", 2) gives "hand1_2", so each array element gets its own object name.
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel* counter(QWidget* window, const char* name, int top, const QString& text)
{
    // Every counter shares x 104, width 65 and height 13; only the top differs, so the counters at
    // 441, 461 and 481 stack 20 px apart.
    auto* label = named(new CounterLabel(text, window), QLatin1String(name));
    table_scale::place(label, {104, top, 65, 13});
    label->setAlignment(Qt::AlignCenter);
    table_scale::setWrittenFont(label, table_look::counterFont());
    // Without auto-fill the white Window colour would not be painted behind the red digits.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
    return label;
}

QPushButton* button(QWidget* window, const char* name, const QString& caption, QRect geometry)
{
    auto* push = named(new TableButton(caption, window), QLatin1String(name));
    table_scale::place(push, geometry);
    // A focused button then does not become the default button that Enter presses.
    push->setAutoDefault(false);
    return push;
}
} // namespace

TableWidgets buildTableLayout(QWidget* window)
{
    TableWidgets w;
    window->setWindowTitle(table_look::kTitle);
    // A fixed single border: a minimise button, no maximise, no resizing.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Equal minimum and maximum sizes stop resizing; applyTableZoom sets a new fixed size later.
    window->setFixedSize(kTableSize);
    table_scale::setWrittenFont(window, table_fonts::font(table_fonts::kSans, 8));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, table_look::kFelt);
    window->setPalette(palette);

    // The small hands, seven rows of seven filling upwards from frame 0 at
    // the bottom left; each overlaps its right and upper neighbours by 1 px.
    for (int k = 0; k < kSmallHands; ++k) {
        auto* frame = new SmallHandFrame(window, k);
        // For frame 9: column 9 % 7 = 2 and row 9 / 7 = 1, so it sits at x 8 + 192 = 200 and y 344
        // - 56 = 288.
        table_scale::place(frame, {8 + 96 * (k % 7), 344 - 56 * (k / 7), 97, 57});
        w.frmSmallHand[k] = frame;
    }

    for (int i = 0; i < 5; ++i) {
        auto* card = named(new PictureBox(window), indexed("hand1", i));
        // Card i starts 102 px right of card i - 1, leaving a 9 px gap after each 93 px card.
        table_scale::place(card, {184 + 102 * i, 408, 93, 136});
        card->setBackground(table_look::kFelt);
        w.hand1[i] = card;
    }
    // The tags and the result banner lie above the cards.
    for (int i = 0; i < 5; ++i) {
        auto* tag = named(new PictureBox(window), indexed("picHold", i));
        table_scale::place(tag, {190 + 102 * i, 520, 81, 30});
        w.picHold[i] = tag;
    }
    for (int i = 0; i < 5; ++i) {
        auto* hold = named(new PictureBox(window, true), indexed("cmdHold", i));
        table_scale::place(hold, {202 + 102 * i, 558, 56, 32});
        w.cmdHold[i] = hold;
    }
    w.hand1Results = named(new PictureBox(window, true), QStringLiteral("hand1Results"));
    table_scale::place(w.hand1Results, {270, 464, 332, 57});
    w.hand1Results->setBackground(Qt::white);

    w.picPayTable = named(new PictureBox(window, true), QStringLiteral("picPayTable"));
    table_scale::place(w.picPayTable, {696, 8, 160, 308});
    w.picPayTable->setBackground(table_look::kFelt);
    for (int i = 0; i < kGameButtons; ++i) {
        auto* game = named(new PictureBox(window, true), QLatin1String(gameButtons()[i].objectName));
        // Two columns 80 px apart: button 5 lands at x 712 + 80 = 792 and y 368 + 112 = 480.
        table_scale::place(game, {712 + 80 * (i % 2), 368 + 56 * (i / 2), 65, 48});
        game->setBackground(table_look::kGameButtonGrey);
        w.gameButtons[i] = game;
    }

    w.lblBet = counter(window, "lblBet", 441, QStringLiteral("0"));
    w.lblLastWin = counter(window, "lblLastWin", 461, QStringLiteral(" - "));
    w.lblCredits = counter(window, "lblCredits", 481, QStringLiteral("0000"));

    // Created in the keyboard focus order; cmdTest comes last.
    w.cmdReset = button(window, "cmdReset", QStringLiteral("&Reset Balance"), {72, 504, 97, 25});
    w.cboPlaySounds = named(new QComboBox(window), QStringLiteral("cboPlaySounds"));
    table_scale::place(w.cboPlaySounds, {96, 560, 73, 21});
    w.cboPlaySounds->setEditable(true);
    // With no inserts and no completer, typed text never becomes an entry; soundListIndex then
    // reads any text that matches no entry exactly as -1.
    w.cboPlaySounds->setInsertPolicy(QComboBox::NoInsert);
    w.cboPlaySounds->setCompleter(nullptr);
    QPalette comboPalette = w.cboPlaySounds->palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        comboPalette.setColor(role, Qt::black);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        comboPalette.setColor(role, Qt::white);
    w.cboPlaySounds->setPalette(comboPalette);
    // The editable field is a widget of its own and needs the same black-and-white palette.
    w.cboPlaySounds->lineEdit()->setPalette(comboPalette);
    // The narrow face keeps "5 - Always!" whole beside the drop-down arrow.
    table_scale::setWrittenFont(w.cboPlaySounds, table_fonts::font(table_fonts::kNarrow, 8));
    // Only the shown text is set here; no entry is added or chosen.
    w.cboPlaySounds->setEditText(QStringLiteral("5 - Always!"));

    w.cmdCashOut = button(window, "cmdCashOut", QStringLiteral("&Cash Out"), {8, 608, 73, 25});
    w.cmdAbout = button(window, "cmdAbout", QStringLiteral("&About"), {88, 608, 73, 25});
    w.cmdSpeed = button(window, "cmdSpeed", QStringLiteral("&Speed  >>>"), {168, 608, 73, 25});
    w.cmdMaxBet = button(window, "cmdMaxBet", QStringLiteral("&Max Bet"), {392, 608, 89, 25});
    w.cmdDeal = button(window, "cmdDeal", QStringLiteral("&Deal"), {488, 608, 89, 25});
    // It is placed at y 784, below the 641 px window, and also hidden.
    w.cmdBetOne = button(window, "cmdBetOne", QStringLiteral("&Bet One"), {624, 784, 81, 25});
    w.cmdBetOne->hide();
    // Below the client area, out of the mouse's reach, but in the focus order
    // and pressable from the keyboard.
    w.cmdTest = button(window, "cmdTest", QStringLiteral("Test"), {664, 664, 81, 33});
    return w;
}

void applyTableZoom(QWidget* window, double scale)
{
    // The size comes from kTableSize, not from the current size, so zooming again does not
    // compound earlier zooms.
    window->setFixedSize(table_scale::scaled(kTableSize, scale));
    table_scale::rescale(window, scale);
}
