// The advisor under a pay table the player chose: what it ranks and shows,
// the statistics it keeps per table, and its way to the pay-table dialog.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "advisor_fixture.h"
#include "analysis/game_return.h"
#include "analysis/game_tables.h"
#include "analysis/play_statistics.h"
#include "analysis/priced_sums.h"
#include "cashier/pay_schedule.h"
#include "cashier/pay_variants.h"

namespace {

// Store address parts that the stored additions are checked under.
const char* const kApp = "Vantoro";
const char* const kSection = "Advisor";
// Both lists hold nine pays, in the order the pay schedule and the statistics keys take them;
// kCustom differs from kEightFive in three places.
const std::vector<int32_t> kEightFive = {800, 50, 25, 8, 5, 4, 3, 2, 1};
const std::vector<int32_t> kCustom = {4000, 50, 25, 9, 6, 4, 3, 2, 1};

// Builds the exact return label the advisor should show for these pays, at four decimals, so the
// advisor's label is checked against a fresh computeReturn and not against a figure worked out by
// hand.
QString returnText(const std::vector<int32_t>& pays)
{
    const std::string percent =
        analysis::computeReturn(analysis::gameTables(JACKS_OR_BETTER), pays).value.percentText(4);
    return QStringLiteral("Return under perfect play: %1").arg(QString::fromStdString(percent));
}

} // namespace

TEST_F(AdvisorTest, RanksAndShowsTheReturnByTheChosenTable)
{
    ASSERT_TRUE(open());
    openAdvisor();
    struct Case {
        std::vector<int32_t> pays;
        const char* name;
        const char* percent; // empty: worked out here
    };
    // The cases run in order on one open table: a chosen 8/5 table, a custom table, then an empty
    // pays list, which switches back to the game's written table.
    const Case cases[] = {{kEightFive, "Jacks or Better 8/5", "97.2984%"},
                          {kCustom, "Jacks or Better (custom 4000-50-25-9-6-4-3-2-1)", ""},
                          {{}, "Jacks or Better", "99.5439%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty pays list stands for the written table, both for the choice and for the
        // expected figures below.
        if (c.pays.empty())
            paySchedule().useWritten(JACKS_OR_BETTER);
        else
            paySchedule().choose(JACKS_OR_BETTER, c.pays);
        dealAndWait();
        // The return label is only final once the advisor has stopped working, so the name and
        // return are read after this wait.
        ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
        EXPECT_EQ(advisorText("lblAdvisorGame"), c.name);
        const QString shown = advisorText("lblPerfectReturn");
        EXPECT_EQ(shown, returnText(c.pays.empty() ? writtenPays(JACKS_OR_BETTER) : c.pays));
        // Only the custom case has no fixed percent; its label is checked against returnText
        // alone.
        if (*c.percent) {
            EXPECT_TRUE(shown.endsWith(QLatin1String(c.percent))) << shown.toStdString();
        }

        // Ranked as the analysis ranks at those pays, not at the written ones:
        // drawing five can always end in a full house, which the tables pay
        // differently.
        const std::array<int16_t, 5> cards = dealt();
        const analysis::PricedSums priced(analysis::gameTables(JACKS_OR_BETTER).sums,
                                          c.pays.empty() ? writtenPays(JACKS_OR_BETTER) : c.pays);
        // The expected ranking is built from the game's sums priced at the case's pays; written
        // ranks the same cards at the game state's own pays, for the draw-five comparison.
        const analysis::HoldRanking expected = analysis::rankHolds(priced, cards);
        const analysis::HoldRanking written = analysis::rankHolds(model().gameState(), cards);
        const analysis::HoldRanking& ranking = *advisor().ranking();
        // Every one of the 32 holds (each subset of five cards) is compared by rank position, mask
        // and pay sum.
        for (size_t i = 0; i < 32; ++i) {
            EXPECT_EQ(ranking[i].mask, expected[i].mask) << i;
            EXPECT_EQ(ranking[i].paySum, expected[i].paySum) << i;
        }
        // Finds the draw-five hold (mask 0) by searching, because its place in the ranking changes
        // from deal to deal.
        const auto drawFive = [](const analysis::HoldRanking& r) {
            return std::find_if(r.begin(), r.end(), [](const auto& h) { return h.mask == 0; })->paySum;
        };
        // For the written-table case both rankings use the same pays, so the draw-five sums must
        // match; for either chosen table they must differ.
        EXPECT_EQ(drawFive(ranking) != drawFive(written), !c.pays.empty());
        // Ends the play, so the next case chooses its table and deals a fresh hand.
        drawAndWait();
    }
}

TEST_F(AdvisorTest, StatisticsKeptPerTableBesideTheGamesWrittenTable)
{
    ASSERT_TRUE(open(707));
    fastest();
    openAdvisor();
    // One play at the written table, one at 8/5.
    dealAndWait();
    drawAndWait();
    ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
    paySchedule().choose(JACKS_OR_BETTER, kEightFive);
    dealAndWait();
    drawAndWait();
    ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));

    const analysis::PlayStatistics written = advisor().statistics(JACKS_OR_BETTER);
    const analysis::PlayStatistics eightFive = advisor().statistics(JACKS_OR_BETTER, kEightFive);
    EXPECT_EQ(written.plays(), 1);
    EXPECT_EQ(eightFive.plays(), 1);
    // Asking with the written pays spelled out gives the same record as asking by game alone.
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER, writtenPays(JACKS_OR_BETTER)), written);
    // A table that was never played has an empty record, not an error.
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER, kCustom), analysis::PlayStatistics());
    analysis::PlayStatistics total = written;
    total.add(eightFive);
    // The record without a game is the sum of every table's record.
    EXPECT_EQ(advisor().statistics(), total);

    // A chosen table's key adds its pays, joined by dashes, to the game's key; the written table's
    // record, read next, carries no pays suffix.
    const std::string key = "Statistics.333.800-50-25-8-5-4-3-2-1";
    EXPECT_EQ(analysis::PlayStatistics::fromText(*storedAddition(kApp, kSection, "Statistics.333")), written);
    EXPECT_EQ(analysis::PlayStatistics::fromText(*storedAddition(kApp, kSection, key)), eightFive);
    // StatisticsTables lists the chosen tables as game:pays, so the next run knows which extra
    // keys to read.
    EXPECT_EQ(storedAddition(kApp, kSection, "StatisticsTables"), "333:800-50-25-8-5-4-3-2-1");

    // The view lists the table by name with its own figures.
    auto* view = advisor().findChild<QComboBox*>(QStringLiteral("cboStatisticsGame"));
    ASSERT_NE(view, nullptr);
    const int jacks = view->findText(QStringLiteral("Jacks or Better"));
    // A chosen table's entry follows straight after its game's own entry in the view.
    ASSERT_EQ(view->itemText(jacks + 1), "Jacks or Better 8/5");
    view->setCurrentIndex(jacks + 1);
    EXPECT_EQ(advisorText("lblFigure_2"), QString::number(eightFive.won()));
    view->setCurrentIndex(jacks);
    EXPECT_EQ(advisorText("lblFigure_2"), QString::number(written.won()));

    // Read back by the next run, whatever table is in play then.
    ASSERT_TRUE(open());
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER, kEightFive), eightFive);
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER), written);
    ASSERT_TRUE(waitUntil([this] { return advisor().isVisible(); }));
    // The view is looked up again because the new run built a new advisor.
    view = advisor().findChild<QComboBox*>(QStringLiteral("cboStatisticsGame"));
    EXPECT_NE(view->findText(QStringLiteral("Jacks or Better 8/5")), -1);

    // Reset clears every table's record and the list of them.
    click(advisor().findChild<QPushButton*>(QStringLiteral("cmdResetStatistics")));
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER, kEightFive), analysis::PlayStatistics());
    // An empty optional from storedAddition means the key was removed from the store, not just
    // emptied.
    EXPECT_FALSE(storedAddition(kApp, kSection, key));
    EXPECT_FALSE(storedAddition(kApp, kSection, "StatisticsTables"));
    EXPECT_EQ(view->findText(QStringLiteral("Jacks or Better 8/5")), -1);
}

TEST_F(AdvisorTest, PayTableButtonOpensTheDialogBetweenPlaysAndFollowsTheChoice)
{
    ASSERT_TRUE(open());
    openAdvisor();
    auto* button = advisor().findChild<QPushButton*>(QStringLiteral("cmdPayTable"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
    EXPECT_EQ(advisorText("lblPerfectReturn"), returnText(writtenPays(JACKS_OR_BETTER)));

    // The table's dialog opens; the choice made meanwhile is shown once it closes.
    QSignalSpy asked(&advisor(), &AdvisorWindow::payTableRequested);
    bool dialogShown = false;
    // The zero-delay timer fires inside the modal loop that click() enters, so it finds the
    // dialog, makes a choice, and rejects it.
    QTimer::singleShot(0, [this, &dialogShown] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        dialogShown = dialog != nullptr;
        paySchedule().choose(JACKS_OR_BETTER, kEightFive);
        if (dialog)
            dialog->reject();
    });
    click(button);
    // The button emits exactly one payTableRequested.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(dialogShown);
    ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
    // Even though the dialog was rejected, the choice made while it was open is what the advisor
    // shows afterwards.
    EXPECT_EQ(advisorText("lblPerfectReturn"), "Return under perfect play: 97.2984%");

    dealAndWait();
    // After a deal the button is disabled until the play ends.
    EXPECT_FALSE(button->isEnabled()) << "no choice in the middle of a play";
}
