// The advisor as a trainer: the warning before a costly draw, from the mouse
// and from the keys, and the log of the player's latest mistakes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "advisor_fixture.h"
#include "analysis/mistake_log.h"
#include "ui/advisor_text.h"
#include "ui/message_box.h"
#include "ui/table_look.h"

namespace {

const char* const kApp = "Vantoro";
const char* const kSection = "Advisor";

bool tied(const analysis::HoldValue& a, const analysis::HoldValue& b)
{
    return a.paySum * b.draws == b.paySum * a.draws;
}

class TrainerTest : public AdvisorTest {
protected:
    // The warning switched on before the table opens, as a player who left it on.
    void storeWarning(const char* threshold)
    {
        additions.write(kApp, kSection, "WarnMistakes", "1");
        additions.write(kApp, kSection, "WarnThreshold", threshold);
    }

    // A hold of the current deal that costs more than 10 credits against the
    // best; every deal has one (drawing five against the best hold, or the
    // worst hold), so the test never passes by finding none.
    analysis::HoldValue costlyHold()
    {
        const analysis::HoldRanking& ranking = *advisor().ranking();
        for (int i = 31; i > 0; --i)
            if (ranking[0].perPlay() - ranking[i].perPlay() > 10)
                return ranking[i];
        ADD_FAILURE() << "no costly hold in this deal";
        return ranking[31];
    }

    std::vector<analysis::Mistake> storedMistakes()
    {
        const auto text = storedAddition(kApp, kSection, "Mistakes");
        if (!text)
            return {};
        const auto read = analysis::MistakeLog::fromText(*text);
        EXPECT_EQ(read.skipped, 0u);
        return {read.log.entries().begin(), read.log.entries().end()};
    }

    QTreeWidget* mistakeList() { return advisor().findChild<QTreeWidget*>(QStringLiteral("mistakeList")); }
};

TEST_F(TrainerTest, CostlyDrawIsWarnedFromTheMouseAndTheKeysAndEachAnswerDoesWhatItSays)
{
    enum class Input { Mouse, Key };
    for (const Input input : {Input::Mouse, Input::Key}) {
        for (const bool drawAnyway : {false, true}) {
            SCOPED_TRACE(testing::Message() << (input == Input::Mouse ? "mouse" : "key") << " "
                                            << (drawAnyway ? "draw anyway" : "change hold"));
            storeWarning("10");
            ASSERT_TRUE(open(4242 + int(input) * 2 + int(drawAnyway)));
            fastest();
            // The advisor stays closed: the warning works without it.
            ASSERT_FALSE(advisor().isOpen());
            dealAndWait();
            const analysis::HoldRanking ranking = *advisor().ranking();
            const analysis::HoldValue chosen = costlyHold();
            hold(chosen.mask);
            const auto cards = dealt();
            const int32_t credits = model().credits();
            mistakeWarnings.clear();
            this->drawAnyway = drawAnyway;

            if (input == Input::Mouse)
                clickButton("cmdDeal");
            else
                press(Qt::Key_Return);

            ASSERT_EQ(mistakeWarnings.size(), 1);
            const QString& text = mistakeWarnings[0];
            const GameState& state = model().gameState();
            EXPECT_TRUE(text.contains(advisor_text::credits(ranking[0].perPlay() - chosen.perPlay()))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Your hold: ") + advisor_text::holdName(state, cards, chosen.mask)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Best hold: ") + advisor_text::holdName(state, cards, ranking[0].mask)))
                << text.toStdString();

            if (!drawAnyway) {
                // Nothing drawn: still dealt, the same cards and holds, the balance as it was.
                EXPECT_EQ(model().phase(), TablePhase::Dealt);
                EXPECT_EQ(heldMask(), chosen.mask);
                EXPECT_EQ(dealt(), cards);
                EXPECT_EQ(model().credits(), credits);
                EXPECT_TRUE(storedMistakes().empty()) << "a draw not made is no mistake";
                // The player changes to the best hold: that draws without a word.
                hold(ranking[0].mask);
                if (input == Input::Mouse)
                    clickButton("cmdDeal");
                else
                    press(Qt::Key_Return);
                ASSERT_TRUE(waitUntil([this] { return model().phase() == TablePhase::WaitingForBet; }));
                EXPECT_EQ(mistakeWarnings.size(), 1);
                EXPECT_TRUE(storedMistakes().empty());
            } else {
                ASSERT_TRUE(waitUntil([this] { return model().phase() == TablePhase::WaitingForBet; }));
                EXPECT_EQ(model().lastOutcome().held, model().lastOutcome().held);
                EXPECT_EQ(model().credits(), credits + model().lastOutcome().win);
                for (int p = 0; p < 5; ++p)
                    EXPECT_EQ(model().lastOutcome().held[p], bool(chosen.mask & (1u << p))) << p;
                // Drawn with a costly hold: a mistake, logged though the advisor is closed.
                const auto mistakes = storedMistakes();
                ASSERT_EQ(mistakes.size(), 1u);
                EXPECT_EQ(mistakes[0].gameId, JACKS_OR_BETTER);
                EXPECT_EQ(mistakes[0].cards, cards);
                EXPECT_EQ(mistakes[0].held, chosen.mask);
                EXPECT_EQ(mistakes[0].best, ranking[0].mask);
                EXPECT_DOUBLE_EQ(mistakes[0].cost, ranking[0].perPlay() - chosen.perPlay());
            }
            close();
            additions.values.clear();
        }
    }
}

TEST_F(TrainerTest, EachThresholdWarnsOnlyForHoldsCostingMoreThanIt)
{
    struct Case {
        const char* item; // as the player reads it in the list
        double credits;
        const char* stored;
    };
    const Case cases[] = {{"any cost", 0.0, "any"}, {"more than 1 credit", 1.0, "1"}, {"more than 10 credits", 10.0, "10"}};
    ASSERT_TRUE(open(77));
    openAdvisor();
    auto* warn = advisor().findChild<QCheckBox*>(QStringLiteral("chkWarnMistakes"));
    auto* threshold = advisor().findChild<QComboBox*>(QStringLiteral("cboWarnThreshold"));
    ASSERT_TRUE(warn && threshold);
    EXPECT_FALSE(warn->isChecked()) << "off until the player turns it on";
    click(warn);
    EXPECT_TRUE(advisor().warnsMistakes());
    EXPECT_EQ(storedAddition(kApp, kSection, "WarnMistakes"), "1");
    fastest();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        threshold->setCurrentIndex(threshold->findText(QLatin1String(c.item)));
        EXPECT_EQ(advisor().warnThreshold(), *analysis::thresholdFromText(c.stored));
        EXPECT_EQ(storedAddition(kApp, kSection, "WarnThreshold"), c.stored);
        dealAndWait();
        const analysis::HoldRanking ranking = *advisor().ranking();
        // Every hold of the deal, the worst first: warned (and kept dealt)
        // exactly while it costs more than the threshold. The costs fall
        // towards the best hold, so the first hold let through draws.
        bool drawn = false;
        for (int i = 31; i >= 0 && !drawn; --i) {
            const analysis::HoldValue& h = ranking[size_t(i)];
            hold(h.mask);
            mistakeWarnings.clear();
            clickButton("cmdDeal");
            const bool costly = !tied(h, ranking[0]) && ranking[0].perPlay() - h.perPlay() > c.credits;
            EXPECT_EQ(mistakeWarnings.size(), costly ? 1 : 0) << h.maskText();
            if (costly) {
                ASSERT_EQ(model().phase(), TablePhase::Dealt) << h.maskText();
            } else {
                ASSERT_TRUE(waitUntil([this] { return model().phase() == TablePhase::WaitingForBet; }));
                drawn = true;
            }
        }
        EXPECT_TRUE(drawn);
    }
}

TEST_F(TrainerTest, NoWarningForTheBestHoldTheTestDealOrWithTheOptionOff)
{
    // The best hold, the warning at any cost.
    storeWarning("any");
    ASSERT_TRUE(open(31));
    fastest();
    dealAndWait();
    hold(advisor().ranking()->at(0).mask);
    drawAndWait();
    EXPECT_TRUE(mistakeWarnings.isEmpty());
    EXPECT_TRUE(advisor().mistakes().entries().empty());

    // The test deal, whatever is held: neither warned nor logged nor counted.
    const analysis::PlayStatistics before = advisor().statistics();
    button("cmdTest")->click();
    ASSERT_EQ(model().play().largeHand()[4], 52);
    hold(0b00001);
    drawAndWait();
    EXPECT_TRUE(mistakeWarnings.isEmpty());
    EXPECT_TRUE(advisor().mistakes().entries().empty());
    EXPECT_EQ(advisor().statistics(), before);
    EXPECT_EQ(advisor().statistics(JACKS_OR_BETTER), before);
    close();

    // Off (as it starts): a costly hold draws at once, nothing is worked out
    // for it and nothing is stored.
    additions.values.clear();
    ASSERT_TRUE(open(31));
    fastest();
    clickButton("cmdMaxBet");
    EXPECT_FALSE(advisor().ranking()) << "no analysis while closed and off";
    EXPECT_FALSE(advisor().working());
    hold(0b10101);
    drawAndWait();
    EXPECT_TRUE(mistakeWarnings.isEmpty());
    // The recall keeps every play whatever the advisor does; nothing else.
    for (const auto& [key, value] : additions.values)
        EXPECT_EQ(key.rfind("Vantoro\x1fRecall\x1f", 0), 0u) << key;
}

TEST_F(TrainerTest, ADrawBeforeTheGamesTablesStandWaitsForThemAndDecides)
{
    // Double Joker Poker is used by no other test here, so its tables are
    // still being built when the first deal is drawn at once.
    storeWarning("any");
    ASSERT_TRUE(open(808));
    fastest();
    click(picture("picDoubleJokerPoker"));
    ASSERT_EQ(model().gameState().currentGame, DOUBLE_JOKER_POKER);
    clickButton("cmdMaxBet");
    EXPECT_FALSE(advisor().ranking()) << "the tables are not there yet";
    hold(0b00001);
    clickButton("cmdDeal");
    // The draw waited for the tables and judged the hold against them.
    ASSERT_TRUE(advisor().ranking());
    const bool costly = analysis::costlyHold(*advisor().ranking(), 0b00001, analysis::WarnThreshold::AnyCost).has_value();
    EXPECT_EQ(mistakeWarnings.size(), costly ? 1 : 0);
    EXPECT_EQ(model().phase() == TablePhase::Dealt, costly) << "kept dealt only when warned";
}

TEST_F(TrainerTest, MistakesAreListedNewestFirstCappedAtAHundredStoredAndCleared)
{
    // A full log stored earlier: the next mistake pushes the oldest out.
    std::string full = "v1";
    for (int i = 0; i < 100; ++i)
        full += ";334 0,1,2,3,4 H---- HH--- " + std::to_string(i + 1);
    additions.write(kApp, kSection, "Mistakes", full);
    ASSERT_TRUE(open(55));
    fastest();
    openAdvisor();
    ASSERT_EQ(advisor().mistakes().size(), 100u);
    EXPECT_EQ(mistakeList()->topLevelItemCount(), 100);
    EXPECT_EQ(mistakeList()->topLevelItem(0)->text(4), "100.00");

    dealAndWait();
    const analysis::HoldRanking ranking = *advisor().ranking();
    const analysis::HoldValue chosen = costlyHold();
    const auto cards = dealt();
    hold(chosen.mask);
    drawAndWait(); // the warning is off: drawn at once, and still logged while the advisor is open
    ASSERT_TRUE(waitUntil([this] { return advisor().verdict().has_value(); }));
    ASSERT_EQ(advisor().mistakes().size(), 100u);
    EXPECT_EQ(advisor().mistakes().entries().front().cost, 2.0) << "the oldest went";
    const auto stored = storedMistakes();
    ASSERT_EQ(stored.size(), 100u);
    EXPECT_EQ(stored.back(), advisor().mistakes().entries().back());
    EXPECT_EQ(stored.back().cards, cards);

    const GameState& state = model().gameState();
    ASSERT_EQ(mistakeList()->topLevelItemCount(), 100);
    const QTreeWidgetItem* newest = mistakeList()->topLevelItem(0);
    EXPECT_EQ(newest->text(0), "Jacks or Better");
    EXPECT_EQ(newest->text(2), advisor_text::holdName(state, cards, chosen.mask));
    EXPECT_EQ(newest->text(3), advisor_text::holdName(state, cards, ranking[0].mask));
    EXPECT_EQ(newest->text(4), advisor_text::credits(ranking[0].perPlay() - chosen.perPlay()));
    EXPECT_EQ(mistakeList()->topLevelItem(99)->text(0), "Bonus Poker");

    // Restored by the next run.
    const analysis::MistakeLog log = advisor().mistakes();
    ASSERT_TRUE(open());
    EXPECT_EQ(advisor().mistakes(), log);

    // Cleared by its button, and that is stored.
    ASSERT_TRUE(waitUntil([this] { return advisor().isVisible(); }));
    auto* clear = advisor().findChild<QPushButton*>(QStringLiteral("cmdClearMistakes"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->focusPolicy(), Qt::NoFocus) << "mouse only";
    click(clear);
    EXPECT_EQ(advisor().mistakes().size(), 0u);
    EXPECT_EQ(mistakeList()->topLevelItemCount(), 0);
    EXPECT_EQ(storedAddition(kApp, kSection, "Mistakes"), "v1");
    ASSERT_TRUE(open());
    EXPECT_EQ(advisor().mistakes().size(), 0u);
}

TEST_F(TrainerTest, DamagedStoredMistakesAreSkippedAndSaid)
{
    struct Case {
        std::string stored;
        size_t kept;
    };
    const std::string good = "333 1,2,3,4,5 H---- --H-- 2.5";
    const Case cases[] = {
        {"v1;" + good + ";333 1,2,3 H---- --H-- 2.5;" + good, 2},
        {"v1;" + good + ";\xff\xfe garbage", 1},
        {"not a log at all", 0},
        {"v9;" + good, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        additions.values.clear();
        additions.write(kApp, kSection, "Mistakes", c.stored);
        ASSERT_TRUE(open());
        openAdvisor();
        EXPECT_EQ(advisor().mistakes().size(), c.kept);
        EXPECT_TRUE(advisorText("lblMistakesNote").contains("could not be read"));
        EXPECT_EQ(storedAddition(kApp, kSection, "Mistakes"), c.stored) << "kept until a mistake replaces it";
        close();
    }
}

// The real warning box the composition root gives the table: the program's
// title, its two buttons, and a hurried Enter or Escape changing the hold.
TEST(DrawAnywayBox, TwoButtonsTheTitleAndChangeHoldByDefault)
{
    enum class Answer { ChangeHold, DrawAnyway, Enter, Escape };
    const std::pair<Answer, bool> cases[] = {
        {Answer::ChangeHold, false}, {Answer::DrawAnyway, true}, {Answer::Enter, false}, {Answer::Escape, false}};
    for (const auto& [answer, drawn] : cases) {
        SCOPED_TRACE(int(answer));
        QString title;
        QStringList buttons;
        QTimer::singleShot(0, [&, answer = answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            auto byText = [box](const char* text) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QLatin1String(text))
                        return b;
                return static_cast<QAbstractButton*>(nullptr);
            };
            switch (answer) {
            case Answer::ChangeHold: byText("&Change hold")->click(); break;
            case Answer::DrawAnyway: byText("&Draw anyway")->click(); break;
            case Answer::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Answer::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            }
        });
        EXPECT_EQ(askDrawAnywayBox(nullptr, QStringLiteral("Your hold is expected to win less.")), drawn);
        EXPECT_EQ(title, table_look::kTitle);
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({QStringLiteral("&Change hold"), QStringLiteral("&Draw anyway")}));
    }
}

} // namespace
