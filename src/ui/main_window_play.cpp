// The play as the table shows it: deal, hold, draw and its reveal, the bet
// and the speed button.
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "images/card_manager.h"
#include "ui/input_guard.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/result_colours.h"
#include "ui/reveal_driver.h"
#include "ui/small_hand_frame.h"
#include "ui/table_sound.h"

namespace {
QString decimal(int64_t value)
{
    return QString::number(value);
}
} // namespace

void MainWindow::cmdDeal_Click()
{
    if (m_play->dealt())
        draw();
    else
        deal();
}

void MainWindow::deal()
{
    m_play->deal();
    showDeal();
}

// What the deal shows: card backs in every small hand, the five dealt cards,
// hold buttons on, Cash Out, Max Bet and the game buttons locked.
void MainWindow::showDeal()
{
    showSmallCardBacks();
    showLargeHand(m_play->largeHand().data());
    enableHoldButtons(true);
    hideHoldTags();
    m_ui.cmdCashOut->setEnabled(false);
    m_ui.cmdMaxBet->setEnabled(false);
    m_ui.hand1Results->hide();
    m_ui.lblLastWin->setText(QString());
    enableGameButtons(false);
    update();
    emit dealtHand();
}

void MainWindow::showSmallCardBacks()
{
    for (SmallHandFrame* frame : m_ui.frmSmallHand)
        for (int n = 0; n < 5; ++n)
            frame->card(n)->setPicture(m_smallCardBack);
}

void MainWindow::showLargeHand(const int16_t* cards)
{
    for (int p = 0; p < 5; ++p)
        m_ui.hand1[p]->setPicture(m_cardManager->getImage(cards[p]));
}

void MainWindow::enableHoldButtons(bool enable)
{
    for (PictureBox* hold : m_ui.cmdHold)
        hold->setEnabled(enable);
}

void MainWindow::hideHoldTags()
{
    for (PictureBox* tag : m_ui.picHold)
        tag->hide();
    update();
}

void MainWindow::enableGameButtons(bool enable)
{
    for (PictureBox* game : m_ui.gameButtons)
        game->setEnabled(enable);
}

void MainWindow::toggleHold(int p)
{
    if (!m_play->toggleHold(p))
        return;
    // Holding changes only what the small hands show: a held card face up in
    // every hand that carries a bet, a card back again when released.
    const bool held = m_play->isHeld(p);
    const QPixmap picture = held ? m_cardManager->getSmallImage(m_play->largeHand()[p]) : m_smallCardBack;
    for (int k = 0; k < kSmallHands; ++k)
        if (m_play->bet(k + 1) >= 1)
            m_ui.frmSmallHand[k]->card(p)->setPicture(picture);
    m_ui.picHold[p]->setVisible(held);
}

void MainWindow::draw()
{
    m_outcome = m_play->draw(m_soundLevel);
    // Nothing the player does may touch the table until the last result is
    // shown; the credits are shown only then, too.
    m_inputGuard->engage();
    update();
    showLargeHand(m_outcome.largeShown.data());
    m_reveal->start(
        kSmallHands, [this] { return int(m_speedDelay); }, [this](int h) { revealSmallHand(h); },
        [this] { finishDraw(); });
}

void MainWindow::revealSmallHand(int h)
{
    const SmallHandResult& result = m_outcome.small[h];
    if (result.category != Category::None)
        m_ui.lblLastWin->setText(decimal(result.runningTotal));
    showSmallHandResult(h, categoryText(result.category));
    const cHand& hand = m_play->smallHand(h);
    for (int j = 0; j < 5; ++j)
        m_ui.frmSmallHand[h]->card(j)->setPicture(m_cardManager->getSmallImage(hand.getCard(j)));
}

void MainWindow::finishDraw()
{
    if (m_outcome.largeCategory != Category::None)
        showLargeHandResult(categoryText(m_outcome.largeCategory));
    showCredits();
    m_ui.lblLastWin->setText(decimal(m_outcome.win));
    m_ui.cmdMaxBet->setEnabled(true);
    m_ui.cmdBetOne->setEnabled(true);
    if (!m_outcome.sound.empty())
        m_soundManager->pumpTheJam(m_outcome.sound);
    m_ui.cmdCashOut->setEnabled(true);
    m_ui.cmdDeal->setEnabled(false);
    enableGameButtons(true);
    enableHoldButtons(false);
    m_inputGuard->release();
    emit drawFinished();
    // Said only once the whole draw is on the table, so the shown win and
    // balance explain the number.
    if (m_outcome.creditsNotAdded > 0)
        prompt(QStringLiteral("%1 credits of this win could not be added, because the balance cannot go "
                              "above %2 credits.")
                   .arg(m_outcome.creditsNotAdded)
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
    m_ui.hand1Results->resize(329, 57);
    m_ui.hand1Results->show();
    m_ui.hand1Results->raise();
}

void MainWindow::cmdSpeed_Click()
{
    m_speedDelay = nextSpeedDelay(m_speedDelay);
    const std::string_view caption = speedCaption(m_speedDelay);
    // The '&' keeps Alt+S on the button after its caption changes.
    if (!caption.empty())
        m_ui.cmdSpeed->setText(QLatin1Char('&') + QString::fromLatin1(caption.data(), qsizetype(caption.size())));
}

void MainWindow::cmdMaxBet_Click()
{
    try {
        clearResults();
        if (m_play->credits() >= kPlayCost) {
            m_ui.cmdBetOne->setEnabled(false);
            m_ui.cmdMaxBet->setEnabled(false);
            m_ui.cmdDeal->setEnabled(true);
            m_play->maxBet(); // takes the bet, sets every hand's bet and deals
            showPayTable();
            m_ui.lblBet->setText(QStringLiteral("250"));
            showDeal();
        } else {
            prompt(QStringLiteral("You don't have enough credits!  Time to hit the ATM!\n\n"
                                  "Please add some funds to your balance."));
            cmdReset_Click();
            m_ui.cmdMaxBet->setEnabled(true);
        }
    } catch (const std::exception&) {
        prompt(QStringLiteral("Houston, we have a problem!\n"
                              "If you see this message, we'd really appreciate it\n"
                              "if you could help us make our software better by sending an email to\n"
                              "feedback@vantoro.example.org"));
        cmdReset_Click();
        m_ui.cmdMaxBet->setEnabled(true);
    }
}

void MainWindow::cmdTest_Click()
{
    cmdMaxBet_Click();
    m_speedDelay = 0; // the caption stays as it was
    m_play->setTestHand();
    showLargeHand(m_play->largeHand().data());
    update();
    if (m_play->dealt())
        emit dealtHand();
}
