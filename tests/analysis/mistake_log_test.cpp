// The mistake log: its cap, and its stored text read back, damaged or not.
#include <gtest/gtest.h>

#include <string>

#include "analysis/mistake_log.h"

namespace {

using analysis::Mistake;
using analysis::MistakeLog;

// Builds a distinct entry from i. Game ids cycle through eight values from 333, the masks stay
// under 32, and the cost is positive and not round (0.1 + 1/3 for i = 0), so the text round trip
// is checked on non-terminating decimals.
Mistake mistake(int i)
{
    Mistake m;
    m.gameId = 333 + i % 8;
    m.cards = {int16_t(i % 40), int16_t(i % 40 + 1), 42, 43, 51};
    m.held = uint8_t(i % 32);
    m.best = uint8_t((i + 1) % 32);
    m.cost = 0.1 * (i + 1) + 1.0 / 3;
    return m;
}

TEST(MistakeLog, KeepsTheLatestHundredOldestFirst)
{
    MistakeLog log;
    // 99 entries stay under the cap; the 100th fills it without dropping the first.
    for (int i = 0; i < 99; ++i)
        log.add(mistake(i));
    EXPECT_EQ(log.size(), 99u);
    log.add(mistake(99));
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.entries().front(), mistake(0));
    // Thirty more push out the thirty oldest, so mistake(30) comes first and mistake(129) last.
    for (int i = 100; i < 130; ++i)
        log.add(mistake(i));
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.entries().front(), mistake(30));
    EXPECT_EQ(log.entries().back(), mistake(129));
    log.clear();
    EXPECT_EQ(log.size(), 0u);
}

TEST(MistakeLog, TextReadsBackExactly)
{
    MistakeLog log;
    // An empty log still writes its version tag. Each entry follows after a semicolon: game,
    // cards, held mask, best mask and cost, separated by single spaces.
    EXPECT_EQ(log.toText(), "v1");
    Mistake m;
    m.gameId = 336;
    m.cards = {52, 12, 3, 17, 50};
    // Bit j is position j of the hold text, so 0b00011 reads HH---.
    m.held = 0b00011;
    m.best = 0b00111;
    m.cost = 12.5;
    log.add(m);
    EXPECT_EQ(log.toText(), "v1;336 52,12,3,17,50 HH--- HHH-- 12.5");
    for (int i = 0; i < 100; ++i)
        log.add(mistake(i));
    const MistakeLog::Read read = MistakeLog::fromText(log.toText());
    EXPECT_EQ(read.skipped, 0u);
    // After 101 adds the log holds the latest 100; read back, it must compare equal with nothing
    // skipped.
    EXPECT_EQ(read.log, log);
    EXPECT_EQ(MistakeLog::fromText("").log.size(), 0u);
    EXPECT_EQ(MistakeLog::fromText("").skipped, 0u);
    EXPECT_EQ(MistakeLog::fromText("v1").log.size(), 0u);
}

TEST(MistakeLog, DamagedEntriesAreSkippedAndTheRestKept)
{
    const std::string good = "333 1,2,3,4,5 H---- --H-- 2.5";
    const char* const damaged[] = {
        "",                                  // nothing
        "333 1,2,3,4,5 H---- --H--",         // a field missing
        "333 1,2,3,4,5 H---- --H-- 2.5 x",   // one too many
        "332 1,2,3,4,5 H---- --H-- 2.5",     // no such game
        "333 1,2,3,4 H---- --H-- 2.5",       // four cards
        "333 1,2,3,4,52 H---- --H-- 2.5",    // a joker out of this game's deck
        "338 1,2,3,4,4 H---- --H-- 2.5",     // a card twice
        "333 1,2,-3,4,5 H---- --H-- 2.5",    // no card
        "333 1,2,3,4,5 h---- --H-- 2.5",     // not a hold
        "333 1,2,3,4,5 H--- --H-- 2.5",      // a hold of four positions
        "333 1,2,3,4,5 H---- --H-- 0",       // no cost
        "333 1,2,3,4,5 H---- --H-- -1",
        "333 1,2,3,4,5 H---- --H-- nan",
        "333 1,2,3,4,5 H---- --H-- inf",
        "333 1,2,3,4,5 H---- --H-- 1e300",   // more than any play could cost
        "333  1,2,3,4,5 H---- --H-- 2.5",    // two spaces
        "x333 1,2,3,4,5 H---- --H-- 2.5",
        "\xff\xfe",
    };
    for (const char* bad : damaged) {
        SCOPED_TRACE(bad);
        // Each damaged entry sits between two good ones, so the reader must carry on past it and
        // count exactly one skip.
        const MistakeLog::Read read = MistakeLog::fromText("v1;" + good + ";" + bad + ";" + good);
        EXPECT_EQ(read.skipped, 1u);
        ASSERT_EQ(read.log.size(), 2u);
        EXPECT_EQ(read.log.entries()[0].gameId, 333);
        EXPECT_EQ(read.log.entries()[0].held, 0b00001);
        EXPECT_EQ(read.log.entries()[0].best, 0b00100);
        EXPECT_EQ(read.log.entries()[0].cost, 2.5);
    }
    // A version it does not know: nothing is read, everything is told.
    for (const std::string text : {"v2;" + good, good, std::string("garbage")}) {
        const MistakeLog::Read read = MistakeLog::fromText(text);
        EXPECT_EQ(read.log.size(), 0u) << text;
        EXPECT_GE(read.skipped, 1u) << text;
    }
}

TEST(MistakeLog, MoreThanAHundredStoredKeepsTheLatest)
{
    std::string text = "v1";
    // Costs 1 to 150 make each entry traceable; only the last 100, costs 51 to 150, survive the
    // cap.
    for (int i = 0; i < 150; ++i)
        text += ";333 1,2,3,4,5 H---- --H-- " + std::to_string(i + 1);
    const MistakeLog::Read read = MistakeLog::fromText(text);
    ASSERT_EQ(read.log.size(), 100u);
    EXPECT_EQ(read.log.entries().front().cost, 51.0);
    EXPECT_EQ(read.log.entries().back().cost, 150.0);
}

} // namespace
