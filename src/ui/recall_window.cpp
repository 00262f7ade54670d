/*
 * Shows the kept plays one at a time on a copy of the table's layout drawn over a Plate, with a
 * strip below for the play's figures, any reading problems, its position, and Previous and Next
 * buttons. showRecall rereads the store on each call and opens on the last play in the list.
 * showPlay fills the cards, hold tags, small-hand captions, banner, pay table and counters from
 * one RecallPlay, and the arrow keys or the buttons step between plays. Card pictures come from
 * the table's card cache unless the recalled game names a card differently, in which case picture
 * loads that file and caches it.
 */
#include "ui/recall_window.h"

#include <algorithm>

#include "cashier/pay_variants.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "cards/game_state.h"
#include "cards/games.h"
#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "images/table_pictures.h"
#include "recall/recall_store.h"
#include "ui/picture_box.h"
#include "ui/result_colours.h"
#include "ui/small_hand_frame.h"
#include "ui/table_look.h"

namespace {
// Added to the plate's height for the window. The problem label ends 4 pixels above the strip's
// bottom: 44 + (84 - 48) = 80.
constexpr int kStripHeight = 84; // the figures and the buttons below the table

// The table's felt and its printed background, under the table's controls.
class Plate : public QWidget {
public:
    Plate(QWidget* parent, const QPixmap& background) : QWidget(parent), m_background(background) {}

protected:
    // The felt goes first, so any part the background picture leaves uncovered shows the felt
    // colour.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), table_look::kFelt);
        painter.drawPixmap(0, 0, m_background);
    }

private:
    QPixmap m_background;
};

// Falls back to the number itself for an unknown id, so the figures still name the game.
QString gameName(int32_t gameId)
{
    const GameInfo* game = findGame(gameId);
    return game ? QString::fromUtf8(game->name.data(), qsizetype(game->name.size())) : QString::number(gameId);
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

RecallWindow::RecallWindow(ISettingsStore* store, const GameState& tableState, const cCardManager& cards,
                           TablePictures& pictures, const PictureLoader& loader, QWidget* table)
    : QWidget(table, Qt::Window), m_store(store), m_tableState(tableState), m_cards(cards), m_pictures(pictures),
      m_loader(loader)
{
    setObjectName(QStringLiteral("RecallWindow"));
    m_plate = new Plate(this, pictures.background());
    // The table's own layout, then only what shows a play: no buttons, no
    // sound list, no game buttons, nothing that takes the focus or a click.
    m_ui = buildTableLayout(m_plate);
    m_plate->setWindowFlags(Qt::Widget); // the layout made it a window of its own
    m_plate->move(0, 0);
    m_plate->show();
    // Deleting these removes them from the plate. The pointers are then set to null so m_ui holds
    // none that dangle.
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui.cmdReset, m_ui.cboPlaySounds, m_ui.cmdCashOut,
                                                            m_ui.cmdAbout, m_ui.cmdSpeed, m_ui.cmdMaxBet,
                                                            m_ui.cmdDeal, m_ui.cmdBetOne, m_ui.cmdTest})
        delete control;
    m_ui.cmdReset = m_ui.cmdCashOut = m_ui.cmdAbout = m_ui.cmdSpeed = m_ui.cmdMaxBet = m_ui.cmdDeal =
        m_ui.cmdBetOne = m_ui.cmdTest = nullptr;
    m_ui.cboPlaySounds = nullptr;
    for (PictureBox* game : m_ui.gameButtons)
        game->hide();
    for (PictureBox* hold : m_ui.cmdHold)
        hold->hide();
    // The hold tags get their picture once here; showPlay only shows or hides them card by card.
    for (int p = 0; p < 5; ++p)
        m_ui.picHold[p]->setPicture(pictures.holdTag());
    for (SmallHandFrame* frame : m_ui.frmSmallHand)
        for (int n = 0; n < 5; ++n)
            frame->card(n)->setBackground(Qt::white);
    // Every control left on the plate lets mouse events pass through, so nothing in the copied
    // table reacts to a click.
    for (QWidget* control : m_plate->findChildren<QWidget*>())
        control->setAttribute(Qt::WA_TransparentForMouseEvents);

    setWindowTitle(QStringLiteral("Recall"));
    // Exactly the plate plus the strip: the plate fills the top and the labels and buttons fill
    // the bottom.
    setFixedSize(m_plate->width(), m_plate->height() + kStripHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, table_look::kFelt);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    const int top = m_plate->height();
    m_figures = new QLabel(this);
    m_figures->setObjectName(QStringLiteral("lblRecallFigures"));
    m_figures->setGeometry(8, top + 4, 640, 38);
    m_figures->setWordWrap(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblRecallProblem"));
    m_problem->setGeometry(8, top + 44, 640, kStripHeight - 48);
    m_problem->setWordWrap(true);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblRecallPosition"));
    m_position->setGeometry(656, top + 4, 205, 20);
    m_position->setAlignment(Qt::AlignCenter);
    m_previous = new QPushButton(QStringLiteral("< Previous"), this);
    m_previous->setObjectName(QStringLiteral("cmdRecallPrevious"));
    m_previous->setGeometry(656, top + 30, 97, 25);
    m_next = new QPushButton(QStringLiteral("Next >"), this);
    m_next->setObjectName(QStringLiteral("cmdRecallNext"));
    m_next->setGeometry(764, top + 30, 97, 25);
    for (QPushButton* button : {m_previous, m_next}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus); // Left and Right stay the window's
    }
    connect(m_previous, &QPushButton::clicked, this, &RecallWindow::showPrevious);
    connect(m_next, &QPushButton::clicked, this, &RecallWindow::showNext);
}

void RecallWindow::showRecall()
{
    // Cleared first, so a missing store shows none of the plays read by an earlier call.
    m_plays.clear();
    QStringList problems;
    if (!m_store) {
        problems << QStringLiteral("No plays are kept this session: the file for them could not be used.");
    } else {
        StoredRecall stored = readRecall(*m_store);
        m_plays = std::move(stored.plays);
        for (const std::string& problem : stored.problems)
            problems << QString::fromStdString(problem);
        // The heading is prepended only when the store reported problems. A readable but empty
        // store gets a one-line note instead, and a missing store already got its own note.
        if (!problems.isEmpty())
            problems.prepend(QStringLiteral("Some kept plays cannot be read and are not shown:"));
        else if (m_plays.empty())
            problems << QStringLiteral("No plays are kept yet.");
    }
    m_problem->setText(problems.join(QLatin1Char('\n')));
    // Reset so that figuresText returns empty for the empty table; showPlay sets it again.
    m_shown = -1;
    if (m_plays.empty())
        showEmptyTable();
    else
        showPlay(int(m_plays.size()) - 1);
    // Raising and activating also bring a window that is already open back to the front.
    show();
    raise();
    activateWindow();
}

void RecallWindow::showEmptyTable()
{
    for (PictureBox* card : m_ui.hand1)
        card->setPicture(m_pictures.cardBack());
    for (PictureBox* tag : m_ui.picHold)
        tag->hide();
    m_ui.hand1Results->hide();
    for (SmallHandFrame* frame : m_ui.frmSmallHand) {
        frame->setCaption(QString());
        for (int n = 0; n < 5; ++n)
            frame->card(n)->setPicture(m_pictures.smallCardBack());
    }
    m_ui.lblBet->setText(QStringLiteral("0"));
    m_ui.lblLastWin->setText(QString());
    m_ui.lblCredits->setText(QString());
    m_figures->setText(QString());
    m_position->setText(QString());
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
}

void RecallWindow::showPlay(int index)
{
    // An index outside the plays leaves the view as it was.
    if (index < 0 || index >= int(m_plays.size()))
        return;
    m_shown = index;
    const RecallPlay& play = m_plays[size_t(index)];

    // A fresh GameState set to the recalled game supplies that game's deck, so the stored card
    // indices name the cards of the game that was played, not of the table's current game.
    GameState played;
    played.selectGame(play.gameId);
    for (int p = 0; p < 5; ++p) {
        m_ui.hand1[p]->setPicture(picture(played, play.large.cards[p], true));
        m_ui.picHold[p]->setVisible(play.held[p]);
    }
    for (int k = 0; k < kSmallHands; ++k) {
        const RecallHand& hand = play.small[size_t(k)];
        SmallHandFrame* frame = m_ui.frmSmallHand[k];
        const std::string_view category = categoryText(hand.category);
        frame->setCaption(fromView(category));
        // The colour changes only when resultColour gives one; otherwise the frame keeps the
        // colour from an earlier play.
        if (const auto colour = resultColour(category))
            frame->setCaptionColour(*colour);
        for (int n = 0; n < 5; ++n)
            frame->card(n)->setPicture(picture(played, hand.cards[n], false));
    }
    // A large hand without a category, or one with no banner picture, leaves the banner hidden.
    const QPixmap banner = play.large.category == Category::None ? QPixmap()
                                                                 : m_pictures.banner(categoryText(play.large.category));
    if (banner.isNull()) {
        m_ui.hand1Results->hide();
    } else {
        m_ui.hand1Results->setPicture(banner);
        m_ui.hand1Results->resize(329, 57); // as the table sizes its banner
        m_ui.hand1Results->show();
        m_ui.hand1Results->raise();
    }
    const GameInfo* game = findGame(play.gameId);
    m_ui.picPayTable->setPicture(game ? m_pictures.payTable(game->payTableFolder) : QPixmap());
    // The bet shown covers every hand, the small ones and the large one. For example, a bet of 5
    // with three small hands shows 20.
    m_ui.lblBet->setText(QString::number(int32_t(play.bet) * (kSmallHands + 1)));
    m_ui.lblLastWin->setText(QString::number(play.win));
    m_ui.lblCredits->setText(QString::number(play.balanceAfter));

    m_figures->setText(figuresText());
    m_position->setText(QStringLiteral("Play %1 of %2").arg(index + 1).arg(m_plays.size()));
    // Each button is enabled only where there is a play on that side.
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < int(m_plays.size()));
}

QString RecallWindow::figuresText() const
{
    if (m_shown < 0)
        return QString();
    const RecallPlay& play = m_plays[size_t(m_shown)];
    // The T becomes a space and the last character is dropped. For the UTC ISO text the recorder
    // writes, that character is the trailing Z, which the sentence replaces with "UTC".
    const QString time = QString::fromStdString(play.time).replace(QLatin1Char('T'), QLatin1Char(' ')).chopped(1);
    QString text = QStringLiteral("Game %1 (%2), play %3 at %4 UTC.  Balance before %5, win %6, balance after %7.")
                       .arg(gameName(play.gameId))
                       .arg(play.gameId)
                       .arg(play.sequence + 1)
                       .arg(time)
                       .arg(play.balanceBefore)
                       .arg(play.win)
                       .arg(play.balanceAfter);
    // Only a play paid by another table than the written one names its table.
    if (!play.pays.empty()) {
        QString table;
        // When several variants match, the name of the last one is used.
        for (const PayVariant& variant : payVariants(play.gameId)) {
            const std::span<const int32_t> known = variant.pays();
            // The four-iterator std::equal also requires equal lengths, so pays longer or shorter
            // than a variant never match it.
            if (std::equal(known.begin(), known.end(), play.pays.begin(), play.pays.end()))
                table = QString::fromUtf8(variant.name.data(), qsizetype(variant.name.size()));
        }
        if (table.isEmpty())
            table = QStringLiteral("your own, %1 per coin").arg(QString::fromStdString(payText(play.pays, ", ")));
        text += QStringLiteral("  Pay table: %1.").arg(table);
    }
    if (play.testDeal)
        text += QStringLiteral("  TEST DEAL: the large hand was the test hand, not a random deal.");
    return text;
}

QString RecallWindow::problemText() const
{
    return m_problem->text();
}

void RecallWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: showPrevious(); break;
    case Qt::Key_Right: showNext(); break;
    case Qt::Key_Escape:
    case Qt::Key_F3: close(); break;
    // Other keys go to QWidget and return here, which skips the accept below.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// The table's cache holds every card as the table's game names it; only a
// deuce of the other kind (wild 16s or natural 2s) needs its own file.
QPixmap RecallWindow::picture(const GameState& played, int16_t index, bool large)
{
    // The played game's deck names the card, as that game prints it.
    const std::string code = played.deck[size_t(index)].toString();
    // If the table's current deck names the card the same way, the table's cached image is used.
    if (code == m_tableState.deck[size_t(index)].toString())
        return large ? m_cards.getImage(index) : m_cards.getSmallImage(index);
    const QString path = (large ? QStringLiteral("Cards/") : QStringLiteral("Cards/small cards/")) +
                         QString::fromStdString(code) + QStringLiteral(".gif");
    // Each other card file is loaded at most once per window, keyed by its path.
    auto found = m_otherPictures.find(path);
    if (found == m_otherPictures.end()) {
        QPixmap loaded;
        try {
            loaded = m_loader.load(path);
        } catch (const MissingPicture&) {
            // The table's picture of the same card, rather than a hole.
            loaded = large ? m_cards.getImage(index) : m_cards.getSmallImage(index);
        }
        // The fallback picture is cached as well, so a missing file is not tried again.
        found = m_otherPictures.emplace(path, loaded).first;
    }
    return found->second;
}
