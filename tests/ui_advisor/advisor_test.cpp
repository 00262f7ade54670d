// The advisor beside the table: when it opens, what it ranks and says, the
// statistics it keeps and what it stores.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "advisor_fixture.h"
#include "analysis/game_return.h"
#include "analysis/play_statistics.h"
#include "ui/advisor_text.h"

namespace {

const char* const kApp = "Vantoro";
const char* const kSection = "Advisor";

TEST_F(AdvisorTest, ClosedUntilOpenedAndRememberedBetweenRuns)
{
    ASSERT_TRUE(open());
    EXPECT_FALSE(advisor().isOpen());
    EXPECT_FALSE(advisor().isVisible());
    // Before the advisor is first opened, no Open value exists in the store at all, not even "0".
    EXPECT_FALSE(storedAddition(kApp, kSection, "Open"));

    openAdvisor();
    EXPECT_EQ(storedAddition(kApp, kSection, "Open"), "1");
    // The advisor is its own tool window, not a part of the table's window.
    EXPECT_TRUE(advisor().isWindow());
    EXPECT_EQ(advisor().windowType(), Qt::Tool);
    // The table keeps its size and the keyboard.
    EXPECT_EQ(window().size(), QSize(869, 641));
    EXPECT_TRUE(window().isActiveWindow());

    // open() again stands for the next run: the stores are kept, so the stored Open=1 reopens the
    // advisor.
    ASSERT_TRUE(open()); // the next run, over the same store
    EXPECT_TRUE(advisor().isOpen());
    EXPECT_TRUE(waitUntil([this] { return advisor().isVisible(); }));

    // F2 closes an open advisor and stores "0".
    press(Qt::Key_F2);
    EXPECT_FALSE(advisor().isOpen());
    EXPECT_FALSE(advisor().isVisible());
    EXPECT_EQ(storedAddition(kApp, kSection, "Open"), "0");
    ASSERT_TRUE(open());
    EXPECT_FALSE(advisor().isOpen());

    // Its close box and Escape close it too, and that is stored as well.
    openAdvisor();
    // A plain close() goes through the same path as F2 and also stores the closed state.
    advisor().close();
    EXPECT_FALSE(advisor().isOpen());
    EXPECT_EQ(storedAddition(kApp, kSection, "Open"), "0");
    openAdvisor();
    QTest::keyClick(&advisor(), Qt::Key_Escape);
    EXPECT_FALSE(advisor().isOpen());

    // Its values go to the additions store; the table's store holds none of them.
    for (const auto& [address, value] : additions.values)
        EXPECT_EQ(address.rfind("Vantoro\x1f" "Advisor\x1f", 0), 0u) << address;
    for (const auto& [address, value] : store.values)
        EXPECT_NE(address.rfind("Vantoro\x1f" "Advisor\x1f", 0), 0u) << address;
}

TEST_F(AdvisorTest, RanksTheDealAsTheAnalysisDoesWithTheBestMarked)
{
    ASSERT_TRUE(open());
    openAdvisor();
    dealAndWait();
    // Ranking the deal must not change which cards are held.
    EXPECT_EQ(heldMask(), 0) << "the advisor holds nothing by itself";

    const std::array<int16_t, 5> cards = dealt();
    // The advisor's ranking must match rankHolds at the game state's pays, row for row, including
    // the number of draws.
    const analysis::HoldRanking expected = analysis::rankHolds(model().gameState(), cards);
    const analysis::HoldRanking& shown = *advisor().ranking();
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(shown[i].mask, expected[i].mask) << i;
        EXPECT_EQ(shown[i].paySum, expected[i].paySum) << i;
        EXPECT_EQ(shown[i].draws, expected[i].draws) << i;
    }

    QTreeWidget* list = holdList();
    ASSERT_EQ(list->topLevelItemCount(), 32);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(list->headerItem()->text(1 + p), advisor_text::cardName(model().gameState(), cards[p]));
    for (int i = 0; i < 32; ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        // Column 6 shows the value per credit at four decimals and column 7 the value per play at
        // two.
        EXPECT_EQ(row->text(6), QString::number(expected[i].perCredit(), 'f', 4)) << i;
        EXPECT_EQ(row->text(7), QString::number(expected[i].perPlay(), 'f', 2)) << i;
        for (int p = 0; p < 5; ++p) {
            const bool held = expected[i].mask & (1u << p);
            // The hold of no card says so in the middle.
            const QString drawn = expected[i].mask == 0 && p == 2 ? QStringLiteral("Draw five") : QString();
            EXPECT_EQ(row->text(1 + p), held ? advisor_text::cardName(model().gameState(), cards[p]) : drawn)
                << i << "," << p;
        }
        // The best, and only the best, is marked.
        EXPECT_EQ(row->text(0).startsWith(QStringLiteral("\u2605")), i == 0) << i;
        EXPECT_EQ(row->font(0).bold(), i == 0) << i;
    }

    EXPECT_EQ(advisorText("lblAdvisorGame"), "Jacks or Better");
    ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
    // perfectPlayReturn returns a handle whose get() gives the computed result; the label must
    // match it exactly, and it must be 99.5439% for Jacks or Better at the written pays.
    const std::string percent = analysis::perfectPlayReturn(JACKS_OR_BETTER).get().value.percentText(4);
    EXPECT_EQ(advisorText("lblPerfectReturn"),
              QStringLiteral("Return under perfect play: %1").arg(QString::fromStdString(percent)));
    EXPECT_EQ(percent, "99.5439%");
}

TEST_F(AdvisorTest, VerdictAfterTheDrawOnTheHoldThePlayerChose)
{
    // The place in the ranking of the hold the player draws with.
    for (const int place : {0, 4, 31}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(open(1000 + place));
        fastest();
        openAdvisor();
        dealAndWait();
        const analysis::HoldRanking ranking = *advisor().ranking();
        const analysis::HoldValue& best = ranking[0];
        const analysis::HoldValue& chosen = ranking[place];
        // Holds are compared by average pay per draw without dividing: paySum/draws equal for both
        // holds exactly when the cross products match; for example 10/2 and 15/3 give 10×3 = 15×2.
        // Such a tie counts as best even at place 4 or 31.
        const bool tied = chosen.paySum * best.draws == best.paySum * chosen.draws;
        hold(chosen.mask);
        // The verdict exists only after the draw.
        EXPECT_FALSE(advisor().verdict()) << "no verdict before the draw";

        drawAndWait();
        ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
        const analysis::HoldVerdict& verdict = *advisor().verdict();
        EXPECT_EQ(verdict.chosen.mask, chosen.mask);
        EXPECT_EQ(verdict.isBest, tied);
        EXPECT_EQ(heldMask(), chosen.mask) << "the advisor changed no hold";
        if (tied) {
            EXPECT_EQ(advisorText("lblVerdict"), "Best hold");
            EXPECT_EQ(verdict.cost(), 0.0);
        } else {
            // The cost is the drop in per-play value from the best hold to the chosen one, and the
            // label shows it at two decimals.
            const double cost = best.perPlay() - chosen.perPlay();
            EXPECT_DOUBLE_EQ(verdict.cost(), cost);
            // On these deals an untied hold must cost more than a hundredth, so the two-decimal
            // label never reads 0.00.
            EXPECT_GT(cost, 0.01);
            EXPECT_EQ(advisorText("lblVerdict"),
                      QStringLiteral("Cost: %1 credits over the fifty hands").arg(QString::number(cost, 'f', 2)));
            // verdict.rank counts from 1, so the player's row is rank - 1; it is marked by its
            // tooltip.
            EXPECT_EQ(holdList()->topLevelItem(verdict.rank - 1)->toolTip(0), "Your hold");
        }
        EXPECT_TRUE(advisorText("lblVerdictDetail").contains(QStringLiteral("ranked %1 of 32").arg(verdict.rank)));
    }
}

TEST_F(AdvisorTest, StatisticsOfThePlaysItWatched)
{
    ASSERT_TRUE(open());
    fastest();
    openAdvisor();
    int64_t won = 0;
    double chosenExpected = 0, bestExpected = 0;
    std::array<int64_t, kCategoryCount> counts{};
    // Three plays, holding the 1st, 4th and 21st ranked holds.
    for (const int place : {0, 3, 20}) {
        dealAndWait();
        const analysis::HoldRanking ranking = *advisor().ranking();
        hold(ranking[place].mask);
        drawAndWait();
        ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
        const DrawOutcome& outcome = model().lastOutcome();
        won += outcome.win;
        // The categories of the small hands and of the large hand together give the play's counted
        // hands; 537 checks they add up to 150.
        for (const SmallHandResult& small : outcome.small)
            ++counts[size_t(small.category)];
        ++counts[size_t(outcome.largeCategory)];
        chosenExpected += ranking[place].perPlay();
        bestExpected += ranking[0].perPlay();
    }

    const analysis::PlayStatistics s = advisor().statistics();
    EXPECT_EQ(s.plays(), 3);
    // Three Max Bet plays of 250 each make 750, and fifty hands a play make 150.
    EXPECT_EQ(s.bet(), 750);
    EXPECT_EQ(s.won(), won);
    EXPECT_EQ(s.hands(), 150);
    for (int c = 0; c < kCategoryCount; ++c)
        EXPECT_EQ(s.count(Category(c)), counts[c]) << categoryText(Category(c));
    EXPECT_NEAR(s.chosenExpected(), chosenExpected, 1e-9);
    EXPECT_NEAR(s.bestExpected(), bestExpected, 1e-9);
    // Holding places 3 and 20 must lose expected value on these deals, so the best total stays
    // strictly ahead.
    EXPECT_GT(s.bestExpected(), s.chosenExpected());

    // Figures 0 to 5 are plays, bet, won, then the won, chosen and best expectations each as a
    // share of the 750 bet.
    EXPECT_EQ(advisorText("lblFigure_0"), "3");
    EXPECT_EQ(advisorText("lblFigure_1"), "750");
    EXPECT_EQ(advisorText("lblFigure_2"), QString::number(won));
    EXPECT_EQ(advisorText("lblFigure_3"), advisor_text::percent(double(won) / 750));
    EXPECT_EQ(advisorText("lblFigure_4"), advisor_text::percent(chosenExpected / 750));
    EXPECT_EQ(advisorText("lblFigure_5"), advisor_text::percent(bestExpected / 750));
    auto* countList = advisor().findChild<QTreeWidget*>(QStringLiteral("countList"));
    int64_t listed = 0;
    for (int i = 0; i < countList->topLevelItemCount(); ++i)
        listed += countList->topLevelItem(i)->text(1).toLongLong();
    EXPECT_EQ(listed, 150);

    // Kept in the store after every play.
    const auto kept = storedAddition(kApp, kSection, "Statistics");
    ASSERT_TRUE(kept);
    EXPECT_EQ(analysis::PlayStatistics::fromText(*kept), s);

    // A play while the advisor is closed is not watched.
    press(Qt::Key_F2);
    clickButton("cmdMaxBet");
    drawAndWait();
    press(Qt::Key_F2);
    EXPECT_EQ(advisor().statistics(), s);

    // The next run starts from them.
    ASSERT_TRUE(open());
    EXPECT_EQ(advisor().statistics(), s);

    auto* reset = advisor().findChild<QPushButton*>(QStringLiteral("cmdResetStatistics"));
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(waitUntil([this] { return advisor().isVisible(); }));
    click(reset);
    EXPECT_EQ(advisor().statistics(), analysis::PlayStatistics());
    EXPECT_EQ(storedAddition(kApp, kSection, "Statistics"), analysis::PlayStatistics().toText());
    EXPECT_EQ(advisorText("lblFigure_0"), "0");
    // With nothing bet, the return share shows a dash instead of a percent.
    EXPECT_EQ(advisorText("lblFigure_3"), "\u2013");
    EXPECT_EQ(countList = advisor().findChild<QTreeWidget*>(QStringLiteral("countList")), countList);
    EXPECT_EQ(countList->topLevelItemCount(), 0);
}

TEST_F(AdvisorTest, DamagedStoredStatisticsStartAfreshAndSaySo)
{
    // Written before open(), so the advisor meets the damaged text while loading.
    additions.write(kApp, kSection, "Statistics", "plays:many");
    ASSERT_TRUE(open());
    openAdvisor();
    EXPECT_EQ(advisor().statistics(), analysis::PlayStatistics());
    EXPECT_TRUE(advisorText("lblStatisticsNote").contains("could not be read"));
    // Loading does not overwrite the damaged value; only the next play's save does.
    EXPECT_EQ(storedAddition(kApp, kSection, "Statistics"), "plays:many") << "kept until a play replaces it";
}

TEST_F(AdvisorTest, StoredStatisticsNoPlayCouldReachStartAfreshAndSaySo)
{
    // Each number parses, but no bet of 250 is expected to return 1e115.
    additions.write(kApp, kSection, "Statistics", "plays:1|bet:250|won:0|chosen:1e115|best:1e115");
    ASSERT_TRUE(open());
    openAdvisor();
    EXPECT_EQ(advisor().statistics(), analysis::PlayStatistics());
    EXPECT_TRUE(advisorText("lblStatisticsNote").contains("could not be read"));
    // A record rejected on loading leaves the chosen-expectation figure at the dash, as an empty
    // record does.
    EXPECT_EQ(advisorText("lblFigure_4"), "\u2013");
}

TEST_F(AdvisorTest, TotalsAtTheTopStayThereThroughAPlay)
{
    // Every total starts 100 below INT64_MAX, so one 250-credit play takes the bet past the top.
    const std::string nearTop = std::to_string(INT64_MAX - 100);
    additions.write(kApp, kSection, "Statistics",
                "plays:" + nearTop + "|bet:" + nearTop + "|won:" + nearTop + "|chosen:9e18|best:9e18|none:" + nearTop);
    ASSERT_TRUE(open());
    fastest();
    openAdvisor();
    // Values this large still read back, so no note is shown.
    EXPECT_TRUE(advisorText("lblStatisticsNote").isEmpty());
    dealAndWait();
    drawAndWait();
    ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
    // The bet stops at INT64_MAX instead of wrapping around.
    EXPECT_EQ(advisor().statistics().bet(), INT64_MAX);
    EXPECT_EQ(advisorText("lblFigure_1"), QString::number(INT64_MAX));
    // The won total must not wrap into a negative number either.
    EXPECT_FALSE(advisorText("lblFigure_2").startsWith("-"));
    const auto kept = storedAddition(kApp, kSection, "Statistics");
    ASSERT_TRUE(kept);
    // The stored text reads back equal to the totals kept at the top.
    EXPECT_EQ(analysis::PlayStatistics::fromText(*kept), advisor().statistics());
}

TEST_F(AdvisorTest, NoAdviceForTheTestDealAndItIsNotCounted)
{
    ASSERT_TRUE(open());
    fastest();
    openAdvisor();
    button("cmdTest")->click(); // out of the mouse's reach
    ASSERT_EQ(model().play().largeHand()[4], 52);
    // The test deal gets no ranking, no hold list, no verdict and no counted play.
    EXPECT_FALSE(advisor().ranking());
    EXPECT_TRUE(advisorText("lblAdvisorDeal").startsWith("This is the test deal"));
    EXPECT_EQ(holdList()->topLevelItemCount(), 0);
    drawAndWait();
    EXPECT_FALSE(advisor().verdict());
    EXPECT_EQ(advisor().statistics().plays(), 0);
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER).plays(), 0);
    // The test deal adds nothing to the advisor's mistakes list either.
    EXPECT_EQ(advisor().mistakes().size(), 0u);
}

TEST_F(AdvisorTest, WorkingUntilTheGamesTablesAreBuiltWithoutHoldingUpTheTable)
{
    // Deuces and Joker is used by no other test here, so its tables are
    // built only once the advisor asks for them.
    ASSERT_TRUE(open());
    fastest();
    // The game is switched before the advisor opens, so its first deal needs tables that are not
    // built yet.
    click(picture("picDeucesAndJoker"));
    ASSERT_EQ(model().gameState().currentGame, DEUCES_AND_JOKER);
    openAdvisor();
    clickButton("cmdMaxBet");
    // Right after the deal the advisor is still working, and both labels say so.
    EXPECT_TRUE(advisor().working());
    EXPECT_FALSE(advisor().ranking());
    EXPECT_EQ(advisorText("lblAdvisorDeal"), "The holds of this deal: working\u2026");
    EXPECT_EQ(advisorText("lblPerfectReturn"), "Return under perfect play: working\u2026");

    // The table plays on meanwhile: hold, and draw at once.
    press(Qt::Key_1);
    EXPECT_TRUE(model().play().isHeld(0));
    const std::array<int16_t, 5> cards = dealt();
    drawAndWait();

    ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
    // The ranking arrives after the draw, and it must still be for the dealt cards saved before
    // drawing.
    const analysis::HoldRanking expected = analysis::rankHolds(model().gameState(), cards);
    for (size_t i = 0; i < 32; ++i)
        EXPECT_EQ(advisor().ranking()->at(i).mask, expected[i].mask) << i;
    EXPECT_EQ(advisor().verdict()->chosen.mask, 1);
    // A play drawn before the ranking arrived is still judged and counted once the ranking comes.
    EXPECT_EQ(advisor().statistics().plays(), 1);
    ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
    EXPECT_TRUE(advisorText("lblPerfectReturn").endsWith("%"));
}

TEST_F(AdvisorTest, EveryDealOpensTheListAtTheBestHoldEvenAfterAPoorOne)
{
    ASSERT_TRUE(open(2024));
    fastest();
    openAdvisor();
    dealAndWait();
    // The poorest hold: the verdict scrolls down to the player's row.
    hold(advisor().ranking()->at(31).mask);
    drawAndWait();
    ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
    QTreeWidget* list = holdList();
    // The scroll value is checked first, so the reset after the next deal is a real change.
    ASSERT_GT(list->verticalScrollBar()->value(), 0) << "the list must be too short for 32 rows to show this";

    dealAndWait();
    // A new deal scrolls back to the top and makes the best row current and in sight.
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    const QRect best = list->visualItemRect(list->topLevelItem(0));
    EXPECT_TRUE(list->viewport()->rect().contains(best)) << "the best hold in sight";
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("\u2605 1"));
}

TEST_F(AdvisorTest, TheHoldThatDrawsFiveSaysSoAndEveryColumnFitsItsText)
{
    // A dealt full house (the table tests' seed): thousands of credits a play.
    ASSERT_TRUE(open(302));
    openAdvisor();
    // The narrowest the player can make it.
    advisor().resize(advisor().minimumSize());
    dealAndWait();
    QTreeWidget* list = holdList();
    const analysis::HoldRanking& ranking = *advisor().ranking();
    int drawFive = -1;
    // The draw-five row is found by its mask 0, wherever it ranks.
    for (int i = 0; i < 32; ++i)
        if (ranking[size_t(i)].mask == 0)
            drawFive = i;
    ASSERT_GE(drawFive, 0);
    // Per-play values above 1000 give the widest numbers the value columns must hold.
    ASSERT_GT(ranking[0].perPlay(), 1000.0);
    const QTreeWidgetItem* row = list->topLevelItem(drawFive);
    EXPECT_EQ(row->text(3), "Draw five");
    // Columns 1, 2, 4 and 5 stay empty on the draw-five row; only column 3 carries the text.
    for (const int column : {1, 2, 4, 5})
        EXPECT_TRUE(row->text(column).isEmpty()) << column;
    // No other row says it.
    for (int i = 0; i < 32; ++i)
        if (i != drawFive) {
            EXPECT_NE(list->topLevelItem(i)->text(3), "Draw five") << i;
        }

    // Each column at least as wide as its widest text, in the row's own font
    // (the best and the chosen rows are bold), and its header's.
    for (int column = 0; column < list->columnCount(); ++column) {
        const int width = list->header()->sectionSize(column);
        EXPECT_GE(width, list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(column))) << column;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            EXPECT_GE(width, QFontMetrics(item->font(column)).horizontalAdvance(item->text(column)))
                << column << "," << i << ": " << item->text(column).toStdString();
        }
    }
}

TEST_F(AdvisorTest, StatisticsPerGameBesideAllGamesWithTheOldMixedRecordInTheTotal)
{
    // An older version's record of plays in several games: the total only.
    const analysis::PlayStatistics old =
        *analysis::PlayStatistics::fromText("plays:2|bet:500|won:430|chosen:489.5|best:491.25|none:81|Two Pair:19");
    additions.write(kApp, kSection, "Statistics", old.toText());
    ASSERT_TRUE(open(606));
    fastest();
    openAdvisor();
    auto* view = advisor().findChild<QComboBox*>(QStringLiteral("cboStatisticsGame"));
    ASSERT_NE(view, nullptr);
    // The view starts on All games, which shows the old record's two plays.
    EXPECT_EQ(view->currentText(), "All games");
    EXPECT_EQ(advisorText("lblFigure_0"), "2");

    // One play in Jacks or Better, one in Deuces Wild.
    for (const char* game : {"picJacksOrBetter", "picDeucesWild"}) {
        click(picture(QLatin1String(game)));
        dealAndWait();
        drawAndWait();
        ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
    }
    const analysis::PlayStatistics jacks = advisor().statistics(JACKS_OR_BETTER);
    const analysis::PlayStatistics deuces = advisor().statistics(DEUCES_WILD);
    EXPECT_EQ(jacks.plays(), 1);
    EXPECT_EQ(deuces.plays(), 1);
    EXPECT_EQ(advisor().statistics(BONUS_POKER), analysis::PlayStatistics());
    // The total keeps the old record and adds both games' plays.
    analysis::PlayStatistics total = old;
    total.add(jacks);
    total.add(deuces);
    EXPECT_EQ(advisor().statistics(), total);

    // Each view shows its own figures and only its own game's hands.
    struct View {
        const char* name;
        analysis::PlayStatistics shown;
    };
    const View views[] = {{"All games", total}, {"Jacks or Better", jacks}, {"Deuces Wild", deuces}};
    auto* countList = advisor().findChild<QTreeWidget*>(QStringLiteral("countList"));
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        // Each view must show its own plays, won and hand counts; only All games includes the old
        // record.
        view->setCurrentIndex(view->findText(QLatin1String(v.name)));
        EXPECT_EQ(advisorText("lblFigure_0"), QString::number(v.shown.plays()));
        EXPECT_EQ(advisorText("lblFigure_2"), QString::number(v.shown.won()));
        int64_t listed = 0;
        for (int i = 0; i < countList->topLevelItemCount(); ++i)
            listed += countList->topLevelItem(i)->text(1).toLongLong();
        EXPECT_EQ(listed, v.shown.hands());
    }
    view->setCurrentIndex(view->findText(QStringLiteral("Jacks or Better")));
    // In the Jacks or Better view, no listed category mentions Deuce.
    for (int i = 0; i < countList->topLevelItemCount(); ++i)
        EXPECT_FALSE(countList->topLevelItem(i)->text(0).contains("Deuce")) << "no Deuces Wild hand in Jacks";

    // Stored per game beside the total, and read back by the next run.
    EXPECT_EQ(analysis::PlayStatistics::fromText(*storedAddition(kApp, kSection, "Statistics.333")), jacks);
    EXPECT_EQ(analysis::PlayStatistics::fromText(*storedAddition(kApp, kSection, "Statistics.338")), deuces);
    EXPECT_EQ(analysis::PlayStatistics::fromText(*storedAddition(kApp, kSection, "Statistics")), total);
    ASSERT_TRUE(open());
    EXPECT_EQ(advisor().statistics(), total);
    EXPECT_EQ(advisor().statistics(DEUCES_WILD), deuces);

    // Reset clears every view, the old record too.
    ASSERT_TRUE(waitUntil([this] { return advisor().isVisible(); }));
    click(advisor().findChild<QPushButton*>(QStringLiteral("cmdResetStatistics")));
    EXPECT_EQ(advisor().statistics(), analysis::PlayStatistics());
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER), analysis::PlayStatistics());
    // Reset removes the per-game keys as well as clearing the total, which drops the old record.
    EXPECT_FALSE(storedAddition(kApp, kSection, "Statistics.333"));
    EXPECT_FALSE(storedAddition(kApp, kSection, "Statistics.338"));
}

TEST_F(AdvisorTest, DamagedStoredGameStatisticsStartThatGameAfreshAndSaySo)
{
    // One game's key is damaged while another's is fine; only the damaged game starts fresh.
    additions.write(kApp, kSection, "Statistics.336", "plays:x");
    additions.write(kApp, kSection, "Statistics.333", "plays:1|bet:250|won:0|chosen:100|best:120|none:50");
    ASSERT_TRUE(open());
    openAdvisor();
    EXPECT_EQ(advisor().statistics(JOKER_POKER), analysis::PlayStatistics());
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER).plays(), 1);
    // The note names the game whose record could not be read.
    EXPECT_TRUE(advisorText("lblStatisticsNote").contains("Joker Poker")) << advisorText("lblStatisticsNote").toStdString();
}

TEST(AdvisorPlace, BesideTheTableWhereTheScreenHasRoom)
{
    const QSize advisor(410, 641);
    struct Case {
        QRect table, room;
        QPoint at;
    };
    // With an advisor 410 wide and a table 873 wide: on the right, 100 + 873 + 8 = 981; on the
    // left, 700 - 8 - 410 = 282; on the 1366-wide screen, 1366 - 410 = 956, over the table's edge;
    // on the 800×800 screen, x = 800 - 410 = 390 and y = 800 - 641 = 159; on the second screen,
    // 2020 + 873 + 8 = 2901.
    const Case cases[] = {
        {{100, 50, 873, 645}, {0, 0, 1920, 1080}, {981, 50}},  // on the right
        {{700, 0, 873, 645}, {0, 0, 1920, 1080}, {282, 0}},    // on the left
        {{100, 50, 873, 645}, {0, 0, 1366, 768}, {956, 50}},   // over the table's edge, on the screen
        {{0, 300, 873, 645}, {0, 0, 800, 800}, {390, 159}},    // a screen smaller than both
        {{2020, 40, 873, 645}, {1920, 0, 1920, 1080}, {2901, 40}}, // a second screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeBeside(c.table, advisor, c.room), c.at) << c.table.x() << "," << c.room.width();
}

} // namespace
