// The pay-table variants of every game and the checks on a table the player
// writes: the rows are always the game's own, the pays whole and in range.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/games.h"
#include "cashier/pay_table.h"
#include "cashier/pay_variants.h"

namespace {

// For every game, the first variant must equal the written table, whose length must match the
// game's pay-table rows. There must be at least three variants. Names and pay lists must be
// unique, since a set insert returns false on a duplicate. Each variant must pass payTableProblem
// with an empty message.
TEST(PayVariants, EveryGameOffersItsWrittenTableFirstAndOthersOfItsOwnRows)
{
    for (const GameInfo& game : allGames()) {
        const std::span<const PayVariant> variants = payVariants(game.id);
        ASSERT_GE(variants.size(), 3u) << game.id;
        const std::vector<int32_t> written = writtenPays(game.id);
        ASSERT_EQ(written.size(), payTable(game.id).size());
        EXPECT_EQ(std::vector<int32_t>(variants[0].pays().begin(), variants[0].pays().end()), written) << game.id;
        std::set<std::string_view> names;
        std::set<std::vector<int32_t>> tables;
        for (const PayVariant& v : variants) {
            EXPECT_FALSE(v.name.empty()) << game.id;
            EXPECT_TRUE(names.insert(v.name).second) << game.id << " names " << v.name << " twice";
            EXPECT_TRUE(tables.insert({v.pays().begin(), v.pays().end()}).second) << game.id << " " << v.name;
            EXPECT_EQ(payTableProblem(game.id, v.pays()), "") << game.id << " " << v.name;
        }
    }
    // An id that is not a game has no variants.
    EXPECT_TRUE(payVariants(332).empty());
}

// Index 0 is the Royal Flush row and index 2 the Four of a Kind row; they are fixed at 800 and 25.
// Each name is built from pays 3 and 4, so {800,50,25,9,6,...} must be named "9/6".
TEST(PayVariants, JacksOrBetterHasTheCommonFullHouseAndFlushPairs)
{
    std::set<std::string_view> names;
    for (const PayVariant& v : payVariants(JACKS_OR_BETTER)) {
        names.insert(v.name);
        // Only the full house and the flush differ between them.
        EXPECT_EQ(v.pays()[0], 800);
        EXPECT_EQ(v.pays()[2], 25);
        EXPECT_EQ(std::to_string(v.pays()[3]) + "/" + std::to_string(v.pays()[4]), v.name);
    }
    EXPECT_EQ(names, (std::set<std::string_view>{"9/6", "9/5", "8/6", "8/5", "7/5", "6/5"}));
}

// A refused case gives an empty pays list, and the problem message must contain problemHas.
struct ParseCase {
    int32_t game;
    const char* text;
    std::vector<int32_t> pays; // empty: refused
    const char* problemHas;    // words the one-line message holds
};

// Each field must be bare digits: empty fields, spaces, a plus sign or a decimal point are
// refused. A negative pay gets its own message. The count must match the game's rows (9 here, 10
// for Deuces Wild). 100000 is accepted, 100001 is not, and a digit string too long for any integer
// is reported as out of range.
TEST(ParsePays, ReadsWholeNumbersForEachRowAndRefusesEverythingElse)
{
    const ParseCase cases[] = {
        {JACKS_OR_BETTER, "800,50,25,9,6,4,3,2,1", {800, 50, 25, 9, 6, 4, 3, 2, 1}, ""},
        {JACKS_OR_BETTER, "100000,0,0,0,0,0,0,0,0", {100000, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {DEUCES_WILD, "800,200,25,16,10,4,4,3,2,1", {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}, ""},
        {JACKS_OR_BETTER, "800,50,25,9,6,4,3,2", {}, "takes 9 pays"},
        {JACKS_OR_BETTER, "800,50,25,9,6,4,3,2,1,1", {}, "not 10"},
        {JACKS_OR_BETTER, "", {}, "not a whole number"},
        {JACKS_OR_BETTER, "800,50,25,9,6.5,4,3,2,1", {}, "pay 5 (\"6.5\") is not a whole number"},
        {JACKS_OR_BETTER, "800,50,25,9,6,4,3,2,x", {}, "not a whole number"},
        {JACKS_OR_BETTER, "800,,25,9,6,4,3,2,1", {}, "pay 2"},
        {JACKS_OR_BETTER, "800, 50,25,9,6,4,3,2,1", {}, "not a whole number"},
        {JACKS_OR_BETTER, "+800,50,25,9,6,4,3,2,1", {}, "not a whole number"},
        {JACKS_OR_BETTER, "800,50,25,9,6,4,3,2,-1", {}, "pay 9 is negative"},
        {JACKS_OR_BETTER, "100001,50,25,9,6,4,3,2,1", {}, "Royal Flush (pay 1) must be at most 100000"},
        {JACKS_OR_BETTER, "800,50,25,9,6,4,3,2,99999999999999999999999", {}, "at most 100000"},
        {332, "1", {}, "no game"},
    };
    for (const ParseCase& c : cases) {
        const ParsedPays parsed = parsePays(c.game, c.text);
        EXPECT_EQ(parsed.pays, c.pays) << c.text;
        if (c.pays.empty()) {
            // A refusal must name the problem on one line, with no newline.
            EXPECT_NE(parsed.problem.find(c.problemHas), std::string::npos) << c.text << ": " << parsed.problem;
            EXPECT_EQ(parsed.problem.find('\n'), std::string::npos) << parsed.problem;
        } else {
            EXPECT_EQ(parsed.problem, "") << c.text;
        }
    }
}

// What one place writes another reads back: the choice kept in the
// additions file, the recall's pays field, the advisor's record names.
TEST(PayText, ReadsBackAsTheSamePays)
{
    // Text written by payText must parse back to the same pays, including zeros, the largest
    // allowed pay and pays no variant uses.
    struct Case {
        int32_t game;
        std::vector<int32_t> pays;
    };
    const Case cases[] = {
        {JACKS_OR_BETTER, writtenPays(JACKS_OR_BETTER)},
        {DEUCES_WILD, writtenPays(DEUCES_WILD)},
        {DOUBLE_BONUS_POKER, writtenPays(DOUBLE_BONUS_POKER)},
        // Custom: the largest pay, a zero and pays no variant has.
        {JACKS_OR_BETTER, {100000, 0, 31, 9, 6, 4, 3, 2, 10}},
        {DEUCES_WILD, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string text = payText(c.pays);
        const ParsedPays parsed = parsePays(c.game, text);
        EXPECT_EQ(parsed.problem, "") << text;
        EXPECT_EQ(parsed.pays, c.pays) << text;
    }
    // The default separator is a comma, another separator may be given, and an empty list gives an
    // empty string.
    EXPECT_EQ(payText(writtenPays(JACKS_OR_BETTER)), "800,50,25,9,6,4,3,2,1");
    EXPECT_EQ(payText(writtenPays(JACKS_OR_BETTER), "-"), "800-50-25-9-6-4-3-2-1");
    EXPECT_EQ(payText(std::vector<int32_t>{7, 0}, ", "), "7, 0");
    EXPECT_EQ(payText({}), "");
}

TEST(PayTableProblem, NamesTheRowOutOfRange)
{
    // Each message names the row that is out of range and its value. Row 9 of Jacks or Better is
    // the "Jacks or Better" row, and row 3 is "Four of a Kind".
    const std::vector<int64_t> big{800, 50, 25, 9, 6, 4, 3, 2, 100001};
    EXPECT_EQ(payTableProblem(JACKS_OR_BETTER, big), "the pay of Jacks or Better must be 0 to 100000 per coin, not 100001");
    const std::vector<int64_t> negative{800, 50, -25, 9, 6, 4, 3, 2, 1};
    EXPECT_EQ(payTableProblem(JACKS_OR_BETTER, negative), "the pay of Four of a Kind must be 0 to 100000 per coin, not -25");
    // Eleven zero pays pass for Deuces and Joker, so zero pays are allowed there. Deuces Wild,
    // with 10 rows, refuses the same list by its length.
    const std::vector<int64_t> zeros(11, 0);
    EXPECT_EQ(payTableProblem(DEUCES_AND_JOKER, zeros), "");
    EXPECT_EQ(payTableProblem(DEUCES_WILD, zeros), "Deuces Wild takes 10 pays, one per row of its table, not 11");
}

} // namespace
