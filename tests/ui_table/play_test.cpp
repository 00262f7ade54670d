// Bet, deal, hold and draw as the player sees them.
#include <QApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>

#include "cards/games.h"
#include "eval/category.h"
#include "images/button_images.h"
#include "images/card_manager.h"
#include "support/table_fixture.h"
#include "ui/picture_box.h"
#include "ui/result_colours.h"
#include "ui/small_hand_frame.h"

namespace {

// Seeds whose first deal under Jacks or Better is a full house, and nothing.
constexpr uint64_t kFullHouseSeed = 302;
constexpr uint64_t kNothingSeed = 1;

// PlayTest finds the large hand's cards, HOLD buttons and HOLD tags by object name, with positions
// 0 to 4. It compares pictures by QPixmap cacheKey, so a match means the widget holds the very
// pixmap the card manager handed out, not just equal pixels.
class PlayTest : public TableTest {
protected:
    PictureBox* largeCard(int p) { return picture(QStringLiteral("hand1_%1").arg(p)); }
    PictureBox* holdButton(int p) { return picture(QStringLiteral("cmdHold_%1").arg(p)); }
    PictureBox* holdTag(int p) { return picture(QStringLiteral("picHold_%1").arg(p)); }
    const cCardManager& cards() { return window().cardManager(); }

    // indices must point at five deck indices. Each position is checked against the card manager's
    // large image for that index, and the position is streamed into any failure so the wrong card
    // can be found.
    void expectLargeHandShows(const int16_t* indices)
    {
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(largeCard(p)->picture().cacheKey(), cards().getImage(indices[p]).cacheKey()) << p;
    }
    // The small card at (k, p) shows the face of deck index card.
    bool showsFace(int k, int p, int16_t card) { return smallCard(k, p)->picture().cacheKey() == cards().getSmallImage(card).cacheKey(); }
    // k runs over the 49 small hands and p over positions 0 to 4. The back is the window's own
    // small card back, not a picture file.
    bool showsBack(int k, int p) { return smallCard(k, p)->picture().cacheKey() == window().smallCardBack().cacheKey(); }
};

// From the 1000 credits of a first run, Max Bet takes 250 (1000 - 250 = 750), deals at once and
// enters Dealt. Deal stays enabled as the draw button, while betting, cash-out and game choice
// lock until the draw ends.
TEST_F(PlayTest, MaxBetTakes250AndDeals)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    EXPECT_EQ(model().play().credits(), 750);
    EXPECT_EQ(label("lblCredits")->text(), "750");
    EXPECT_EQ(label("lblBet")->text(), "250");
    // The last win stays blank during a play, until a draw has been paid.
    EXPECT_EQ(label("lblLastWin")->text(), "");
    EXPECT_TRUE(model().play().dealt());
    EXPECT_EQ(model().phase(), TablePhase::Dealt);
    EXPECT_TRUE(button("cmdDeal")->isEnabled());
    EXPECT_FALSE(button("cmdMaxBet")->isEnabled());
    EXPECT_FALSE(button("cmdCashOut")->isEnabled());
    EXPECT_FALSE(button("cmdBetOne")->isEnabled());
    for (const GameButton& game : gameButtons())
        EXPECT_FALSE(picture(QLatin1String(game.objectName))->isEnabled()) << game.objectName;
    for (int p = 0; p < 5; ++p) {
        EXPECT_TRUE(holdButton(p)->isEnabled());
        EXPECT_FALSE(holdTag(p)->isVisible());
    }
    expectLargeHandShows(model().play().largeHand().data());
    // Nothing is held yet, so all 49 × 5 = 245 small cards must show backs. ASSERT stops at the
    // first miss rather than printing hundreds of failures.
    for (int k = 0; k < 49; ++k)
        for (int p = 0; p < 5; ++p)
            ASSERT_TRUE(showsBack(k, p));
}

// open() rebuilds the window and the generator from the seed, so two opens with 42 must deal the
// same large hand.
TEST_F(PlayTest, SameSeedDealsTheSameCards)
{
    ASSERT_TRUE(open(42));
    clickButton("cmdMaxBet");
    const HandArray first = model().play().largeHand();
    ASSERT_TRUE(open(42));
    clickButton("cmdMaxBet");
    EXPECT_EQ(model().play().largeHand(), first);
}

// Holding by the card picture and by its HOLD button both count. A held position's dealt card then
// shows face up at that position in every small hand, while unheld positions keep the back.
TEST_F(PlayTest, HeldCardsShowFaceUpInEveryHandAndReleaseAgain)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    const HandArray dealt = model().play().largeHand();
    click(largeCard(0));    // by the card
    click(holdButton(3));   // by its HOLD button
    for (int k = 0; k < 49; ++k)
        for (int p = 0; p < 5; ++p) {
            if (p == 0 || p == 3)
                ASSERT_TRUE(showsFace(k, p, dealt[p])) << k << "," << p;
            else
                ASSERT_TRUE(showsBack(k, p)) << k << "," << p;
        }
    EXPECT_TRUE(holdTag(0)->isVisible());
    EXPECT_TRUE(holdTag(3)->isVisible());
    EXPECT_FALSE(holdTag(1)->isVisible());

    click(holdButton(0)); // a second hold releases the position
    EXPECT_FALSE(holdTag(0)->isVisible());
    EXPECT_FALSE(model().play().isHeld(0));
    // Once released, position 0 goes back to the card back in all 49 small hands.
    for (int k = 0; k < 49; ++k)
        ASSERT_TRUE(showsBack(k, 0));
}

// What a quick double-click delivers: press, release, double-click, release.
void doubleClick(QWidget* widget)
{
    // The centre of the widget in its own coordinates; the global point is the same spot on
    // screen, which QMouseEvent also carries.
    const QPointF at(widget->rect().center());
    const QPointF global(widget->mapToGlobal(at.toPoint()));
    // The second press of a double-click arrives as MouseButtonDblClick instead of a second press.
    // Each release reports NoButton because no button is still down, while the button that caused
    // it is LeftButton.
    const std::pair<QEvent::Type, Qt::MouseButtons> steps[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                                                               {QEvent::MouseButtonRelease, Qt::NoButton},
                                                               {QEvent::MouseButtonDblClick, Qt::LeftButton},
                                                               {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto& [type, buttons] : steps) {
        QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        // sendEvent delivers at once and returns after handling, so the caller can check the hold
        // state right away.
        QApplication::sendEvent(widget, &event);
    }
}

// The four events must toggle a position once in total: one double-click holds position p, and the
// next releases it, just as single clicks would.
TEST_F(PlayTest, ADoubleClickOnACardTogglesItsHoldOnce)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        doubleClick(largeCard(p));
        EXPECT_TRUE(model().play().isHeld(p)) << "held, as by one click";
        EXPECT_TRUE(holdTag(p)->isVisible());
        doubleClick(largeCard(p));
        EXPECT_FALSE(model().play().isHeld(p)) << "released, as by one click";
    }
    // A double-click that follows a click still toggles once more.
    click(largeCard(1));
    // The click holds position 1 and the double-click toggles once more, so it ends released.
    doubleClick(largeCard(1));
    EXPECT_FALSE(model().play().isHeld(1));
}

// While the mouse is down, the HOLD button shows holdbutton-down.gif. Release restores the earlier
// pixmap and, being a full click, holds position 2. samePicture compares pixels because the
// expected picture is decoded from the file here.
TEST_F(PlayTest, HoldButtonShowsItsPressedPictureWhileDown)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    PictureBox* hold = holdButton(2);
    const QPixmap up = hold->picture();
    QTest::mousePress(hold, Qt::LeftButton);
    EXPECT_TRUE(samePicture(hold->picture(), QPixmap::fromImage(pictureFile("buttons/holdbutton-down.gif"))));
    QTest::mouseRelease(hold, Qt::LeftButton);
    EXPECT_TRUE(samePicture(hold->picture(), up));
    EXPECT_TRUE(model().play().isHeld(2));
}

// Without a bet the table is still waiting, so clicking the card holds nothing. The HOLD button is
// disabled, so QTest's click has no effect on it.
TEST_F(PlayTest, HoldingWhileWaitingChangesNothing)
{
    ASSERT_TRUE(open());
    click(largeCard(1));
    click(holdButton(1)); // disabled: gets no click
    EXPECT_FALSE(model().play().isHeld(1));
    EXPECT_FALSE(holdTag(1)->isVisible());
}

// getHand fills ten slots. Slots 0 to 4 are the hand after the draw, and slots 5 to 9 hold the
// dealt cards that were drawn over. A held position leaves -1 in its slot, so with only position 2
// held, slot 2 + 5 = 7 is -1.
TEST_F(PlayTest, DrawGivesEveryHandItsOwnCardsAndPaysWhatItShows)
{
    ASSERT_TRUE(open());
    fastest();
    clickButton("cmdMaxBet");
    const HandArray dealt = model().play().largeHand();
    click(largeCard(2)); // hold position 2 only
    drawAndWait();

    for (int k = 0; k < 49; ++k) {
        HandArray cardsOf;
        model().play().smallHand(k).getHand(cardsOf);
        std::set<int16_t> seen;
        // Slots holding -1 are skipped, so the empty slot of a held position never counts as a
        // repeat.
        for (int s = 0; s < 10; ++s) {
            if (cardsOf[s] != -1) {
                EXPECT_TRUE(seen.insert(cardsOf[s]).second) << "hand " << k << " repeats " << cardsOf[s];
            }
        }
        EXPECT_EQ(cardsOf[2], dealt[2]);
        EXPECT_EQ(cardsOf[7], -1);
        for (int p : {0, 1, 3, 4})
            EXPECT_EQ(cardsOf[p + 5], dealt[p]) << "hand " << k << " discard " << p;
        for (int p = 0; p < 5; ++p)
            ASSERT_TRUE(showsFace(k, p, cardsOf[p])) << k << "," << p;
    }
    // Each frame names its hand's result in that result's colour.
    int captioned = 0;
    // Every caption that is shown must be a result resultColour knows, drawn in its colour. Frames
    // left blank are hands with no result.
    for (int k = 0; k < 49; ++k) {
        HandArray cardsOf;
        model().play().smallHand(k).getHand(cardsOf);
        const QString caption = frame(k)->caption();
        if (!caption.isEmpty()) {
            ++captioned;
            const auto colour = resultColour(caption.toStdString());
            ASSERT_TRUE(colour.has_value()) << caption.toStdString();
            EXPECT_EQ(frame(k)->captionColour(), *colour);
        }
    }
    EXPECT_GT(captioned, 0) << "a seed where some small hand wins shows the captions";
    // The win is read back from the label, so credits must be 1000 - 250 + win; a win of 30, for
    // example, gives 780.
    const qint64 win = label("lblLastWin")->text().toLongLong();
    EXPECT_EQ(model().play().credits(), 1000 - 250 + win);
    EXPECT_EQ(label("lblCredits")->text(), QString::number(1000 - 250 + win));
    EXPECT_EQ(label("lblBet")->text(), "250");
    // Waiting again.
    EXPECT_EQ(model().phase(), TablePhase::WaitingForBet);
    // After the reveal the table waits for a bet again. The HOLD tag of position 2 stays up to
    // show the last play, and game choice is enabled once more.
    EXPECT_FALSE(button("cmdDeal")->isEnabled());
    EXPECT_TRUE(button("cmdMaxBet")->isEnabled());
    EXPECT_TRUE(button("cmdCashOut")->isEnabled());
    EXPECT_FALSE(holdButton(0)->isEnabled());
    EXPECT_TRUE(holdTag(2)->isVisible());
    EXPECT_TRUE(picture("picDeucesWild")->isEnabled());
}

// kFullHouseSeed deals a full house. With all five held, every small hand's first five slots equal
// the dealt hand in dealt order, and each caption reads Full House in cyan.
TEST_F(PlayTest, AllFiveHeldMakesEveryHandTheLargeHandWithItsBanner)
{
    ASSERT_TRUE(open(kFullHouseSeed));
    fastest();
    clickButton("cmdMaxBet");
    const HandArray dealt = model().play().largeHand();
    for (int p = 0; p < 5; ++p)
        click(largeCard(p));
    drawAndWait();
    expectLargeHandShows(dealt.data()); // in dealt order, though evaluating sorts the hand
    for (int k = 0; k < 49; ++k) {
        HandArray cardsOf;
        model().play().smallHand(k).getHand(cardsOf);
        EXPECT_TRUE(std::equal(cardsOf.begin(), cardsOf.begin() + 5, dealt.begin())) << k;
        EXPECT_EQ(frame(k)->caption(), "Full House") << k;
        EXPECT_EQ(frame(k)->captionColour(), QColor(0, 255, 255)) << k;
    }
    PictureBox* banner = picture("hand1Results");
    EXPECT_TRUE(banner->isVisible());
    // The banner over the large hand must sit at this exact geometry and show the result's own
    // picture.
    EXPECT_EQ(banner->geometry(), QRect(270, 464, 329, 57));
    EXPECT_TRUE(samePicture(banner->picture(), QPixmap::fromImage(pictureFile("Cards/Full House.gif"))));
    // Fifty full houses at five credits: 50 x 45.
    EXPECT_EQ(label("lblLastWin")->text(), "2250");
    // The bet of 250 spread over 50 hands is 5 credits each, so credits are 750 + 2250 = 3000.
    EXPECT_EQ(label("lblCredits")->text(), "3000");
    EXPECT_EQ(sound.events.back(), "super");
}

// The stored balance is the largest int32 value. The bet lowers it by 250, and of the 2250 won
// only 250 fits back under the top, so 2000 is reported as not added.
TEST_F(PlayTest, AWinAboveTheLargestBalanceSaysWhatCouldNotBeAdded)
{
    storeBalance("2147483647");
    ASSERT_TRUE(open(kFullHouseSeed));
    fastest();
    clickButton("cmdMaxBet");
    for (int p = 0; p < 5; ++p)
        click(largeCard(p));
    QStringList seenWhileRevealing;
    // Prompts are copied when drawFinished fires. An empty copy shows the message about lost
    // credits comes only after the reveal has ended.
    QObject::connect(&model(), &TableModel::drawFinished, [&] { seenWhileRevealing = prompts; });
    drawAndWait();
    // Fifty full houses win 2250; only the 250 bet fits under the top.
    EXPECT_EQ(label("lblCredits")->text(), "2147483647");
    EXPECT_EQ(model().lastOutcome().creditsNotAdded, 2000);
    EXPECT_TRUE(seenWhileRevealing.isEmpty()) << "told before the reveal finished";
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], "2000 credits of this win could not be added, because the balance cannot go above "
                          "2147483647 credits.");
}

// Under kNothingSeed the held hand wins nothing: no banner, a last win of 0, credits of 1000 - 250
// = 750, and no captions.
TEST_F(PlayTest, LargeHandWithoutWinShowsNoBanner)
{
    ASSERT_TRUE(open(kNothingSeed));
    fastest();
    clickButton("cmdMaxBet");
    for (int p = 0; p < 5; ++p)
        click(largeCard(p));
    drawAndWait();
    EXPECT_FALSE(picture("hand1Results")->isVisible());
    EXPECT_EQ(label("lblLastWin")->text(), "0");
    EXPECT_EQ(label("lblCredits")->text(), "750");
    for (int k = 0; k < 49; ++k)
        EXPECT_TRUE(frame(k)->caption().isEmpty()) << k;
}

TEST_F(PlayTest, RevealKeepsCreditsAndIgnoresInputUntilItEnds)
{
    ASSERT_TRUE(open());
    // 100 is the speed delay a fresh table starts with, slow enough that the reveal is still
    // running when the checks below are made.
    ASSERT_EQ(window().speedDelay(), 100);
    clickButton("cmdMaxBet");
    clickButton("cmdDeal");
    ASSERT_TRUE(model().revealing());
    QTest::qWait(250); // a few hands into the reveal
    EXPECT_TRUE(model().revealing());
    EXPECT_EQ(label("lblCredits")->text(), "750");
    // Frame 48 is revealed last, so it still has no caption partway through.
    EXPECT_TRUE(frame(48)->caption().isEmpty());
    // Clicks and access keys change nothing while the hands are revealed.
    clickButton("cmdSpeed");
    click(picture("picDeucesWild"));
    QTest::keyClick(&window(), Qt::Key_M, Qt::AltModifier);
    QTest::qWait(150);
    // The speed, the game and the reveal are all unchanged, so Speed, Deuces Wild and Alt+M were
    // ignored.
    EXPECT_EQ(window().speedDelay(), 100);
    EXPECT_EQ(model().gameState().currentGame, JACKS_OR_BETTER);
    EXPECT_TRUE(model().revealing());
    ASSERT_TRUE(waitUntil([this] { return !model().revealing(); }));
    EXPECT_FALSE(model().play().dealt());
    // Once the reveal ends, the play is closed and credits equal 750 plus the win shown.
    EXPECT_EQ(model().play().credits(), 750 + label("lblLastWin")->text().toLongLong());
}

TEST_F(PlayTest, AnAccessKeyActsAtOnceSoNoLateClickStartsAnotherPlay)
{
    // Alt+M bets and deals before the next key is read; Space then draws. No
    // click of Max Bet may land after that and bet again.
    ASSERT_TRUE(open());
    fastest();
    QTest::keyClick(&window(), Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(model().play().dealt());
    ASSERT_EQ(model().play().credits(), 750);
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return !model().revealing(); }));
    const int64_t afterDraw = model().play().credits();
    // Waiting 250 lets any queued click be handled. Credits unchanged and no new deal mean no
    // second bet was taken.
    QTest::qWait(250);
    EXPECT_FALSE(model().play().dealt());
    EXPECT_EQ(model().play().credits(), afterDraw);
    EXPECT_EQ(model().play().credits(), 750 + label("lblLastWin")->text().toLongLong());
}

// 249 is one short of the 250 Max Bet. The refusal is a single prompt and one reset dialog, which
// resetAnswer cancels, and it leaves credits, deal state and Max Bet as they were.
TEST_F(PlayTest, RefusedBelow250ThenTheResetDialogOpens)
{
    storeBalance("249");
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], "You don't have enough credits!  Time to hit the ATM!\n\n"
                          "Please add some funds to your balance.");
    EXPECT_EQ(resetDialogs, 1);
    EXPECT_EQ(model().play().credits(), 249);
    EXPECT_EQ(label("lblCredits")->text(), "249");
    EXPECT_FALSE(model().play().dealt());
    EXPECT_TRUE(button("cmdMaxBet")->isEnabled());
}

// Exactly 250 is accepted and leaves a balance of 0.
TEST_F(PlayTest, BalanceOf250IsEnough)
{
    storeBalance("250");
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(label("lblCredits")->text(), "0");
}

// cmdTest takes the usual 250 bet and deals these fixed deck indices. It also sets the speed delay
// to 0 while the Speed caption keeps its text.
TEST_F(PlayTest, TestDealShowsFourDeucesAndAJoker)
{
    ASSERT_TRUE(open());
    const QString caption = button("cmdSpeed")->text();
    clickButton("cmdTest");
    const int16_t expected[5]{51, 49, 50, 48, 52};
    expectLargeHandShows(expected);
    EXPECT_EQ(window().speedDelay(), 0);
    EXPECT_EQ(button("cmdSpeed")->text(), caption);
    EXPECT_EQ(model().play().credits(), 750);
    // Pressed again while dealt: no second bet is taken.
    clickButton("cmdTest");
    EXPECT_EQ(model().play().credits(), 750);
}

TEST_F(PlayTest, TestDealWithoutCreditsIsRefusedButShowsTheTestHand)
{
    // 100 is below the 250 bet, so the deal is refused with a prompt and the reset dialog. Even
    // so, the large hand shows the test cards and credits stay at 100.
    storeBalance("100");
    ASSERT_TRUE(open());
    clickButton("cmdTest");
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(resetDialogs, 1);
    const int16_t expected[5]{51, 49, 50, 48, 52};
    expectLargeHandShows(expected);
    EXPECT_EQ(model().play().credits(), 100);
}

TEST_F(PlayTest, TestDealRefusedInAPlayKeepsThePlayAndItsHolds)
{
    // Max Bet turns 300 into 50, so the test deal that follows is refused. It still swaps in the
    // test cards and sets testDeal(), but it keeps the open play, its hold on position 1 and the
    // picture small hand 5 shows there.
    storeBalance("300");
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    click(holdButton(1));
    const QPixmap heldShown = smallCard(5, 1)->picture();
    clickButton("cmdTest");
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(resetDialogs, 1);
    const int16_t expected[5]{51, 49, 50, 48, 52};
    expectLargeHandShows(expected);
    EXPECT_EQ(model().credits(), 50);
    EXPECT_EQ(model().phase(), TablePhase::Dealt);
    EXPECT_TRUE(model().testDeal());
    EXPECT_TRUE(model().play().isHeld(1));
    EXPECT_TRUE(holdTag(1)->isVisible());
    EXPECT_TRUE(samePicture(smallCard(5, 1)->picture(), heldShown));
    // The play is still open: only its draw goes on.
    EXPECT_TRUE(button("cmdDeal")->isEnabled());
    EXPECT_FALSE(button("cmdMaxBet")->isEnabled());
}

TEST_F(PlayTest, SpeedButtonCycles)
{
    ASSERT_TRUE(open());
    // From the starting delay of 100, each press moves to the next delay (100 → 0 → 200 → 100 →
    // 0), and the & in a caption marks the access key.
    const std::vector<std::pair<int, const char*>> cycle{
        {0, "&Speed >>>"}, {200, "&Speed >    "}, {100, "&Speed >>   "}, {0, "&Speed >>>"}};
    for (const auto& [delay, caption] : cycle) {
        clickButton("cmdSpeed");
        EXPECT_EQ(window().speedDelay(), delay);
        EXPECT_EQ(button("cmdSpeed")->text(), QLatin1String(caption));
    }
}

// A winning draw leaves captions, banner and last win on show. The next Max Bet must clear all
// three before the new deal.
TEST_F(PlayTest, NewBetClearsTheLastResults)
{
    ASSERT_TRUE(open(kFullHouseSeed));
    fastest();
    clickButton("cmdMaxBet");
    for (int p = 0; p < 5; ++p)
        click(largeCard(p));
    drawAndWait();
    ASSERT_FALSE(frame(0)->caption().isEmpty());
    clickButton("cmdMaxBet");
    for (int k = 0; k < 49; ++k)
        EXPECT_TRUE(frame(k)->caption().isEmpty());
    EXPECT_FALSE(picture("hand1Results")->isVisible());
    EXPECT_EQ(label("lblLastWin")->text(), "");
}

} // namespace
