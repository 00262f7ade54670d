// The play as the table shows it: what the model tells of a deal, a hold, a
// draw and its reveal, and the clicks that ask the model for them.
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "images/card_manager.h"
#include "ui/advisor_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/result_colours.h"
#include "ui/small_hand_frame.h"
#include "ui/table_scale.h"
#include "ui/table_sound.h"

namespace {
QString decimal(int64_t value)
{
    return QString::number(value);
}
} // namespace

void MainWindow::cmdDeal_Click()
{
    if (m_model.phase() != TablePhase::Dealt)
        return;
    // The advisor's warning before a costly draw may keep the table dealt.
    if (m_advisor && !m_advisor->drawMayGoOn())
        return;
    m_model.draw(m_soundLevel);
}

// What a deal shows: card backs wherever nothing is held (everywhere after a
// fresh deal; the test deal in a play keeps the holds), the large hand, and
// no result of the last play.
void MainWindow::showDeal()
{
    const TablePlay& play = m_model.play();
    for (int p = 0; p < 5; ++p) {
        if (play.isHeld(p))
            continue;
        for (SmallHandFrame* frame : m_ui.frmSmallHand)
            frame->card(p)->setPicture(m_pictures.smallCardBack());
    }
    showLargeHand(play.largeHand().data());
    for (int p = 0; p < 5; ++p)
        m_ui.picHold[p]->setVisible(play.isHeld(p));
    m_ui.hand1Results->hide();
    m_ui.lblLastWin->setText(QString());
}

void MainWindow::showSmallCardBacks()
{
    for (SmallHandFrame* frame : m_ui.frmSmallHand)
        for (int n = 0; n < 5; ++n)
            frame->card(n)->setPicture(m_pictures.smallCardBack());
}

void MainWindow::showLargeHand(const int16_t* cards)
{
    for (int p = 0; p < 5; ++p)
        m_ui.hand1[p]->setPicture(m_cards.getImage(cards[p]));
}

void MainWindow::toggleHold(int p)
{
    m_model.toggleHold(p);
}

// Holding changes only what the small hands show: a held card face up in
// every hand that carries a bet, a card back again when released.
void MainWindow::showHold(int p, bool held)
{
    const TablePlay& play = m_model.play();
    const QPixmap picture = held ? m_cards.getSmallImage(play.largeHand()[p]) : m_pictures.smallCardBack();
    for (int k = 0; k < kSmallHands; ++k)
        if (play.bet(k + 1) >= 1)
            m_ui.frmSmallHand[k]->card(p)->setPicture(picture);
    m_ui.picHold[p]->setVisible(held);
}

// Nothing the player does may touch the table until the last result is
// shown (the phase engages the input guard); the credits are shown only
// then, too.
void MainWindow::showDraw(const DrawOutcome& outcome)
{
    // No repaint of the whole window: the felt does not change in a play, and
    // every box that does repaints itself (at a high ratio the felt alone is
    // millions of pixels).
    showLargeHand(outcome.largeShown.data());
}

void MainWindow::revealSmallHand(int h, const SmallHandResult& result)
{
    if (result.category != Category::None)
        m_ui.lblLastWin->setText(decimal(result.runningTotal));
    showSmallHandResult(h, categoryText(result.category));
    for (int j = 0; j < 5; ++j)
        m_ui.frmSmallHand[h]->card(j)->setPicture(m_cards.getSmallImage(result.cards[j]));
}

void MainWindow::finishDraw(const DrawOutcome& outcome)
{
    if (outcome.largeCategory != Category::None)
        showLargeHandResult(categoryText(outcome.largeCategory));
    m_ui.lblLastWin->setText(decimal(outcome.win));
    if (!outcome.sound.empty())
        m_sound.pumpTheJam(outcome.sound);
}

// Said only once the whole draw is on the table and the table waits again,
// so the shown win and balance explain the number.
void MainWindow::tellCreditsNotAdded(const DrawOutcome& outcome)
{
    if (outcome.creditsNotAdded > 0)
        prompt(QStringLiteral("%1 credits of this win could not be added, because the balance cannot go "
                              "above %2 credits.")
                   .arg(outcome.creditsNotAdded)
                   .arg(std::numeric_limits<int32_t>::max()));
}

void MainWindow::clearResults()
{
    m_ui.hand1Results->hide();
    for (SmallHandFrame* frame : m_ui.frmSmallHand)
        frame->setCaption(QString());
}

void MainWindow::showSmallHandResult(int k, std::string_view category)
{
    SmallHandFrame* frame = m_ui.frmSmallHand[k];
    frame->setCaption(QString::fromUtf8(category.data(), qsizetype(category.size())));
    if (const auto colour = resultColour(category))
        frame->setCaptionColour(*colour);
}

void MainWindow::showLargeHandResult(std::string_view category)
{
    const QPixmap banner = m_pictures.banner(category);
    if (banner.isNull())
        return; // no banner for this category: the large hand shows none
    m_ui.hand1Results->setPicture(banner);
    // The banner box is set to 329 x 57 after taking the picture's size.
    table_scale::setWrittenSize(m_ui.hand1Results, {329, 57});
    m_ui.hand1Results->show();
    m_ui.hand1Results->raise();
}

void MainWindow::cmdSpeed_Click()
{
    m_model.nextSpeed();
    const std::string_view caption = speedCaption(m_model.speedDelay());
    // The '&' keeps Alt+S on the button after its caption changes.
    if (!caption.empty())
        m_ui.cmdSpeed->setText(QLatin1Char('&') + QString::fromLatin1(caption.data(), qsizetype(caption.size())));
}

void MainWindow::placeBet(bool testDeal)
{
    try {
        clearResults();
        if (m_model.maxBet()) { // takes the bet, sets every hand's bet and deals
            showPayTable();
            m_ui.lblBet->setText(QString::number(kPlayCost));
        } else {
            prompt(QStringLiteral("You don't have enough credits!  Time to hit the ATM!\n\n"
                                  "Please add some funds to your balance."));
            cmdReset_Click();
        }
    } catch (const std::exception&) {
        prompt(QStringLiteral("Houston, we have a problem!\n"
                              "If you see this message, we'd really appreciate it\n"
                              "if you could help us make our software better by sending an email to\n"
                              "feedback@vantoro.example.org"));
        cmdReset_Click();
    }
    if (!testDeal)
        return;
    m_model.setSpeedDelay(0); // the caption stays as it was
    // In a play the model tells the new large hand as a deal; refused a bet,
    // the test hand is only shown.
    m_model.showTestHand();
    if (!m_model.play().dealt()) {
        showLargeHand(m_model.play().largeHand().data());
        update();
    }
}

void MainWindow::cmdMaxBet_Click()
{
    placeBet(false);
}

void MainWindow::cmdTest_Click()
{
    placeBet(true);
}
