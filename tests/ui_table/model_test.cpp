// The table's model alone, without a window: its phases, and what each signal
// says and when, across a whole play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/game_state.h"
#include "cards/random.h"
#include "cashier/cashier.h"
#include "eval/hand_evaluator.h"
#include "model/table_model.h"
#include "support/table_fixture.h"
#include "table/table_play.h"

namespace {

// The five large cards the test hand shows, in this order. They are compared whole against
// largeFive(), so the order matters.
constexpr std::array<int16_t, 5> kTestHand{51, 49, 50, 48, 52};

// Names a phase for the recorded event strings, and "?" for any value outside the three.
const char* phaseName(TablePhase phase)
{
    switch (phase) {
    case TablePhase::WaitingForBet: return "waiting";
    case TablePhase::Dealt: return "dealt";
    case TablePhase::Revealing: return "revealing";
    }
    return "?";
}

// Builds the table from real parts with a fixed random seed and records each model signal as a
// string, so a test can compare the exact order of what was told.
class ModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set up before the connects below, so preparing, choosing the game and setting 1000
        // credits leave no events behind.
        model.prepare();
        model.selectGame(JACKS_OR_BETTER);
        model.setCredits(1000);
        // A delay of 0 keeps the reveal short enough for waitUntil.
        model.setSpeedDelay(0);
        QObject::connect(&model, &TableModel::phaseChanged,
                         [this](TablePhase p) { events.push_back(std::string("phase ") + phaseName(p)); });
        QObject::connect(&model, &TableModel::dealt,
                         [this](bool test) { events.push_back(test ? "dealt test" : "dealt"); });
        QObject::connect(&model, &TableModel::holdChanged, [this](int p, bool held) {
            events.push_back("hold " + std::to_string(p) + (held ? " on" : " off"));
        });
        QObject::connect(&model, &TableModel::drawDecided, [this](const DrawOutcome& o) {
            events.push_back("decided");
            decided = o;
        });
        // These checks compare against decided, so they need drawDecided to come before the first
        // handRevealed.
        QObject::connect(&model, &TableModel::handRevealed, [this](int h, const SmallHandResult& r) {
            events.push_back("hand " + std::to_string(h));
            revealed.push_back(r);
            // Revealed in order, and each as the decided outcome has it.
            EXPECT_EQ(h, int(revealed.size()) - 1);
            EXPECT_EQ(r.cards, decided.small[h].cards) << h;
            EXPECT_EQ(r.category, decided.small[h].category) << h;
            EXPECT_EQ(r.runningTotal, decided.small[h].runningTotal) << h;
        });
        QObject::connect(&model, &TableModel::drawFinished, [this](const DrawOutcome& o) {
            events.push_back("finished");
            finished = o;
        });
        QObject::connect(&model, &TableModel::balanceChanged,
                         [this](int32_t credits) { events.push_back("balance " + std::to_string(credits)); });
        QObject::connect(&model, &TableModel::gameChanged,
                         [this](int32_t id) { events.push_back("game " + std::to_string(id)); });
    }

    // Returns the events so far and leaves the list empty, so each comparison sees only what
    // happened since the last take.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    void waitForTheReveal()
    {
        ASSERT_TRUE(waitUntil([this] { return model.phase() == TablePhase::WaitingForBet; }));
    }

    std::array<int16_t, 5> largeFive() const
    {
        std::array<int16_t, 5> cards{};
        std::copy_n(play.largeHand().begin(), 5, cards.begin());
        return cards;
    }

    // Members are built in this order, and each later one takes earlier ones: the state comes
    // before the evaluator and cashier, those and random before play, and play before the model.
    GameState state;
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    Random random{20070301};
    TablePlay play{state, random, evaluator, cashier};
    TableModel model{state, evaluator, play};

    std::vector<std::string> events;
    DrawOutcome decided;
    DrawOutcome finished;
    std::vector<SmallHandResult> revealed;
};

TEST_F(ModelTest, AWholePlayTellsEachStepInOrderWithAllItDecided)
{
    EXPECT_EQ(model.phase(), TablePhase::WaitingForBet);

    // A bet of 250 takes the 1000 credits to 750, told before the deal and before the phase
    // change.
    ASSERT_TRUE(model.maxBet());
    EXPECT_EQ(take(), (std::vector<std::string>{"balance 750", "dealt", "phase dealt"}));
    EXPECT_EQ(model.phase(), TablePhase::Dealt);
    EXPECT_FALSE(model.testDeal());
    const std::array<int16_t, 5> dealtCards = largeFive();

    EXPECT_TRUE(model.toggleHold(0));
    EXPECT_TRUE(model.toggleHold(3));
    // Pressing 3 twice holds and then releases it, each step told, which leaves cards 0 and 4
    // held.
    EXPECT_TRUE(model.toggleHold(3));
    EXPECT_TRUE(model.toggleHold(4));
    EXPECT_EQ(take(), (std::vector<std::string>{"hold 0 on", "hold 3 on", "hold 3 off", "hold 4 on"}));

    model.draw(0);
    EXPECT_EQ(model.phase(), TablePhase::Revealing);
    // The phase and the decision are told at once, inside draw itself.
    EXPECT_EQ(take(), (std::vector<std::string>{"phase revealing", "decided"}));
    EXPECT_TRUE(revealed.empty()) << "the hands are revealed on the event loop, not at once";
    waitForTheReveal();

    std::vector<std::string> expected;
    for (int h = 0; h < kSmallHands; ++h)
        expected.push_back("hand " + std::to_string(h));
    // The win is paid back onto the 750 left after the bet.
    const int32_t balance = int32_t(750 + decided.win);
    expected.insert(expected.end(), {"balance " + std::to_string(balance), "finished", "phase waiting"});
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(model.credits(), balance);

    // The outcome is a whole snapshot: the holds, every hand's final cards,
    // pay and category, and totals that add up.
    EXPECT_EQ(decided.held, (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_FALSE(decided.testDeal);
    int64_t total = 0;
    for (int h = 0; h < kSmallHands; ++h) {
        const SmallHandResult& r = decided.small[h];
        // Cards 0 and 4 were held, so each small hand keeps them as dealt; a set size of 5 shows
        // that no card repeats.
        EXPECT_EQ(r.cards[0], dealtCards[0]) << h;
        EXPECT_EQ(r.cards[4], dealtCards[4]) << h;
        EXPECT_EQ(std::set<int16_t>(r.cards.begin(), r.cards.end()).size(), 5u) << h;
        total += r.pay;
        // runningTotal adds each pay in hand order: pays of 0, 5 and 0 give 0, 5 and 5.
        EXPECT_EQ(r.runningTotal, total) << h;
        // A hand pays exactly when it has a category.
        EXPECT_EQ(r.pay > 0, r.category != Category::None) << h;
    }
    EXPECT_EQ(decided.smallTotal, total);
    // The whole win is the small hands' total plus the large hand's pay.
    EXPECT_EQ(decided.win, total + decided.largePay);
    EXPECT_EQ(decided.largeShown[0], dealtCards[0]);
    EXPECT_EQ(decided.largeShown[4], dealtCards[4]);
    EXPECT_EQ(finished.win, decided.win);
    EXPECT_EQ(finished.small[7].cards, decided.small[7].cards);
    EXPECT_EQ(model.lastOutcome().win, decided.win);
}

// The test deal, wherever it is pressed: whether a bet is taken, whether it
// is told as a deal (flagged), and whether the draw that follows says so.
struct TestDealCase {
    // Also used as the test instance's name.
    const char* name;
    int32_t credits;
    bool inPlay; // pressed after a Max Bet
    // The events expected once the case's own earlier events have been taken away.
    std::vector<std::string> told;
    TablePhase phase;
    int32_t creditsAfter;
};

class TestDealTest : public ModelTest, public testing::WithParamInterface<TestDealCase> {};

TEST_P(TestDealTest, IsFlaggedWhereverItIsPressed)
{
    const TestDealCase& c = GetParam();
    model.setCredits(c.credits);
    if (c.inPlay) {
        ASSERT_TRUE(model.maxBet());
        model.toggleHold(1);
    }
    // Drops the events of the case's own Max Bet and hold, so told starts at the Test button's
    // press.
    take();
    // The window's Test button: Max Bet first, then the test hand.
    model.maxBet();
    model.showTestHand();
    EXPECT_EQ(take(), c.told);
    EXPECT_EQ(model.phase(), c.phase);
    EXPECT_EQ(model.credits(), c.creditsAfter);
    EXPECT_EQ(largeFive(), kTestHand);
    // Only a case that ends dealt has a draw to follow.
    const bool dealt = c.phase == TablePhase::Dealt;
    EXPECT_EQ(model.testDeal(), dealt);
    if (!dealt)
        return;
    model.draw(0);
    waitForTheReveal();
    EXPECT_TRUE(decided.testDeal);
    EXPECT_TRUE(finished.testDeal);
    take();
    // The next deal is an ordinary one again.
    ASSERT_TRUE(model.maxBet());
    EXPECT_FALSE(model.testDeal());
    // An ordinary Max Bet again tells a plain "dealt", not "dealt test".
    EXPECT_EQ(take(), (std::vector<std::string>{"balance " + std::to_string(model.credits()), "dealt", "phase dealt"}));
}

// Waiting: Max Bet takes 250 and deals, then the test hand is told as a second, flagged deal.
// InAPlay: already dealt, so the phase is not told again and credits stay at 750. Refused: 100
// credits is short of the bet, so nothing is told, yet the test hand is still laid out.
INSTANTIATE_TEST_SUITE_P(
    Model, TestDealTest,
    testing::Values(TestDealCase{"Waiting", 1000, false, {"balance 750", "dealt", "phase dealt", "dealt test"},
                                 TablePhase::Dealt, 750},
                    // A second Max Bet in a play deals again without a second bet.
                    TestDealCase{"InAPlay", 1000, true, {"balance 750", "dealt", "dealt test"}, TablePhase::Dealt, 750},
                    // Refused a bet, the test hand is only shown: no deal is told.
                    TestDealCase{"Refused", 100, false, {}, TablePhase::WaitingForBet, 100}),
    [](const testing::TestParamInfo<TestDealCase>& info) { return std::string(info.param.name); });

TEST_F(ModelTest, NothingHappensOutOfItsPhase)
{
    // Waiting: no hold, no draw.
    EXPECT_FALSE(model.toggleHold(0));
    model.draw(0);
    // Neither the refused hold nor the draw told anything or took any credits.
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(model.credits(), 1000);

    ASSERT_TRUE(model.maxBet());
    // Positions run from 0 to 4, so 5 and -1 are refused.
    EXPECT_FALSE(model.toggleHold(5));
    EXPECT_FALSE(model.toggleHold(-1));
    model.draw(0);
    take();
    // Revealing: no hold, no bet, no second draw, no test hand.
    ASSERT_EQ(model.phase(), TablePhase::Revealing);
    const int32_t credits = model.credits();
    const std::array<int16_t, 5> shown = largeFive();
    EXPECT_FALSE(model.toggleHold(0));
    EXPECT_FALSE(model.maxBet());
    model.draw(0);
    model.showTestHand();
    EXPECT_EQ(take(), (std::vector<std::string>{}));
    EXPECT_EQ(model.credits(), credits);
    EXPECT_EQ(largeFive(), shown);
    waitForTheReveal();
}

TEST_F(ModelTest, ShortOfTheBetNothingIsTakenOrTold)
{
    // One credit short of a play.
    model.setCredits(kPlayCost - 1);
    take();
    EXPECT_FALSE(model.maxBet());
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(model.phase(), TablePhase::WaitingForBet);
    EXPECT_EQ(model.credits(), kPlayCost - 1);
}

TEST_F(ModelTest, GameAndBalanceChangesAreTold)
{
    model.selectGame(DEUCES_WILD);
    // 12345 names no game, so no change and no event follow.
    model.selectGame(12345); // no game: nothing changes
    model.setCredits(4321);
    // Only the two real changes are told, in the order they were made.
    EXPECT_EQ(take(), (std::vector<std::string>{"game " + std::to_string(DEUCES_WILD), "balance 4321"}));
    EXPECT_EQ(model.gameState().currentGame, DEUCES_WILD);
    EXPECT_EQ(model.credits(), 4321);
}

} // namespace
