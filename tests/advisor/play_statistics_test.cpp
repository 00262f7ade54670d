// The statistics of play: what adds up, what is refused, and the stored text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/play_statistics.h"

namespace {

using analysis::PlayStatistics;

// Fifty hands: `wins` of the given category, the rest no win.
std::vector<Category> hands(Category category, int wins)
{
    // All fifty start as None and the first `wins` are overwritten, so wins must be between 0 and
    // 50 for fill_n to stay inside the vector.
    std::vector<Category> all(50, Category::None);
    std::fill_n(all.begin(), wins, category);
    return all;
}

// A record with nothing bet has no return to give: each of the three returns is empty (false)
// rather than the result of a division by zero.
TEST(PlayStatistics, EmptyHasNoReturns)
{
    const PlayStatistics s;
    EXPECT_EQ(s.plays(), 0);
    EXPECT_EQ(s.hands(), 0);
    EXPECT_FALSE(s.actualReturn());
    EXPECT_FALSE(s.chosenReturn());
    EXPECT_FALSE(s.perfectReturn());
}

TEST(PlayStatistics, PlaysAddUp)
{
    PlayStatistics s;
    // The arguments in order are bet, won, chosen expectation, best expectation, and the fifty
    // hands' categories.
    s.addPlay(250, 0, 200.5, 240.25, hands(Category::None, 0));
    s.addPlay(250, 480, 250.0, 250.0, hands(Category::FullHouse, 2));
    s.addPlay(250, 40, 100.0, 120.0, hands(Category::JacksOrBetter, 8));

    EXPECT_EQ(s.plays(), 3);
    EXPECT_EQ(s.bet(), 750);
    EXPECT_EQ(s.won(), 520);
    // Chosen is 200.5 + 250.0 + 100.0 = 550.5, and best is 240.25 + 250.0 + 120.0 = 610.25.
    EXPECT_DOUBLE_EQ(s.chosenExpected(), 550.5);
    EXPECT_DOUBLE_EQ(s.bestExpected(), 610.25);
    EXPECT_EQ(s.count(Category::FullHouse), 2);
    EXPECT_EQ(s.count(Category::JacksOrBetter), 8);
    // No-win hands are 50 + 48 + 42 = 140 across the three plays.
    EXPECT_EQ(s.count(Category::None), 140);
    EXPECT_EQ(s.hands(), 150); // fifty a play
    // Each return is a total over the bet, here 520 won of 750 bet.
    EXPECT_DOUBLE_EQ(*s.actualReturn(), 520.0 / 750.0);
    EXPECT_DOUBLE_EQ(*s.chosenReturn(), 550.5 / 750.0);
    EXPECT_DOUBLE_EQ(*s.perfectReturn(), 610.25 / 750.0);

    // After reset, the record compares equal to a default-constructed one.
    s.reset();
    EXPECT_EQ(s, PlayStatistics());
}

// add merges another record as if its plays had been made here, and totals stop at the int64_t
// maximum instead of wrapping.
TEST(PlayStatistics, RecordsAddUpAsTheirPlaysWouldAndStopAtTheTop)
{
    PlayStatistics one, other, both;
    one.addPlay(250, 0, 200.5, 240.25, hands(Category::None, 0));
    both.addPlay(250, 0, 200.5, 240.25, hands(Category::None, 0));
    other.addPlay(250, 480, 250.0, 250.0, hands(Category::FullHouse, 2));
    both.addPlay(250, 480, 250.0, 250.0, hands(Category::FullHouse, 2));
    PlayStatistics sum = one;
    sum.add(other);
    EXPECT_EQ(sum, both);
    // Adding an empty record changes nothing.
    sum.add(PlayStatistics());
    EXPECT_EQ(sum, both);

    // Ten below the maximum, doubled, is far past the top, so every total must stop at the
    // maximum.
    const std::string top = std::to_string(std::numeric_limits<int64_t>::max() - 10);
    const auto nearTop =
        PlayStatistics::fromText("plays:" + top + "|bet:" + top + "|won:" + top + "|chosen:9e18|best:9e18|none:" + top);
    ASSERT_TRUE(nearTop);
    PlayStatistics atTop = *nearTop;
    atTop.add(*nearTop);
    EXPECT_EQ(atTop.plays(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(atTop.bet(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(atTop.hands(), std::numeric_limits<int64_t>::max());
    // Still a record it would read back.
    EXPECT_EQ(PlayStatistics::fromText(atTop.toText()), atTop);
}

// addPlay throws std::invalid_argument on any value no play can produce, and leaves the record
// exactly as it was before the call.
TEST(PlayStatistics, RefusesWhatNoPlayCanBeAndKeepsWhatItHad)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        int64_t bet, won;
        double chosen, best;
        Category category;
    };
    // One past the win cap of 250 × bestPayPerCredit is refused, and so is an expectation of
    // 1e115. kCategoryCount is one past the last category, and a positive best expectation with a
    // zero bet is refused too.
    const Case cases[] = {
        {"negative bet", -250, 0, 1, 1, Category::None},
        {"negative win", 250, -1, 1, 1, Category::None},
        {"chosen not a number", 250, 0, nan, 1, Category::None},
        {"best infinite", 250, 0, 1, inf, Category::None},
        {"negative expectation", 250, 0, -0.5, 1, Category::None},
        {"unknown category", 250, 0, 1, 1, static_cast<Category>(kCategoryCount)},
        {"win beyond the best pay", 250, 250 * PlayStatistics::bestPayPerCredit() + 1, 1, 1, Category::None},
        {"expectation beyond the best pay", 250, 0, 1e115, 1, Category::None},
        {"expectation with nothing bet", 0, 0, 0, 0.5, Category::None},
    };
    PlayStatistics s;
    s.addPlay(250, 100, 200, 210, hands(Category::TwoPair, 3));
    // The copy is taken after one valid play, so each refused call is compared against a record
    // that already holds something.
    const PlayStatistics before = s;
    for (const Case& c : cases) {
        // A single hand of the case's category is enough to trigger the unknown-category refusal.
        EXPECT_THROW(s.addPlay(c.bet, c.won, c.chosen, c.best, hands(c.category, 1)), std::invalid_argument) << c.what;
        EXPECT_EQ(s, before) << c.what;
    }
}

// toText writes the five totals and then the non-zero category counts; fromText reads that back
// into an equal record.
TEST(PlayStatistics, TextReadsBackExactly)
{
    PlayStatistics s;
    EXPECT_EQ(PlayStatistics::fromText(s.toText()), s);
    // An empty record writes only the five totals, and categories with no hands are left out.
    EXPECT_EQ(s.toText(), "plays:0|bet:0|won:0|chosen:0|best:0");

    s.addPlay(250, 430, 200.5, 240.25, hands(Category::TwoPair, 19));
    s.addPlay(250, 20000, 47.0, 50.0, hands(Category::FourOfAKind234, 50));
    // won is 430 + 20000 = 20430, chosen 200.5 + 47 = 247.5, best 240.25 + 50 = 290.25. none:31 is
    // 50 − 19 from the first play, and the second play added no hands of no win.
    EXPECT_EQ(s.toText(), "plays:2|bet:500|won:20430|chosen:247.5|best:290.25|none:31|"
                          "Four of a Kind - 2,3,4:50|Two Pair:19");
    EXPECT_EQ(PlayStatistics::fromText(s.toText()), s);

    // Sums that no short decimal writes come back to the last bit.
    s.addPlay(250, 0, 0.1 + 0.2, 1.0 / 3.0, hands(Category::None, 50));
    const auto back = PlayStatistics::fromText(s.toText());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    // An exact comparison of the double, not a near match, checks that the written digits restore
    // every bit.
    EXPECT_EQ(back->bestExpected(), s.bestExpected());
}

// fromText gives nothing for any text toText would not write. That covers a missing, repeated or
// empty field, non-digits, fractions, signs, spaces, nan, inf, negatives, a category not spelled
// exactly, a zero count, an empty or unknown name, other separators, and a number past int64_t.
TEST(PlayStatistics, TextItWouldNotWriteReadsAsNothing)
{
    // A good record is checked first, so each bad line differs from text that reads.
    const std::string good = "plays:1|bet:250|won:10|chosen:240|best:245";
    ASSERT_TRUE(PlayStatistics::fromText(good));
    const char* bad[] = {
        "",
        "plays:1|bet:250|won:10|chosen:240",              // a total missing
        "plays:1|bet:250|won:10|chosen:240|best:245|",    // an empty field
        "plays:1|plays:1|bet:250|won:10|chosen:240|best:245",
        "plays:1|bet:250|won:10|chosen:240|best:245|none:3|none:3",
        "plays:x|bet:250|won:10|chosen:240|best:245",
        "plays:1.5|bet:250|won:10|chosen:240|best:245",
        "plays:-1|bet:250|won:10|chosen:240|best:245",
        "plays: 1|bet:250|won:10|chosen:240|best:245",
        "plays:1|bet:250|won:10|chosen:nan|best:245",
        "plays:1|bet:250|won:10|chosen:240|best:inf",
        "plays:1|bet:250|won:10|chosen:-2|best:245",
        "plays:1|bet:250|won:10|chosen:240|best:245|Two pair:3", // categories are exact
        "plays:1|bet:250|won:10|chosen:240|best:245|Two Pair:0",
        "plays:1|bet:250|won:10|chosen:240|best:245|:3",
        "plays:1|bet:250|won:10|chosen:240|best:245|speed:3",
        "plays=1;bet=250;won=10;chosen=240;best=245",
        "plays:99999999999999999999|bet:250|won:10|chosen:240|best:245",
    };
    for (const char* text : bad)
        EXPECT_FALSE(PlayStatistics::fromText(text)) << text;
}

// Totals close to the largest int64_t: stored text that got there reads back,
// and further plays stop at the top instead of wrapping to negative numbers.
TEST(PlayStatistics, TotalsStopAtTheLargestNumberInsteadOfWrapping)
{
    const std::string max = std::to_string(INT64_MAX);
    const std::string nearMax = std::to_string(INT64_MAX - 100);
    // Each total starts 100 below the maximum. Three plays of 250 bet push bet, won and hands past
    // it, while plays grows by only 3.
    const auto stored = PlayStatistics::fromText("plays:" + nearMax + "|bet:" + nearMax + "|won:" + nearMax +
                                                 "|chosen:9.2e18|best:9.3e18|none:" + nearMax);
    ASSERT_TRUE(stored);
    PlayStatistics s = *stored;
    // Each play adds 45 two pairs and 5 hands of no win, fifty hands in all.
    for (int play = 0; play < 3; ++play)
        s.addPlay(250, 335, 240.5, 245.25, hands(Category::TwoPair, 45));

    // Plays are INT64_MAX − 100 + 3.
    EXPECT_EQ(s.plays(), INT64_MAX - 97);
    // INT64_MAX − 100 + 750 would pass the top, so bet stops there; won does the same at 335 a
    // play.
    EXPECT_EQ(s.bet(), INT64_MAX);
    EXPECT_EQ(s.won(), INT64_MAX);
    EXPECT_EQ(s.hands(), INT64_MAX);
    // Of the 150 hands only 100 fitted: two plays' 45 two pairs and 5 others.
    EXPECT_EQ(s.count(Category::None), INT64_MAX - 90);
    EXPECT_EQ(s.count(Category::TwoPair), 90);
    EXPECT_GE(s.chosenExpected(), 9.2e18); // a play adds less than one step of a double this large
    ASSERT_TRUE(s.actualReturn());
    // bet and won both stopped at the same number, so the actual return is exactly 1.
    EXPECT_DOUBLE_EQ(*s.actualReturn(), 1.0);
    // chosen stays near 9.2e18 while bet is about 9.22e18, so the chosen return is below 1.
    EXPECT_LT(*s.chosenReturn(), 1.0);
    // What it writes it reads back, still at the top.
    const auto back = PlayStatistics::fromText(s.toText());
    ASSERT_TRUE(back) << s.toText();
    EXPECT_EQ(*back, s);
    // The stopped totals are written as the full decimal maximum, not in exponent form.
    EXPECT_NE(s.toText().find("bet:" + max + "|won:" + max), std::string::npos) << s.toText();
}

// Stored numbers that each parse but that no run of plays could have left are
// refused, so no negative or absurd figure reaches the player.
TEST(PlayStatistics, StoredTotalsNoPlayCouldReachReadAsNothing)
{
    const std::string max = std::to_string(INT64_MAX);
    // best is the largest win a 250-credit play can make, and overBest is one credit more.
    const std::string best = std::to_string(250 * PlayStatistics::bestPayPerCredit());
    const std::string overBest = std::to_string(250 * PlayStatistics::bestPayPerCredit() + 1);
    struct Case {
        const char* what;
        std::string text;
    };
    // Counts that each fit in int64_t are refused when their sum would not: max plus 1, or two
    // halves (INT64_MAX − 1 together) plus 2. Appending "0" to the maximum makes a bet ten times
    // past it.
    const Case cases[] = {
        {"hands add up past the largest number",
         "plays:1|bet:250|won:0|chosen:0|best:0|none:" + max + "|Two Pair:1"},
        {"three counts add up past it",
         "plays:1|bet:250|won:0|chosen:0|best:0|none:" + std::to_string(INT64_MAX / 2) +
             "|Two Pair:" + std::to_string(INT64_MAX / 2) + "|Flush:2"},
        {"a win beyond the best pay", "plays:1|bet:250|won:" + overBest + "|chosen:0|best:0"},
        {"a win with nothing bet", "plays:1|bet:0|won:1|chosen:0|best:0"},
        {"a chosen expectation of 115 digits", "plays:1|bet:250|won:0|chosen:1e115|best:0"},
        {"a best expectation beyond the best pay", "plays:1|bet:250|won:0|chosen:0|best:" + overBest},
        {"a bet past the largest number", "plays:1|bet:" + max + "0|won:0|chosen:0|best:0"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(PlayStatistics::fromText(c.text)) << c.what << ": " << c.text;

    // The limits themselves are reachable, so they read.
    EXPECT_TRUE(PlayStatistics::fromText("plays:1|bet:250|won:" + best + "|chosen:" + best + "|best:" + best));
    // 1e20 is past INT64_MAX yet must read, because expectations are doubles and a bet of
    // INT64_MAX leaves 1e20 within reach.
    EXPECT_TRUE(PlayStatistics::fromText("plays:" + max + "|bet:" + max + "|won:" + max +
                                         "|chosen:1e20|best:1e20|none:" + max));
}

} // namespace
