// The eight pay tables: every row of every game at every bet, exact text
// matching, and the order of the rows.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "cashier/cashier.h"
#include "cashier/pay_schedule.h"
#include "cards/games.h"

namespace {

// Pay per credit by game, in the column order 333, 339, 334, 335, 336, 337,
// 338, 340; 0 where the game has no such row.
struct PayLine {
    // The category text exactly as payout must receive it.
    const char* category;
    // Per-credit pay, indexed like kColumns.
    std::array<int, 8> pay;
};
// col indexes both this list and PayLine::pay, so the two must stay in the same order.
constexpr std::array<int32_t, 8> kColumns{333, 339, 334, 335, 336, 337, 338, 340};
// Rows are in best-first order, which the pay-table test relies on. The last two rows pay nothing
// anywhere, yet categoryFromText must still accept them, the empty text included, or the first
// test's ASSERT fails.
const PayLine kPays[] = {
    {"Royal Flush", {800, 800, 800, 800, 0, 0, 0, 0}},
    {"Natural Royal Flush", {0, 0, 0, 0, 940, 800, 800, 800}},
    {"Five Wild", {0, 0, 0, 0, 0, 0, 0, 2000}},
    {"Four Deuces", {0, 0, 0, 0, 0, 0, 200, 25}},
    {"Wild Royal Flush", {0, 0, 0, 0, 100, 100, 25, 12}},
    {"Five of a Kind", {0, 0, 0, 0, 200, 50, 15, 9}},
    {"Straight Flush", {50, 50, 50, 50, 50, 25, 9, 6}},
    {"Four Aces", {0, 0, 80, 160, 0, 0, 0, 0}},
    {"Four of a Kind - 2,3,4", {0, 0, 40, 80, 0, 0, 0, 0}},
    {"Four of a Kind - 5 to K", {0, 0, 25, 50, 0, 0, 0, 0}},
    {"Four of a Kind", {25, 20, 0, 0, 20, 9, 5, 3}},
    {"Full House", {9, 5, 8, 10, 7, 5, 3, 3}},
    {"Flush", {6, 5, 5, 7, 5, 4, 2, 3}},
    {"Straight", {4, 4, 4, 5, 3, 3, 2, 2}},
    {"Three of a Kind", {3, 3, 3, 3, 2, 2, 1, 1}},
    {"Two Pair", {2, 2, 2, 1, 1, 1, 0, 0}},
    {"Jacks or Better", {1, 0, 1, 1, 0, 0, 0, 0}},
    {"Tens or Better", {0, 1, 0, 0, 0, 0, 0, 0}},
    {"Kings or Better", {0, 0, 0, 0, 1, 0, 0, 0}},
    {"Wild Straight Flush", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"", {0, 0, 0, 0, 0, 0, 0, 0}},
};

// The expected pay is the per-credit value times the bet. For example, Full House in 334 at bet 3
// is 8 × 3 = 24. The text path and the Category path must give the same number.
TEST(Cashier, EveryCategoryOfEveryGameAtEveryBet)
{
    GameState state;
    cCashier cashier(state);
    for (size_t col = 0; col < kColumns.size(); ++col) {
        ASSERT_TRUE(state.selectGame(kColumns[col]));
        for (const PayLine& line : kPays) {
            for (int16_t bet = 1; bet <= 5; ++bet) {
                EXPECT_EQ(cashier.payout(line.category, bet), line.pay[col] * bet)
                    << kColumns[col] << " \"" << line.category << "\" bet " << bet;
                const auto category = categoryFromText(line.category);
                ASSERT_TRUE(category.has_value()) << line.category;
                EXPECT_EQ(cashier.payoutFor(*category, bet), line.pay[col] * bet);
            }
        }
    }
}

// A game's table lists exactly the rows with non-zero pay, in kPays order, so Wild Straight Flush
// and the empty category appear in none. An unknown id gives an empty table.
TEST(Cashier, PayTablesListTheGamesRowsBestFirst)
{
    for (size_t col = 0; col < kColumns.size(); ++col) {
        std::vector<std::string> expected;
        for (const PayLine& line : kPays)
            if (line.pay[col] != 0)
                expected.emplace_back(line.category);
        std::vector<std::string> rows;
        for (const PayRow& row : payTable(kColumns[col]))
            rows.emplace_back(categoryText(row.category));
        EXPECT_EQ(rows, expected) << kColumns[col];
    }
    EXPECT_TRUE(payTable(0).empty());
    EXPECT_TRUE(payTable(341).empty());
}

// In 333, Royal Flush at bet 5 is 800 × 5 = 4000. In 336, Natural Royal Flush at 5 is 940 × 5 =
// 4700. A row belonging to other games, such as Royal Flush in 338, pays 0.
TEST(Cashier, SpotChecks)
{
    GameState state;
    cCashier cashier(state);
    struct Case {
        int32_t game;
        const char* category;
        int16_t bet;
        int pay;
    } const cases[] = {
        {333, "Royal Flush", 5, 4000},       {333, "Royal Flush", 1, 800},   {340, "Five Wild", 5, 10000},
        {336, "Natural Royal Flush", 5, 4700}, {339, "Full House", 3, 15},   {335, "Two Pair", 4, 4},
        {334, "Two Pair", 4, 8},             {334, "Four of a Kind", 5, 0},  {335, "Four of a Kind", 5, 0},
        {338, "Two Pair", 5, 0},             {338, "Royal Flush", 5, 0},     {333, "Natural Royal Flush", 5, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(state.selectGame(c.game));
        EXPECT_EQ(cashier.payout(c.category, c.bet), c.pay) << c.game << " " << c.category;
    }
}

TEST(Cashier, TextMustMatchExactly)
{
    GameState state;
    ASSERT_TRUE(state.selectGame(JACKS_OR_BETTER));
    cCashier cashier(state);
    for (const char* text : {"royal flush", "ROYAL FLUSH", "Royal flush", " Royal Flush", "Royal Flush ",
                             "Royal Flush\n", "Royal", "Four of a kind", "Jacks Or Better"})
        EXPECT_EQ(cashier.payout(text, 5), 0) << '"' << text << '"';
    // The view is six bytes ending in a NUL, so reading only up to the NUL would see "Flush". The
    // whole view must be compared, giving 0.
    EXPECT_EQ(cashier.payout(std::string_view("Flush\0", 6), 1), 0);
}

TEST(Cashier, NoGameNoPay)
{
    GameState state; // currentGame 0
    cCashier cashier(state);
    EXPECT_EQ(cashier.payout("Royal Flush", 5), 0);
    // Setting currentGame directly skips selectGame's check; an unknown id still pays 0 on both
    // paths.
    state.currentGame = 341;
    EXPECT_EQ(cashier.payout("Full House", 1), 0);
    EXPECT_EQ(cashier.payoutFor(Category::FullHouse, 1), 0);
}

TEST(Cashier, APayBeyondSixteenBitsIsAnErrorNotAWrongNumber)
{
    GameState state;
    ASSERT_TRUE(state.selectGame(DEUCES_AND_JOKER));
    cCashier cashier(state);
    // Five Wild pays 2000 per credit, so bet 20 would come to 40,000 and the call must throw
    // out_of_range. Bet 0 is accepted and pays 0.
    EXPECT_THROW(cashier.payout("Five Wild", 20), std::out_of_range);
    EXPECT_EQ(cashier.payout("Five Wild", 0), 0);
}

} // namespace

namespace {

TEST(Cashier, ABetOutsideTheTablesBetsIsAnError)
{
    GameState state;
    ASSERT_TRUE(state.selectGame(JACKS_OR_BETTER));
    cCashier cashier(state);
    // Accepted bets run from 0 to 5; both 6 and -1 throw through either entry point.
    EXPECT_THROW(cashier.payout("Royal Flush", 6), std::out_of_range);
    EXPECT_THROW(cashier.payoutFor(Category::RoyalFlush, -1), std::out_of_range);
}

// The schedule decides what the cashier pays, game by game; untouched it
// pays exactly the written tables.
TEST(CashierWithSchedule, PaysTheWrittenTablesUntilAChoiceIsMade)
{
    GameState state;
    PaySchedule pays;
    // With a schedule pointer the cashier takes its pays from the schedule; without one it uses
    // the written tables. The two cashiers therefore compare directly.
    cCashier scheduled(state, &pays);
    cCashier written(state);
    for (const GameInfo& game : allGames()) {
        ASSERT_TRUE(state.selectGame(game.id));
        EXPECT_TRUE(pays.isWritten(game.id));
        // Every Category from 0 to kCategoryCount − 1 is checked at bets 0 to 5, including rows
        // the game lacks.
        for (int c = 0; c < kCategoryCount; ++c)
            for (int16_t bet = 0; bet <= 5; ++bet)
                EXPECT_EQ(scheduled.payoutFor(static_cast<Category>(c), bet),
                          written.payoutFor(static_cast<Category>(c), bet))
                    << game.id << " category " << c << " bet " << bet;
    }
}

TEST(CashierWithSchedule, PaysTheChosenTableOfTheSelectedGameOnly)
{
    GameState state;
    PaySchedule pays;
    cCashier cashier(state, &pays);
    // Jacks or Better 8/5, and a royal flush of 100,000 per coin.
    const std::vector<int32_t> chosen{100000, 50, 25, 8, 5, 4, 3, 2, 1};
    pays.choose(JACKS_OR_BETTER, chosen);
    EXPECT_FALSE(pays.isWritten(JACKS_OR_BETTER));

    ASSERT_TRUE(state.selectGame(JACKS_OR_BETTER));
    // 100,000 × 5 = 500,000, and Full House at bet 5 is 8 × 5 = 40.
    EXPECT_EQ(cashier.payout("Royal Flush", 5), 500000);
    EXPECT_EQ(cashier.payoutFor(Category::FullHouse, 5), 40);
    EXPECT_EQ(cashier.payoutFor(Category::Flush, 1), 5);
    EXPECT_EQ(cashier.payoutFor(Category::JacksOrBetter, 3), 3);
    // The rows stay the game's: a category it has no row for still pays nothing.
    EXPECT_EQ(cashier.payoutFor(Category::NaturalRoyalFlush, 5), 0);
    EXPECT_EQ(cashier.payout("", 5), 0);

    // Tens or Better shares the rows' categories but keeps its written table.
    ASSERT_TRUE(state.selectGame(TENS_OR_BETTER));
    // A choice applies to one game only: 339 still pays 800 × 5 = 4000, and Full House 5 × 5 = 25.
    EXPECT_EQ(cashier.payout("Royal Flush", 5), 4000);
    EXPECT_EQ(cashier.payoutFor(Category::FullHouse, 5), 25);

    // useWritten drops the choice, so Royal Flush returns to 800 × 5 = 4000.
    pays.useWritten(JACKS_OR_BETTER);
    EXPECT_TRUE(pays.isWritten(JACKS_OR_BETTER));
    ASSERT_TRUE(state.selectGame(JACKS_OR_BETTER));
    EXPECT_EQ(cashier.payout("Royal Flush", 5), 4000);
}

TEST(CashierWithSchedule, ARefusedChoiceChangesNothing)
{
    PaySchedule pays;
    // Three values where Jacks or Better has nine rows. 100,001 is one above the 100,000 accepted
    // in the test before. One pay is negative. Each must throw and leave the written table in
    // place.
    const std::vector<int32_t> tooFew{800, 50, 25};
    const std::vector<int32_t> tooLarge{100001, 50, 25, 9, 6, 4, 3, 2, 1};
    const std::vector<int32_t> negative{800, 50, 25, 9, 6, 4, 3, 2, -1};
    for (const auto* bad : {&tooFew, &tooLarge, &negative}) {
        EXPECT_THROW(pays.choose(JACKS_OR_BETTER, *bad), std::invalid_argument);
        EXPECT_TRUE(pays.isWritten(JACKS_OR_BETTER));
    }
    // 332 is no game, so any list is refused and it has no pays.
    EXPECT_THROW(pays.choose(332, std::vector<int32_t>{1}), std::invalid_argument);
    EXPECT_TRUE(pays.pays(332).empty());
}

} // namespace
