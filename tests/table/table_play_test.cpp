/*
 * Exercises TablePlay through whole rounds: maxBet takes the stake and deals one five-card large
 * hand copied into every small hand, toggleHold marks positions, and draw replaces the unheld
 * cards in each hand and pays them through the cashier. Each test builds its own Table, so neither
 * credits nor generator state carry from one test to the next. Fixed seeds make every deal
 * repeatable, so the replay and known-card tests depend on both the draw order and Random's
 * sequence. chooseSound, nextSpeedDelay and speedCaption are checked on their own, without a
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "cashier/pay_schedule.h"
#include "table/table_play.h"

namespace {

// A table of its own: state, a seeded generator and the services.
struct Table {
    // Later members are built from earlier ones, and C++ constructs members in declaration order,
    // so state and random must stay declared above evaluator, cashier and play.
    GameState state;
    Random random;
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    TablePlay play{state, random, evaluator, cashier};

    // Jacks or Better with seed 7 unless told otherwise; 1000 credits cover four Max Bets of 250.
    explicit Table(int32_t game = JACKS_OR_BETTER, uint64_t seed = 7) : random(seed)
    {
        evaluator.HE_Initialize();
        state.selectGame(game);
        play.setCredits(1000);
    }
};

// Copies a small hand's slots out through getHand, so tests can compare whole arrays.
HandArray slotsOf(const cHand& h)
{
    HandArray a;
    h.getHand(a);
    return a;
}

// Looks at slots 0 to 9, the shown cards and their kept discards, skipping empty ones, so no card
// may appear twice within a hand.
void expectNoRepeats(const HandArray& a)
{
    std::set<int16_t> seen;
    for (int i = 0; i < 10; ++i) {
        if (a[i] == kNoCard)
            continue;
        EXPECT_TRUE(seen.insert(a[i]).second) << "card " << a[i] << " repeats in slot " << i;
    }
}

// 250 credits is 5 on each hand: bets 0 to 49 hold 5 and bet 50 holds 0. Before the draw, large
// slots 5 to 9 and small slots 5 to 10 are empty.
TEST(TablePlay, MaxBetTakes250AndDealsTheSameFiveCardsEverywhere)
{
    Table t;
    ASSERT_TRUE(t.play.maxBet());
    EXPECT_EQ(t.play.credits(), 750);
    EXPECT_EQ(t.play.totalBet(), 250);
    EXPECT_TRUE(t.play.dealt());
    EXPECT_TRUE(t.play.canHold());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(t.play.bet(i), 5);
    EXPECT_EQ(t.play.bet(50), 0);
    const HandArray& large = t.play.largeHand();
    expectNoRepeats(large);
    // Jacks or Better deals only card indices 0 to 51.
    for (int k = 0; k < 5; ++k) {
        EXPECT_GE(large[k], 0);
        EXPECT_LE(large[k], 51);
        EXPECT_EQ(large[k + 5], kNoCard);
    }
    for (int h = 0; h < kSmallHands; ++h) {
        const HandArray s = slotsOf(t.play.smallHand(h));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(s[k], large[k]);
        for (int k = 5; k < 11; ++k)
            EXPECT_EQ(s[k], kNoCard);
    }
}

TEST(TablePlay, MaxBetNeedsAtLeast250)
{
    struct Case { int32_t credits; bool accepted; int32_t after; };
    // Exactly 250 is accepted and leaves 0; 249 and a negative balance are refused and left
    // untouched, with nothing dealt.
    for (const Case c : {Case{250, true, 0}, Case{249, false, 249}, Case{-20, false, -20}}) {
        Table t;
        t.play.setCredits(c.credits);
        EXPECT_EQ(t.play.maxBet(), c.accepted) << c.credits;
        EXPECT_EQ(t.play.credits(), c.after) << c.credits;
        EXPECT_EQ(t.play.dealt(), c.accepted);
    }
}

// toggleHold returns false and changes nothing before a deal; once dealt it returns true on each
// flip, and false for position 5, past the last card.
TEST(TablePlay, HoldingIsIgnoredWhileWaitingAndTogglesWhileDealt)
{
    Table t;
    EXPECT_FALSE(t.play.toggleHold(0));
    EXPECT_FALSE(t.play.isHeld(0));
    t.play.maxBet();
    EXPECT_TRUE(t.play.toggleHold(3));
    EXPECT_TRUE(t.play.isHeld(3));
    EXPECT_TRUE(t.play.toggleHold(3));
    EXPECT_FALSE(t.play.isHeld(3));
    EXPECT_FALSE(t.play.toggleHold(5));
}

// The advisor judges a hold by its mask: bit p must be position p, before
// the draw and in what the draw reports, for every one of the 32 holds.
TEST(TablePlay, HeldMaskHasBitPForHeldPositionP)
{
    // Each mask from 0 to 31 is one subset of the five positions; a fresh Table per mask starts
    // with no holds.
    for (unsigned mask = 0; mask < 32; ++mask) {
        Table t;
        t.play.maxBet();
        EXPECT_EQ(t.play.heldMask(), 0) << mask;
        for (int p = 0; p < 5; ++p)
            if (mask & (1u << p))
                t.play.toggleHold(p);
        EXPECT_EQ(t.play.heldMask(), mask);
        const DrawOutcome out = t.play.draw(0);
        EXPECT_EQ(out.heldMask(), mask);
    }
}

// With position 2 held, every small hand keeps the dealt card in slot 2 and leaves slot 7 empty;
// each unheld position k gets a new card while its dealt card moves to slot k+5.
TEST(TablePlay, DrawGivesEveryHandItsOwnCardsAndKeepsTheDiscards)
{
    Table t(JACKS_OR_BETTER, 99);
    t.play.maxBet();
    const HandArray dealt = t.play.largeHand();
    t.play.toggleHold(2);
    const DrawOutcome out = t.play.draw(0);

    std::set<std::vector<int16_t>> distinctHands;
    for (int h = 0; h < kSmallHands; ++h) {
        const HandArray s = slotsOf(t.play.smallHand(h));
        expectNoRepeats(s);
        EXPECT_EQ(s[2], dealt[2]);
        EXPECT_EQ(s[7], kNoCard);
        for (int k : {0, 1, 3, 4}) {
            EXPECT_EQ(s[k + 5], dealt[k]);
            EXPECT_NE(s[k], dealt[k]);
        }
        distinctHands.insert({s.begin(), s.begin() + 5});
    }
    // Fifty independent draws of four cards from 47 all but never coincide.
    EXPECT_GT(distinctHands.size(), 40u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(out.largeShown[k], k == 2 ? dealt[2] : out.largeShown[k]);
    EXPECT_EQ(out.largeShown[2], dealt[2]);
    // After the draw the round is over: nothing dealt, holding refused, and no bet standing.
    EXPECT_FALSE(t.play.dealt());
    EXPECT_FALSE(t.play.canHold());
    EXPECT_EQ(t.play.totalBet(), 0);
}

TEST(TablePlay, HoldingAllFiveDrawsNothingAndEveryHandEqualsTheLargeHand)
{
    Table t(DEUCES_WILD, 3);
    t.play.maxBet();
    for (int p = 0; p < 5; ++p)
        t.play.toggleHold(p);
    const HandArray dealt = t.play.largeHand();
    // A copy of the generator taken before the draw, to show that the draw itself takes no cards.
    Random before = t.random;
    const DrawOutcome out = t.play.draw(0);
    // No card was drawn: the generator stands where it stood, apart from the
    // two sound draws that a win under 500 takes at level 0.
    Random expect = before;
    // For example, a win of 300 takes one randomUpTo(5), a win of 100 takes two, and a win of 600
    // takes none.
    if (out.win < 500) {
        expect.randomUpTo(5);
        if (!(out.win > 199))
            expect.randomUpTo(5);
    }
    // Equal next values show both generators stand at the same point.
    EXPECT_EQ(t.random.next(), expect.next());
    for (int h = 0; h < kSmallHands; ++h) {
        const HandArray s = slotsOf(t.play.smallHand(h));
        EXPECT_TRUE(std::equal(s.begin(), s.begin() + 5, dealt.begin()));
        // Every hand holds the same five cards, so each one's category and pay match the large
        // hand's.
        EXPECT_EQ(out.small[h].category, out.largeCategory);
        EXPECT_EQ(out.small[h].pay, out.largePay);
    }
}

TEST(TablePlay, CreditsAfterADrawAreBeforeMinusTheBetPlusTheWin)
{
    Table t(JACKS_OR_BETTER, 2024);
    // 200 rounds with seed 2024, the held position cycling through 0 to 4.
    for (int play = 0; play < 200; ++play) {
        const int32_t before = t.play.credits();
        ASSERT_TRUE(t.play.maxBet());
        t.play.toggleHold(play % 5);
        const DrawOutcome out = t.play.draw(3);
        int64_t sum = 0;
        for (const SmallHandResult& r : out.small) {
            sum += r.pay;
            // runningTotal after hand h is the sum of the pays of hands 0 to h.
            EXPECT_EQ(r.runningTotal, sum);
            // Each pay is the cashier's payout for that category at the 5-credit bet per hand.
            EXPECT_EQ(r.pay, t.cashier.payoutFor(r.category, 5));
        }
        EXPECT_EQ(out.smallTotal, sum);
        EXPECT_EQ(out.win, sum + out.largePay);
        EXPECT_EQ(t.play.credits(), before - 250 + out.win);
        // Refilling whenever the balance falls below 250 keeps the ASSERT on maxBet from stopping
        // the loop.
        if (t.play.credits() < 250)
            t.play.setCredits(1000);
    }
}

// A chosen table of 100,000 per coin on every row: each winning hand pays
// 500,000 credits, far past what 16 bits held, and the totals and the
// balance carry it whole.
TEST(TablePlay, PaysAChosenTableBeyondSixteenBits)
{
    Table t(JACKS_OR_BETTER, 99);
    PaySchedule pays;
    // Nine rows at 100,000 per coin; with 5 coins a hand, each winning hand pays 500,000.
    pays.choose(JACKS_OR_BETTER, std::vector<int32_t>(9, 100000));
    cCashier cashier(t.state, &pays);
    // This play uses the cashier holding the chosen table, while Table supplies state, generator
    // and evaluator.
    TablePlay play(t.state, t.random, t.evaluator, cashier);
    play.setCredits(1000);
    int64_t winningHands = 0;
    for (int round = 0; round < 20; ++round) {
        const int32_t before = play.credits();
        ASSERT_TRUE(play.maxBet());
        play.toggleHold(0);
        play.toggleHold(1);
        const DrawOutcome out = play.draw(0);
        int64_t sum = 0;
        for (const SmallHandResult& r : out.small) {
            EXPECT_EQ(r.pay, r.category == Category::None ? 0 : 500000);
            winningHands += r.pay > 0;
            sum += r.pay;
        }
        EXPECT_EQ(out.smallTotal, sum);
        EXPECT_EQ(out.largePay, out.largeCategory == Category::None ? 0 : 500000);
        EXPECT_EQ(out.win, sum + out.largePay);
        // The balance starts at 1000 each round, far below INT32_MAX, so the whole win is added.
        EXPECT_EQ(out.creditsNotAdded, 0);
        EXPECT_EQ(play.credits(), before - 250 + out.win);
        play.setCredits(1000);
    }
    EXPECT_GT(winningHands, 100); // about one hand in four wins something
}

TEST(TablePlay, TestHandIsTheFourDeucesAndTheFirstJoker)
{
    Table t(DEUCES_AND_JOKER);
    t.play.maxBet();
    // setTestHand is called after maxBet; holding all five keeps those cards, and the large hand
    // alone pays 10000.
    t.play.setTestHand();
    const HandArray& large = t.play.largeHand();
    EXPECT_EQ((std::vector<int16_t>{large.begin(), large.begin() + 5}), (std::vector<int16_t>{51, 49, 50, 48, 52}));
    for (int p = 0; p < 5; ++p)
        t.play.toggleHold(p);
    const DrawOutcome out = t.play.draw(0);
    EXPECT_EQ(out.largeCategory, Category::FiveWild);
    EXPECT_EQ(out.largePay, 10000);
}

TEST(TablePlay, ABetTakenTwiceByTheTestDealCostsOnce)
{
    Table t;
    t.play.maxBet();
    // The second call finds the play already dealt and takes nothing more: still 750 left and 250
    // bet.
    t.play.maxBet(); // the test deal runs Max Bet again while the play is dealt
    EXPECT_EQ(t.play.credits(), 750);
    EXPECT_EQ(t.play.totalBet(), 250);
}

TEST(TablePlay, WinsStopAtTheLargestBalanceInsteadOfWrapping)
{
    Table t(DEUCES_AND_JOKER);
    // After the 250 bet the balance is INT32_MAX - 350, so a win of 10000 would pass the top; the
    // balance stops at INT32_MAX instead.
    t.play.setCredits(INT32_MAX - 100);
    t.play.maxBet();
    t.play.setTestHand();
    for (int p = 0; p < 5; ++p)
        t.play.toggleHold(p);
    t.play.draw(0);
    EXPECT_EQ(t.play.credits(), INT32_MAX);
}

// Whatever the win cannot add at the top of the balance is counted, so the
// player can be told; a win that fits loses nothing.
TEST(TablePlay, ADrawSaysHowManyCreditsCouldNotBeAdded)
{
    struct Case {
        const char* what;
        int32_t before;
    };
    const Case cases[] = {
        {"far below the top", 1000},
        {"the win just fits", INT32_MAX - 20000000},
        {"close below the top", INT32_MAX - 100},
        {"at the top", INT32_MAX},
    };
    for (const Case& c : cases) {
        Table t(DEUCES_AND_JOKER);
        t.play.setCredits(c.before);
        ASSERT_TRUE(t.play.maxBet()) << c.what;
        t.play.setTestHand();
        for (int p = 0; p < 5; ++p)
            t.play.toggleHold(p);
        const DrawOutcome out = t.play.draw(0);
        // Worked in 64 bits so the expected sum may pass INT32_MAX; at the top, for example, owed
        // is INT32_MAX - 250 + win, and creditsNotAdded is win - 250.
        const int64_t owed = int64_t{c.before} - 250 + out.win;
        EXPECT_GT(out.win, 0) << c.what;
        EXPECT_EQ(t.play.credits(), std::min<int64_t>(owed, INT32_MAX)) << c.what;
        EXPECT_EQ(out.creditsNotAdded, std::max<int64_t>(0, owed - INT32_MAX)) << c.what;
    }
}

TEST(TablePlay, EachGameDealsOnlyFromItsOwnDeck)
{
    struct Case { int32_t game; int16_t highest; };
    // The highest index seen in shown cards and discards must equal the deck's top: never above
    // it, and reached within 400 plays.
    for (const Case c : {Case{JACKS_OR_BETTER, 51}, Case{JOKER_POKER, 52}, Case{DOUBLE_JOKER_POKER, 53}}) {
        Table t(c.game, 11);
        int16_t seenMax = 0;
        for (int play = 0; play < 400; ++play) {
            t.play.setCredits(1000);
            t.play.maxBet();
            t.play.draw(0);
            for (int h = 0; h < kSmallHands; ++h) {
                const HandArray s = slotsOf(t.play.smallHand(h));
                seenMax = std::max(seenMax, *std::max_element(s.begin(), s.begin() + 10));
            }
        }
        EXPECT_EQ(seenMax, c.highest) << c.game;
    }
}

TEST(TablePlay, TheDrawOrderIsPositionByPositionLargeHandFirst)
{
    // Replays the draw with a second generator of the same seed in the
    // documented order and expects the very same cards.
    Table t(JACKS_OR_BETTER, 555);
    Random replay(555);
    t.play.maxBet();
    HandArray large{};
    std::fill(large.begin(), large.begin() + 10, kNoCard); // slot 10 is never written
    // The large hand fills positions 0 to 4 in order, drawing again whenever a card is already
    // among its first ten slots.
    for (int k = 0; k < 5; ++k) {
        int16_t c;
        do
            c = replay.randomUpTo(51);
        while (TablePlay::isInHand(c, large.data(), 10));
        large[k] = c;
    }
    ASSERT_EQ(large, t.play.largeHand());
    t.play.toggleHold(1);
    t.play.toggleHold(3);
    // Every small hand starts as a copy of the large deal.
    HandArray dealtSmall = large;
    dealtSmall[10] = kNoCard; // a small hand's reset clears all eleven slots
    std::vector<HandArray> small(kSmallHands, dealtSmall);
    const DrawOutcome out = t.play.draw(0);
    // For each unheld position in order, the large hand draws first and then each small hand in
    // turn; each rejects cards in its own ten slots, discards included, so no hand draws back a
    // card it threw away.
    for (int k : {0, 2, 4}) {
        int16_t c;
        do
            c = replay.randomUpTo(51);
        while (TablePlay::isInHand(c, large.data(), 10));
        // The discard moves to slot k+5 before the new card takes slot k.
        large[k + 5] = large[k];
        large[k] = c;
        for (HandArray& s : small) {
            do
                c = replay.randomUpTo(51);
            while (TablePlay::isInHand(c, s.data(), 10));
            s[k + 5] = s[k];
            s[k] = c;
        }
    }
    EXPECT_TRUE(std::equal(large.begin(), large.begin() + 5, out.largeShown.begin()));
    for (int h = 0; h < kSmallHands; ++h)
        EXPECT_EQ(slotsOf(t.play.smallHand(h)), small[h]) << "hand " << h;
}

TEST(TablePlay, AKnownSeedDealsKnownCards)
{
    // Pins the generator and the deal together: a change to either shows here.
    Table t(JACKS_OR_BETTER, 42);
    t.play.maxBet();
    const HandArray& large = t.play.largeHand();
    std::vector<std::string> codes;
    for (int k = 0; k < 5; ++k)
        codes.push_back(t.state.deck[large[k]].toString());
    EXPECT_EQ(codes, (std::vector<std::string>{"6h", "11s", "8c", "9s", "1h"}));
}

TEST(TablePlay, EndOfDrawSoundFollowsTheWinAndTheLevel)
{
    // Tested points: 1000 gives "super"; 999 at level 0 and 500 at level 1 give "big win"; 499 at
    // level 0 and 150 at levels 0 to 5 give silence.
    Random random(1);
    EXPECT_EQ(TablePlay::chooseSound(1000, 0, random), "super");
    EXPECT_EQ(TablePlay::chooseSound(999, 0, random), "big win");
    EXPECT_EQ(TablePlay::chooseSound(500, 1, random), "big win");
    EXPECT_EQ(TablePlay::chooseSound(499, 0, random), "");
    for (int16_t level = 0; level <= 5; ++level)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(TablePlay::chooseSound(150, level, random), "") << level;
    // Level 5 asks for "nothing" at a win of 0 with a chance of 5 in 6, and
    // for "small win" at 200 with the same chance.
    int nothing = 0, small = 0;
    // With p = 5/6 and 60000 tries the standard deviation is about 0.0015, so the 0.01 tolerance
    // is roughly 6.6 of them.
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        nothing += TablePlay::chooseSound(0, 5, random) == "nothing";
        small += TablePlay::chooseSound(200, 5, random) == "small win";
    }
    EXPECT_NEAR(nothing / double(n), 5.0 / 6.0, 0.01);
    EXPECT_NEAR(small / double(n), 5.0 / 6.0, 0.01);
    // At level 0 a win of 0 stays silent in all 200 tries.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(TablePlay::chooseSound(0, 0, random), "");
}

TEST(TablePlay, SpeedButtonCyclesThroughThreePauses)
{
    int16_t delay = 0;
    // From 0 two presses go to 200 and then 100, the same steps the cycle below walks.
    delay = nextSpeedDelay(delay);
    delay = nextSpeedDelay(delay); // start-up presses twice
    EXPECT_EQ(delay, 100);
    EXPECT_EQ(speedCaption(delay), "Speed >>   ");
    const std::vector<std::pair<int16_t, std::string_view>> cycle{
        {0, "Speed >>>"}, {200, "Speed >    "}, {100, "Speed >>   "}};
    for (const auto& [want, caption] : cycle) {
        delay = nextSpeedDelay(delay);
        EXPECT_EQ(delay, want);
        EXPECT_EQ(speedCaption(delay), caption);
    }
    // A delay outside the three pauses has no caption.
    EXPECT_EQ(speedCaption(50), "");
}

} // namespace
