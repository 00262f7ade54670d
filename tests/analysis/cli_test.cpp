// vantoro-tool holds and return, driven in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"

namespace {

// What one in-process run of the tool leaves: its exit code and all it wrote to standard output
// and standard error.
struct ToolRun {
    int code;
    std::string out, err;
};

// Runs runTool on the arguments with input as standard input and collects both output streams as
// strings; by default the input is empty.
ToolRun runWith(std::vector<std::string_view> args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    // CommandIo is handed the three streams, so the tool's reads and writes stay in memory.
    CommandIo io{in, out, err};
    const int code = runTool(args, io);
    return {code, out.str(), err.str()};
}

// getline drops the final newline, so text ending in "\n" gives no trailing empty element, while a
// blank line inside the text gives an empty one.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);)
        lines.push_back(line);
    return lines;
}

// 32 lines "MASK<TAB>EV", every mask once, EV never rising.
void expectThirtyTwoHolds(const std::vector<std::string>& lines, size_t first)
{
    // The lines from first through first + 31 must exist.
    ASSERT_GE(lines.size(), first + 32);
    std::set<std::string> masks;
    // Starts above any value, so the first line always passes the never-rising check.
    double previous = 1e9;
    for (size_t i = first; i < first + 32; ++i) {
        const std::string& line = lines[i];
        // Each line is a five-character mask of H and -, a tab at index 5, and then the value from
        // index 6.
        ASSERT_EQ(line[5], '\t') << line;
        const std::string mask = line.substr(0, 5);
        EXPECT_EQ(mask.find_first_not_of("H-"), std::string::npos) << line;
        masks.insert(mask);
        const std::string ev = line.substr(6);
        // From the decimal point to the end is 7 characters: the point plus six digits.
        ASSERT_EQ(ev.size() - ev.find('.'), 7u) << "six decimals: " << line;
        const double value = std::stod(ev);
        EXPECT_LE(value, previous) << line;
        previous = value;
    }
    // 32 distinct masks over 32 lines means each of the 2^5 holds appears exactly once.
    EXPECT_EQ(masks.size(), 32u);
}

// A dealt royal flush in game 333: holding all five comes first, at 800 per credit.
TEST(ToolHolds, RanksTheHoldsOfOneDeal)
{
    const ToolRun r = runWith({"holds", "--game", "333", "1s", "13s", "12s", "11s", "10s"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 32u);
    expectThirtyTwoHolds(lines, 0);
    EXPECT_EQ(lines[0], "HHHHH\t800.000000");
    // The cards keep the order given: holding the first four draws to a royal
    // flush or a straight flush (the 9s) among 47 cards.
    const ToolRun byName = runWith({"holds", "--game", "Jacks or Better", "13s", "12s", "11s", "10s", "3h"});
    ASSERT_EQ(byName.code, 0) << byName.err;
    // The game can be named by its full name as well as by its number.
    EXPECT_EQ(linesOf(byName.out)[0].substr(0, 5), "HHHH-");
}

TEST(ToolHolds, ReadsOneHandPerLineAndReportsBadLines)
{
    const ToolRun r = runWith({"holds", "--game", "338", "-"}, "# a comment\n2s 2h 2d 2c 9s\n\n1s 1s 3h 4h 5h\n  13c,12c 11c 10c 9c \n");
    // Exit 2 because one line was bad, though the good hands are still ranked.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    const auto lines = linesOf(r.out);
    // Each good hand gives 34 lines: a header echoing its input line, its 32 holds, and a blank
    // separator.
    ASSERT_EQ(lines.size(), 2u * 34);
    EXPECT_EQ(lines[0], "# 2s 2h 2d 2c 9s");
    expectThirtyTwoHolds(lines, 1);
    EXPECT_EQ(lines[1], "HHHHH\t200.000000"); // four deuces pay 200 whatever comes
    EXPECT_EQ(lines[2], "HHHH-\t200.000000"); // a tie: more cards held first
    EXPECT_EQ(lines[33], "");
    // The header keeps the comma but drops the line's outer spaces.
    EXPECT_EQ(lines[34], "# 13c,12c 11c 10c 9c");
    expectThirtyTwoHolds(lines, 35);
    EXPECT_EQ(lines[67], "");
}

// Without --detail the output is one tab-separated line: the game's number, its name and its
// return.
TEST(ToolReturn, JacksOrBetterWithAndWithoutDetail)
{
    const ToolRun r = runWith({"return", "--game", "333"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "333\tJacks or Better\t99.5439%\n");

    // --game=333 is the same option written with an equals sign.
    const ToolRun d = runWith({"return", "--detail", "--game=333"});
    ASSERT_EQ(d.code, 0) << d.err;
    const auto lines = linesOf(d.out);
    // The game, its nine pay rows, no win, one hand's variance per coin, the
    // spread of a play in credits, the time.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "333\tJacks or Better\t99.5439%");
    EXPECT_EQ(lines[1], "\tRoyal Flush\t0.0000247583");
    // Only the first digits of the no-win line are checked.
    EXPECT_EQ(lines[10].rfind("\tNo win\t0.54543", 0), 0u) << lines[10];
    EXPECT_EQ(lines[11], "\tvariance\t19.5147");
    EXPECT_EQ(lines[12], "\tplay sd\t380.57");
    // The time differs from run to run, so only its label is checked.
    EXPECT_EQ(lines[13].rfind("\tTime\t", 0), 0u) << lines[13];
}

// An argument list that must fail, with text its error message must contain.
struct BadArgs {
    std::vector<std::string_view> args;
    const char* message;
};

// --pays replaces the game's pays in the game's own row order, one whole number per row.
TEST(ToolReturn, AnyPaysOfTheGamesRows)
{
    const ToolRun r = runWith({"return", "--game", "333", "--pays", "800,50,25,8,5,4,3,2,1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Other pays give another return: 97.2984% here, against 99.5439% at the game's own pays.
    EXPECT_EQ(r.out, "333\tJacks or Better\t97.2984%\n");

    // Double Bonus 9/7 in the game's own row order (the fours by rank between
    // the straight flush and the full house).
    const ToolRun d = runWith({"return", "--pays=800,50,160,80,50,9,7,5,3,1,1", "--game", "Double Bonus Poker", "--detail"});
    ASSERT_EQ(d.code, 0) << d.err;
    const auto lines = linesOf(d.out);
    ASSERT_EQ(lines.size(), 16u); // the game, eleven rows, no win, variance, play sd, time
    EXPECT_EQ(lines[0], "335\tDouble Bonus Poker\t99.1065%");
    // Only the variance's leading digits are fixed.
    EXPECT_EQ(lines[13].rfind("\tvariance\t28.5", 0), 0u) << lines[13];
    EXPECT_EQ(lines[14].rfind("\tplay sd\t", 0), 0u) << lines[14];
    EXPECT_EQ(lines[15].rfind("\tTime\t", 0), 0u) << lines[15];

    // The written pays given as pays: the written table's figures exactly.
    const ToolRun written = runWith({"return", "--game", "338", "--detail"});
    // Giving the game's written pays explicitly must reproduce every detail line of the run
    // without --pays.
    const ToolRun same = runWith({"return", "--game", "338", "--detail", "--pays", "800,200,25,15,9,5,3,2,2,1"});
    ASSERT_EQ(same.code, 0) << same.err;
    const auto a = linesOf(written.out), b = linesOf(same.out);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a[12], "\tvariance\t25.8346");
    // The last line, the time, is left out of the comparison.
    for (size_t i = 0; i + 1 < a.size(); ++i) // all but the time
        EXPECT_EQ(a[i], b[i]);
}

TEST(ToolHolds, RanksAtAnyPaysWithTheGamesOwnCategories)
{
    // A royal flush that pays nothing is still a royal flush, not a straight.
    const ToolRun r = runWith({"holds", "--game", "333", "--pays", "0,50,25,9,6,4,3,2,1", "1s", "13s", "12s", "11s", "10s"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = linesOf(r.out);
    expectThirtyTwoHolds(lines, 0);
    EXPECT_NE(lines[0], "HHHHH\t800.000000");
    // Holding all five is still listed, now at 0 per credit.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "HHHHH\t0.000000"), lines.end());

    // Options may come in either order, and a hand read from input ranks the same as one given as
    // arguments.
    const ToolRun fromInput = runWith({"holds", "--pays", "0,50,25,9,6,4,3,2,1", "--game", "333", "-"}, "1s 13s 12s 11s 10s\n");
    ASSERT_EQ(fromInput.code, 0) << fromInput.err;
    const auto inputLines = linesOf(fromInput.out);
    ASSERT_EQ(inputLines.size(), 34u);
    // The input run's first line is the "# " header, so its holds start at index 1.
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), inputLines.begin() + 1));
}

// Pays the game cannot take: one line on standard error, exit 2, no output.
class ToolBadPays : public ::testing::TestWithParam<BadArgs> {};

// A run with bad pays writes exactly one line to standard error and nothing to standard output.
TEST_P(ToolBadPays, OneLineAndExitTwo)
{
    const ToolRun r = runWith(GetParam().args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// The cases are too few pays for 333 and eleven for 338, a fraction, a negative, a pay above
// 100000, an empty or missing value, --pays with --all, --pays given twice, bad pays to holds, and
// --pays on eval, which does not take it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolBadPays,
    ::testing::Values(
        BadArgs{{"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2"}, "return: --pays: Jacks or Better takes 9 pays"},
        BadArgs{{"return", "--game", "338", "--pays", "800,200,25,15,9,5,3,2,2,1,1"}, "not 11"},
        BadArgs{{"return", "--game", "333", "--pays", "800,50,25,9,6.5,4,3,2,1"}, "pay 5 (\"6.5\") is not a whole number"},
        BadArgs{{"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,-1"}, "pay 9 is negative"},
        BadArgs{{"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,100001"}, "must be at most 100000"},
        BadArgs{{"return", "--game", "333", "--pays", ""}, "not a whole number"},
        BadArgs{{"return", "--game", "333", "--pays"}, "--pays needs a value"},
        BadArgs{{"return", "--all", "--pays", "800,50,25,9,6,4,3,2,1"}, "not --all"},
        BadArgs{{"return", "--game", "333", "--pays", "1", "--pays", "2"}, "given more than once"},
        BadArgs{{"holds", "--game", "333", "--pays", "800,50", "1s", "13s", "12s", "11s", "10s"}, "holds: --pays: Jacks or Better takes 9 pays"},
        BadArgs{{"holds", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,x", "-"}, "not a whole number"},
        BadArgs{{"eval", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,1", "1s", "13s", "12s", "11s", "10s"}, "unknown option --pays"}));

// Like ToolBadPays, but without the one-line check on standard error.
class ToolAnalysisErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(ToolAnalysisErrors, ExitTwoWithAMessageAndNoOutput)
{
    const ToolRun r = runWith(GetParam().args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// The cases are return without a game, with both --all and --game, with an unknown game number,
// with stray cards, or with an unknown option; and holds without --game, with a repeated card,
// with four cards, or with a card it cannot parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolAnalysisErrors,
    ::testing::Values(BadArgs{{"return"}, "--game or --all is required"},
                      BadArgs{{"return", "--all", "--game", "333"}, "not both"},
                      BadArgs{{"return", "--game", "999"}, "unknown game"},
                      BadArgs{{"return", "--game", "333", "1s"}, "no cards"},
                      BadArgs{{"return", "--fast"}, "unknown option"},
                      BadArgs{{"holds", "1s", "2s", "3s", "4s", "5s"}, "--game is required"},
                      BadArgs{{"holds", "--game", "333", "1s", "1s", "3s", "4s", "5s"}, "holds:"},
                      BadArgs{{"holds", "--game", "333", "1s", "2s", "3s", "4s"}, "holds:"},
                      BadArgs{{"holds", "--game", "333", "15j", "2s", "3s", "4s", "5s"}, "holds:"}));

} // namespace
