// The recall at the table: every draw is kept in the additions store as the
// table decided it, the table's own store gets nothing new, the tool prints
// what the table showed, and the recall window shows a kept play without
// touching the table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <sstream>
#include <vector>

#include "cards/hand_text.h"
#include "commands.h"
#include "images/card_manager.h"
#include "recall/recall_store.h"
#include "settings/ini_settings_store.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"
#include "ui/advisor_window.h"
#include "ui/picture_box.h"
#include "ui/recall_recorder.h"
#include "ui/recall_window.h"
#include "ui/result_colours.h"
#include "ui/small_hand_frame.h"

namespace {

// RecallTest extends the table fixture with a helper that plays and records each draw, so every
// test can compare what the recall store kept with what the table itself decided, index for index.
class RecallTest : public TableTest {
protected:
    // Plays n draws at speed 0, holding hold (bit p = position p), and keeps
    // what each draw decided and the balance before it.
    void play(int n, uint8_t hold = 0b00011, bool testDeal = false)
    {
        // Each pass bets (Max Bet, or the test deal), clicks the held cards, draws and then
        // records, so each draw adds one entry to every vector, in the order played.
        for (int i = 0; i < n; ++i) {
            // Credits are read before the bet is placed, so this value is the balance before the
            // play's cost is taken; the kept balanceBefore must equal it.
            const int32_t before = model().credits();
            clickButton(testDeal ? "cmdTest" : "cmdMaxBet");
            // Bit p selects card p of the large hand: the default 0b00011 clicks hand1_0 and
            // hand1_1, and 0b10010 clicks positions 1 and 4.
            for (int p = 0; p < 5; ++p)
                if (hold & (1 << p))
                    click(picture(QStringLiteral("hand1_%1").arg(p)));
            // The dealt hand is read after holding and before the draw replaces the cards that
            // were not held.
            dealtHands.push_back(model().play().largeHand());
            drawAndWait();
            // Read only after drawAndWait returns, when the model's last outcome is this draw's.
            outcomes.push_back(model().lastOutcome());
            balancesBefore.push_back(before);
            balancesAfter.push_back(model().credits());
        }
        // Recall writing is waited for, then pending events are run, so any signal or prompt the
        // recorder queued has arrived before the test reads the additions store.
        window().recallRecorder()->waitUntilWritten();
        QCoreApplication::processEvents();
    }

    // Reads the recall back from the fixture's additions store as the game would load it, problems
    // found while reading included.
    StoredRecall kept() { return readRecall(additions); }

    // Opens the recall window with F3 and checks that it exists and is shown before handing it
    // back.
    RecallWindow& openRecall()
    {
        press(Qt::Key_F3);
        RecallWindow* recall = window().recallWindow();
        EXPECT_NE(recall, nullptr);
        EXPECT_TRUE(recall && recall->isVisible());
        return *recall;
    }

    // Per-draw records kept in step: entry i of each vector belongs to the i-th play since it was
    // last cleared.
    std::vector<DrawOutcome> outcomes;
    std::vector<HandArray> dealtHands;
    std::vector<int32_t> balancesBefore, balancesAfter;
};

// Field-by-field check that a kept play holds what the table decided: the shown large hand, each
// small hand's cards, category and pay, the held flags, the win and the test-deal mark.
void expectPlayIsOutcome(const RecallPlay& play, const DrawOutcome& outcome)
{
    EXPECT_EQ(play.large.cards, outcome.largeShown);
    EXPECT_EQ(play.large.category, outcome.largeCategory);
    EXPECT_EQ(play.large.pay, outcome.largePay);
    for (int h = 0; h < kSmallHands; ++h) {
        EXPECT_EQ(play.small[h].cards, outcome.small[h].cards) << h;
        EXPECT_EQ(play.small[h].category, outcome.small[h].category) << h;
        EXPECT_EQ(play.small[h].pay, outcome.small[h].pay) << h;
    }
    EXPECT_EQ(play.held, outcome.held);
    EXPECT_EQ(play.win, outcome.win);
    EXPECT_EQ(play.testDeal, outcome.testDeal);
}

TEST_F(RecallTest, EveryDrawIsKeptAsDecidedAndTheTableStoreGetsNothingNew)
{
    ASSERT_TRUE(open());
    fastest();
    // The table store's values and write count are taken before playing, so any write the recorder
    // made there would show as a difference afterwards.
    const auto tableValues = store.values;
    const int tableWrites = store.writes;
    // 0b10010 holds positions 1 and 4, which is the held array expected for every play below.
    play(3, 0b10010);
    // The table's own values are what the table stores (its balance only at
    // Cash Out): the recall wrote none of them.
    EXPECT_EQ(store.values, tableValues);
    EXPECT_EQ(store.writes, tableWrites);

    const StoredRecall recall = kept();
    EXPECT_TRUE(recall.problems.empty());
    // Three plays are fewer than the kept maximum, so none is dropped and the sequences run 0, 1,
    // 2.
    ASSERT_EQ(recall.plays.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RecallPlay& p = recall.plays[i];
        EXPECT_EQ(p.sequence, i);
        EXPECT_EQ(p.gameId, JACKS_OR_BETTER);
        EXPECT_EQ(p.bet, 5);
        EXPECT_FALSE(p.testDeal);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(p.dealt[k], dealtHands[i][k]);
        EXPECT_EQ(p.held, (std::array<bool, 5>{false, true, false, false, true}));
        EXPECT_EQ(p.balanceBefore, balancesBefore[i]);
        EXPECT_EQ(p.balanceAfter, balancesAfter[i]);
        // Ties the kept balances to the pay: the balance after is the balance before, less the
        // cost of one play, plus that play's win.
        EXPECT_EQ(p.balanceAfter, p.balanceBefore - kPlayCost + p.win);
        // Only the length of the time text is checked, since its value depends on the clock.
        EXPECT_EQ(p.time.size(), 20u) << p.time;
        expectPlayIsOutcome(p, outcomes[i]);
    }
}

TEST_F(RecallTest, TheEleventhPlayDropsTheOldest)
{
    // A large balance, so eleven Max Bet plays never run short of credits.
    storeBalance("100000");
    ASSERT_TRUE(open());
    fastest();
    // The first play, sequence 0, is the one dropped, so kept index i holds sequence i + 1 and
    // matches outcomes[i + 1].
    play(11);
    const StoredRecall recall = kept();
    ASSERT_EQ(recall.plays.size(), size_t(kRecallPlays));
    for (int i = 0; i < kRecallPlays; ++i) {
        EXPECT_EQ(recall.plays[i].sequence, uint32_t(i + 1));
        expectPlayIsOutcome(recall.plays[i], outcomes[size_t(i) + 1]);
    }
    // The next run of the table goes on counting where the kept plays end.
    ASSERT_TRUE(openAgain());
    fastest();
    // Only outcomes is cleared, so the one new play is outcomes[0]; the other vectors are not
    // compared after this point.
    outcomes.clear();
    play(1);
    EXPECT_EQ(kept().plays.back().sequence, 11u);
    expectPlayIsOutcome(kept().plays.back(), outcomes[0]);
}

TEST_F(RecallTest, TheTestDealIsKeptAndMarked)
{
    ASSERT_TRUE(open());
    fastest();
    // The test deal instead of Max Bet, holding the first four cards.
    play(1, 0b01111, true);
    const StoredRecall recall = kept();
    ASSERT_EQ(recall.plays.size(), 1u);
    const RecallPlay& p = recall.plays[0];
    EXPECT_TRUE(p.testDeal);
    // The test deal deals a fixed hand, so its text can be checked exactly.
    EXPECT_EQ(handText(model().gameState(), p.dealt.data()), "2c 2h 2d 2s 15j");
    expectPlayIsOutcome(p, outcomes[0]);
    RecallWindow& recallWindow = openRecall();
    EXPECT_NE(recallWindow.figuresText().indexOf(QStringLiteral("TEST DEAL")), -1) << recallWindow.figuresText().toStdString();
}

// A play paid by a chosen table keeps its pays and the window names the
// table; a play at the written table keeps none and names none.
TEST_F(RecallTest, APlayKeepsTheTableItWasPaidByAndTheWindowNamesIt)
{
    ASSERT_TRUE(open());
    fastest();
    // Each case pairs the pays set for Jacks or Better before a play with the text the window's
    // figures must end with.
    struct Case {
        std::vector<int32_t> pays;
        const char* named; // empty: no table named
    };
    // Three plays: a known pays list named by its short name, a list the window names as the
    // player's own with every pay written out, and the written table, whose kept pays are empty
    // and whose figures must not mention a pay table.
    const Case cases[] = {{{800, 50, 25, 8, 5, 4, 3, 2, 1}, "Pay table: 8/5."},
                          {{4000, 50, 25, 9, 6, 4, 3, 2, 1},
                           "Pay table: your own, 4000, 50, 25, 9, 6, 4, 3, 2, 1 per coin."},
                          {{}, ""}};
    // The schedule is changed before each play, so each kept play records the pays that applied
    // when it was decided.
    for (const Case& c : cases) {
        if (c.pays.empty())
            paySchedule().useWritten(JACKS_OR_BETTER);
        else
            paySchedule().choose(JACKS_OR_BETTER, c.pays);
        play(1);
    }
    const StoredRecall recall = kept();
    ASSERT_EQ(recall.plays.size(), std::size(cases));
    RecallWindow& window = openRecall();
    auto* previous = window.findChild<QPushButton*>(QStringLiteral("cmdRecallPrevious"));
    auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdRecallNext"));
    ASSERT_TRUE(previous && next);
    // The window opens on the newest play; Previous is clicked until it disables, so the loop
    // below walks the plays oldest first and index i matches cases[i].
    while (previous->isEnabled())
        click(previous); // the oldest first
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recall.plays[i].pays, cases[i].pays);
        expectPlayIsOutcome(recall.plays[i], outcomes[i]);
        const QString figures = window.figuresText();
        if (*cases[i].named)
            EXPECT_TRUE(figures.endsWith(QLatin1String(cases[i].named))) << figures.toStdString();
        else
            EXPECT_EQ(figures.indexOf(QStringLiteral("Pay table")), -1) << figures.toStdString();
        // On the newest play Next is disabled, so the last pass stays where it is.
        if (next->isEnabled())
            click(next);
    }
}

// The tool's blocks, line by line, against what the table decided.
TEST_F(RecallTest, TheHistoryToolPrintsWhatTheTableShowed)
{
    ASSERT_TRUE(open());
    fastest();
    // 0b00100 holds only position 2, which the tool prints as --H--.
    play(2, 0b00100);
    // The kept values, as the game's file holds them.
    ScratchFolder folder("vantoro-recall-history");
    {
        // Copies each non-empty recall slot from the fixture's in-memory additions store into an
        // additions.ini in a scratch folder; the inner scope ends the file store's life before the
        // tool reads that folder.
        IniSettingsStore file(folder.path() / "additions.ini");
        for (int slot = 0; slot < kRecallPlays; ++slot) {
            const std::string text = additions.read(recall_keys::kApp, recall_keys::kSection, recallKey(slot), {});
            if (!text.empty()) {
                ASSERT_TRUE(file.write(recall_keys::kApp, recall_keys::kSection, recallKey(slot), text));
            }
        }
    }
    std::istringstream in;
    std::ostringstream out, err;
    CommandIo io{in, out, err};
    const std::string dir = folder.path().string();
    // Runs the tool's history command on the scratch folder, with in-memory streams for input,
    // output and errors.
    const std::vector<std::string_view> args{"history", "--config", dir};
    ASSERT_EQ(runTool(args, io), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "");

    std::istringstream lines(out.str());
    std::string line;
    const GameState& state = model().gameState();
    // For each play the tool prints a play line (dealt hand, hold pattern, win and balance after),
    // a large line, one line for each small hand numbered from 0, and an empty line; after the
    // last block no line may remain.
    for (size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawOutcome& o = outcomes[i];
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, "play\t333\t" + handText(state, dealtHands[i].data()) + "\t--H--\t" + std::to_string(o.win) +
                            "\t" + std::to_string(balancesAfter[i]));
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, "large\t" + handText(state, o.largeShown.data()) + "\t" +
                            std::string(categoryText(o.largeCategory)) + "\t" + std::to_string(o.largePay));
        for (int h = 0; h < kSmallHands; ++h) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(line, std::to_string(h) + "\t" + handText(state, o.small[h].cards.data()) + "\t" +
                                std::string(categoryText(o.small[h].category)) + "\t" +
                                std::to_string(o.small[h].pay));
        }
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, "");
    }
    EXPECT_FALSE(std::getline(lines, line)) << line;
}

TEST_F(RecallTest, TheWindowShowsAKeptPlayAndNeverChangesTheTable)
{
    ASSERT_TRUE(open());
    fastest();
    // Only the first card is held.
    play(3, 0b00001);
    // The table's credits, stored values, first small hand caption, last win text and first large
    // card image are taken here and compared again after browsing, to show the window changed none
    // of them.
    const int32_t credits = model().credits();
    const auto tableValues = store.values;
    const QString tableCaption0 = frame(0)->caption();
    const QString tableWin = label(QStringLiteral("lblLastWin"))->text();
    const auto tableCard0 = picture(QStringLiteral("hand1_0"))->picture().cacheKey();

    RecallWindow& recall = openRecall();
    ASSERT_EQ(recall.playCount(), 3);
    // The window opens on the newest of the three plays, index 2.
    EXPECT_EQ(recall.shownIndex(), 2) << "the newest play first";
    EXPECT_EQ(recall.problemText(), QString());

    // Compares the window's own copies of the table widgets with a recorded play: cards by image
    // cache key, hold marks, the results panel shown only when the large hand has a category,
    // small hand captions with their colour where one exists, win, balance after, and the balance
    // before in the figures text, in any case.
    const auto expectShows = [&](int index) {
        SCOPED_TRACE(index);
        const DrawOutcome& o = outcomes[size_t(index)];
        const TableWidgets& ui = recall.controls();
        for (int p = 0; p < 5; ++p) {
            EXPECT_EQ(ui.hand1[p]->picture().cacheKey(), window().cardManager().getImage(o.largeShown[p]).cacheKey())
                << p;
            EXPECT_EQ(ui.picHold[p]->isVisibleTo(&recall), o.held[p]) << p;
        }
        EXPECT_EQ(ui.hand1Results->isVisibleTo(&recall), o.largeCategory != Category::None);
        for (int h = 0; h < kSmallHands; ++h) {
            const std::string_view category = categoryText(o.small[h].category);
            EXPECT_EQ(ui.frmSmallHand[h]->caption().toStdString(), category) << h;
            if (const auto colour = resultColour(category)) {
                EXPECT_EQ(ui.frmSmallHand[h]->captionColour(), *colour) << h;
            }
            for (int n = 0; n < 5; ++n)
                EXPECT_EQ(ui.frmSmallHand[h]->card(n)->picture().cacheKey(),
                          window().cardManager().getSmallImage(o.small[h].cards[n]).cacheKey());
        }
        EXPECT_EQ(ui.lblLastWin->text(), QString::number(o.win));
        EXPECT_EQ(ui.lblCredits->text(), QString::number(balancesAfter[size_t(index)]));
        EXPECT_NE(recall.figuresText().indexOf(QStringLiteral("balance before %1").arg(balancesBefore[size_t(index)]), 0,
                                            Qt::CaseInsensitive),
                  -1)
            << recall.figuresText().toStdString();
    };
    expectShows(2);

    // Left and Right, and the buttons, stop at the ends.
    auto* previous = recall.findChild<QPushButton*>(QStringLiteral("cmdRecallPrevious"));
    auto* next = recall.findChild<QPushButton*>(QStringLiteral("cmdRecallNext"));
    // On the newest play Next is disabled and Right leaves index 2; Left and Previous step down to
    // 0, where Previous disables and Left does nothing more.
    EXPECT_FALSE(next->isEnabled());
    QTest::keyClick(&recall, Qt::Key_Right);
    EXPECT_EQ(recall.shownIndex(), 2);
    QTest::keyClick(&recall, Qt::Key_Left);
    expectShows(1);
    previous->click();
    expectShows(0);
    EXPECT_FALSE(previous->isEnabled());
    QTest::keyClick(&recall, Qt::Key_Left);
    EXPECT_EQ(recall.shownIndex(), 0);
    next->click();
    EXPECT_EQ(recall.shownIndex(), 1);

    // The table's keys are not the recall's: no play starts from it.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_1})
        QTest::keyClick(&recall, key);

    // The table is as it was, and plays on.
    EXPECT_EQ(model().credits(), credits);
    // Still waiting for a bet, so none of the keys sent to the recall window started a play.
    EXPECT_EQ(model().phase(), TablePhase::WaitingForBet);
    EXPECT_EQ(store.values, tableValues);
    EXPECT_EQ(frame(0)->caption(), tableCaption0);
    EXPECT_EQ(label(QStringLiteral("lblLastWin"))->text(), tableWin);
    EXPECT_EQ(picture(QStringLiteral("hand1_0"))->picture().cacheKey(), tableCard0);
    EXPECT_EQ(kept().plays.size(), 3u);
    // Escape closes the window; the table then plays on, and the recall grows to four plays.
    QTest::keyClick(&recall, Qt::Key_Escape);
    EXPECT_FALSE(recall.isVisible());
    play(1);
    EXPECT_EQ(kept().plays.size(), 4u);
}

TEST_F(RecallTest, F3AndTheAdvisorsButtonOpenItInEveryPhase)
{
    ASSERT_TRUE(open());
    // No play kept yet: the window says so.
    RecallWindow& recall = openRecall();
    // With nothing kept, the window shows no play (index -1) and a problem text saying there are
    // no plays.
    EXPECT_EQ(recall.playCount(), 0);
    EXPECT_EQ(recall.shownIndex(), -1);
    EXPECT_NE(recall.problemText().indexOf(QStringLiteral("No plays")), -1);
    recall.close();

    fastest();
    play(1);
    // Max Bet after a play leaves the table in Dealt; opening the recall there must not change the
    // phase.
    clickButton("cmdMaxBet");
    ASSERT_EQ(model().phase(), TablePhase::Dealt);
    EXPECT_EQ(openRecall().playCount(), 1);
    EXPECT_EQ(model().phase(), TablePhase::Dealt);
    recall.close();

    // The advisor window's cmdRecall button opens the same recall window.
    openAdvisor();
    auto* button = advisor().findChild<QPushButton*>(QStringLiteral("cmdRecall"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(recall.isVisible());
    recall.close();

    // While a draw is revealed, too; the window goes with the table.
    while (window().speedDelay() != 100)
        clickButton("cmdSpeed");
    // With a delay of 100, set by clicking Speed until it matches, the draw is still being
    // revealed when the recall opens; a count of two shows the play was kept when it was decided,
    // before the reveal ended.
    clickButton("cmdDeal");
    ASSERT_TRUE(model().revealing());
    openRecall();
    EXPECT_TRUE(model().revealing());
    EXPECT_EQ(recall.playCount(), 2) << "the play being revealed was kept when it was decided";
}

TEST_F(RecallTest, ADamagedRecallIsToldOnceAndTheGameGoesOn)
{
    // A damaged value is put in slot Play4 before the table opens, so the start-up load must
    // report it in exactly one prompt that names the slot.
    additions.write(recall_keys::kApp, recall_keys::kSection, "Play4", "1|seq:4|game:333");
    ASSERT_TRUE(open());
    ASSERT_EQ(prompts.size(), 1) << prompts.join('\n').toStdString();
    EXPECT_NE(prompts[0].indexOf(QStringLiteral("Play4")), -1) << prompts[0].toStdString();
    RecallWindow& recall = openRecall();
    EXPECT_EQ(recall.playCount(), 0);
    EXPECT_NE(recall.problemText().indexOf(QStringLiteral("Play4")), -1);
    recall.close();

    fastest();
    play(2);
    EXPECT_EQ(prompts.size(), 1) << "told once, at the start";
    const StoredRecall after = kept();
    EXPECT_EQ(after.plays.size(), 2u);
    EXPECT_EQ(after.problems.size(), 1u) << "the damaged value stays until its slot's turn";
}

TEST_F(RecallTest, AFailedWriteIsToldOnceAndTheGameGoesOn)
{
    ASSERT_TRUE(open());
    fastest();
    // The additions store refuses writes: two failed plays give only one prompt, and the table
    // still returns to waiting for a bet.
    additions.failWrites = true;
    play(2);
    ASSERT_EQ(prompts.size(), 1) << prompts.join('\n').toStdString();
    EXPECT_NE(prompts[0].indexOf(QStringLiteral("could not be kept")), -1);
    EXPECT_EQ(model().phase(), TablePhase::WaitingForBet);
    additions.failWrites = false;
    // Because the recall's slots fill in turn, the two new plays go into other slots, and the
    // damaged Play4 value is still read back as a problem.
    play(1);
    EXPECT_EQ(kept().plays.size(), 1u);
}

} // namespace
