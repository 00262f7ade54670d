// The built vantoro-tool, run as a user would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Result of one run. exitCode stays -1 when the command could not be started or the tool did not
// exit normally, so a test expecting 0, 1 or 2 fails; out is standard output and err is everything
// written to standard error.
struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

// Wraps the text in single quotes so the shell takes it as one literal word, which keeps "Jacks or
// Better" a single argument. Each embedded quote becomes '\'' (close, escaped quote, reopen), so
// it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readFile(const std::string& path)
{
    // Binary mode, so a \r or \r\n written by the tool reaches the test unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ToolRun runTool(const std::vector<std::string>& args, const std::string& input = "")
{
    // Input and standard error both go through files in the test temp folder. Every call reuses
    // the same two names, so runs must not overlap.
    const std::string dir = testing::TempDir();
    const std::string inPath = dir + "/vantoro_cli_in.txt", errPath = dir + "/vantoro_cli_err.txt";
    // The input is always written, even when empty, so the tool reads an empty file rather than
    // the test's own standard input.
    std::ofstream(inPath, std::ios::binary) << input;
    std::string command = shellQuoted(VANTORO_TOOL);
    for (const std::string& a : args)
        command += " " + shellQuoted(a);
    // Standard error is sent to a file because popen reads only standard output; the two streams
    // stay apart for the checks.
    command += " <" + shellQuoted(inPath) + " 2>" + shellQuoted(errPath);
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // On failure out and err stay empty and exitCode stays -1.
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    // Reads to end of file in 4096-byte chunks; appending with n keeps any byte, including NUL.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    // pclose waits for the tool and returns its wait status. A run ended by a signal has no exit
    // code and is mapped to -1.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The error file is read only after pclose, when the tool has finished writing it.
    run.err = readFile(errPath);
    return run;
}

// The tool run by the shell with the redirections given; standard output is
// whatever they make of it, standard error is kept.
ToolRun runRedirected(const std::vector<std::string>& args, const std::string& redirections)
{
    const std::string errPath = testing::TempDir() + "/vantoro_cli_err.txt";
    std::string command = shellQuoted(VANTORO_TOOL);
    for (const std::string& a : args)
        command += " " + shellQuoted(a);
    // The redirections are pasted in unquoted so the shell acts on them; callers quote any path in
    // them themselves, as the tests do with shellQuoted.
    command += " " + redirections + " 2>" + shellQuoted(errPath);
    ToolRun run;
    // system returns the same kind of wait status as pclose, so it is decoded the same way.
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readFile(errPath);
    return run;
}

// Each row must exit 0, print exactly one "name<TAB>payout" line and write nothing to standard
// error. The first three rows show the pay scaling: a royal at bet 1 pays 800, 800 x 5 = 4000, and
// leaving out --bet gives the same 4000 as --bet 5. A game may be given by number or by name, with
// deck indices instead of codes, as --opt=value, or after the first card. A hand that pays nothing
// prints an empty name and 0.
TEST(Cli, EvalNamesAndPricesOneHand)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } const cases[] = {
        {{"eval", "--game", "333", "1s", "13s", "12s", "11s", "10s"}, "Royal Flush\t4000\n"}, // five credits unless told
        {{"eval", "--game", "333", "--bet", "1", "1s", "13s", "12s", "11s", "10s"}, "Royal Flush\t800\n"},
        {{"eval", "--game", "Jacks or Better", "--bet", "5", "44", "10", "9", "8", "7"}, "Royal Flush\t4000\n"},
        {{"eval", "--game=334", "--bet=5", "1s", "1h", "1d", "1c", "13s"}, "Four Aces\t400\n"},
        {{"eval", "--game", "336", "--bet", "5", "1s", "13s", "12s", "11s", "10s"}, "Natural Royal Flush\t4700\n"},
        {{"eval", "--game", "340", "2s", "16h", "2d", "2c", "15j"}, "Five Wild\t10000\n"},
        {{"eval", "--game", "338", "1s", "1h", "5d", "5c", "9c"}, "\t0\n"},
        {{"eval", "1s", "--game", "339", "10s", "10h", "3d", "4c"}, "Tens or Better\t5\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        // args[2] labels the failure; in most rows it is the game.
        EXPECT_EQ(run.exitCode, 0) << c.args[2] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[2];
        EXPECT_EQ(run.err, "");
    }
}

TEST(Cli, BatchAnswersGoodLinesAndReportsBadOnes)
{
    const ToolRun run = runTool({"eval", "--game", "Deuces Wild", "--bet", "2", "-"},
                            "2s 2h 2d 2c 7s\n"
                            "# a comment\n"
                            "\n"
                            "13s 13h 13d 7c 7s\r\n"
                            "13s 13h 13d 7c\n"
                            "1s,13s,12s,11s,10s\n"
                            "1s 1s 12s 11s 10s\n"
                            "9s 3h 5d 4c 7c");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "Four Deuces\t400\nFull House\t6\nNatural Royal Flush\t1600\n\t0\n");
    EXPECT_NE(run.err.find("line 5: expected 5 cards, found 4"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 7: the card 1s is given twice"), std::string::npos) << run.err;
    // Exactly two error lines, so the comment, the blank line and the CRLF line produce none.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;

    // With no bad line the exit code is 0.
    const ToolRun clean = runTool({"eval", "--game", "333", "-"}, "1s 1h 4d 7c 9s\n");
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.out, "Jacks or Better\t5\n");
}

// Every malformed command line must be refused with exit 2, no standard output and exactly one
// error line starting with "vantoro-tool". The rows cover: no command, an unknown command, a
// missing game, a game name in the wrong case, game 341, --game with no value, bets 6, 0 and x, a
// fifth card missing, a card outside the game's deck, a repeated card, an unknown option, count
// with a bet or cards, and pays lists of the wrong length, a fraction, a negative, 100001, or a
// game or command that takes none.
TEST(Cli, BadArgumentsGiveOneLineAndExitTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"deal"},
        {"eval", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "jacks or better", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "341", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game"},
        {"eval", "--game", "333", "--bet", "6", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "333", "--bet", "0", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "333", "--bet", "x", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "333", "1s", "13s", "12s", "11s"},
        {"eval", "--game", "333", "1s", "13s", "12s", "11s", "15j"},
        {"eval", "--game", "333", "1s", "13s", "12s", "11s", "1s"},
        {"eval", "--game", "333", "--fast", "1s", "13s", "12s", "11s", "10s"},
        {"count"},
        {"count", "--game", "333", "--bet", "5"},
        {"count", "--game", "333", "1s"},
        // Pays the game cannot take, refused before any work.
        {"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2"},
        {"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,1.5"},
        {"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,-1"},
        {"return", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,100001"},
        {"holds", "--game", "338", "--pays", "800,200,25,15,9,5,3,2,2", "1s", "13s", "12s", "11s", "10s"},
        {"count", "--game", "333", "--pays", "800,50,25,9,6,4,3,2,1"},
    };
    for (const auto& args : cases) {
        std::string shown;
        // Only builds a readable label for failure messages.
        for (const auto& a : args)
            shown += a + " ";
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << "-> " << run.err;
        // rfind from position 0 matches only at the start, so this checks a prefix.
        EXPECT_EQ(run.err.rfind("vantoro-tool", 0), 0u) << shown << "-> " << run.err;
    }
}

TEST(Cli, HelpListsTheCommands)
{
    // Help is shown for the bare flag and after a command, in both the long and the short form. It
    // goes to standard output and exits 0.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"eval", "--help"}, {"count", "-h"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("Usage: vantoro-tool"), std::string::npos);
        EXPECT_NE(run.out.find("count --game GAME"), std::string::npos);
    }
}

// Counts all 2598960 five-card hands of the 52-card deck (52 choose 5), one line per category. The
// nine winning counts plus 2062860 under "No win" add up to the Total line exactly.
TEST(Cli, CountsEveryHandOfAGame)
{
    const ToolRun run = runTool({"count", "--game", "Jacks or Better"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Royal Flush\t4\n"
                       "Straight Flush\t36\n"
                       "Four of a Kind\t624\n"
                       "Full House\t3744\n"
                       "Flush\t5108\n"
                       "Straight\t10200\n"
                       "Three of a Kind\t54912\n"
                       "Two Pair\t123552\n"
                       "Jacks or Better\t337920\n"
                       "No win\t2062860\n"
                       "Total\t2598960\n");
}

TEST(Cli, OutputThatCannotBeWrittenFailsWithOneLine)
{
    // /dev/full makes every write fail with "No space left on device"; where it is missing the
    // test cannot run.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Hands for the commands that read "-", so they get as far as writing output.
    const std::string hands = testing::TempDir() + "/vantoro_cli_hands.txt";
    std::ofstream(hands) << "1s 1h 4d 7c 9s\n2s 2h 2d 2c 7s\n";
    const std::vector<std::vector<std::string>> cases = {
        {"return", "--all"},
        {"holds", "--game", "333", "1s", "13s", "12s", "11s", "10s"},
        {"holds", "--game", "333", "-"},
        {"eval", "--game", "333", "-"},
        {"count", "--game", "333"},
        {"--help"},
    };
    for (const auto& args : cases) {
        // Every command, help included, must notice the failed write and exit 1, not the 2 used
        // for bad arguments, with the system's error text.
        const ToolRun run = runRedirected(args, "<" + shellQuoted(hands) + " >/dev/full");
        EXPECT_EQ(run.exitCode, 1) << args[0] << ": " << run.err;
        EXPECT_EQ(run.err, "vantoro-tool: cannot write standard output: No space left on device\n") << args[0];
    }
}

TEST(Cli, UnreadableStandardInputFailsWithOneLine)
{
    // Redirecting from a folder lets the shell start the tool, but reading that input fails with
    // "Is a directory".
    const std::string folder = shellQuoted(testing::TempDir());
    for (const char* command : {"eval", "holds"}) {
        const ToolRun run = runRedirected({command, "--game", "333", "-"}, "<" + folder + " >/dev/null");
        EXPECT_EQ(run.exitCode, 1) << command;
        // The message names the command after "vantoro-tool".
        EXPECT_EQ(run.err, std::string("vantoro-tool ") + command + ": cannot read standard input: Is a directory\n");
    }
    // A command that reads no hands from standard input does not care what it is.
    const ToolRun cards = runRedirected({"eval", "--game", "333", "1s", "13s", "12s", "11s", "10s"}, "<" + folder + " >/dev/null");
    EXPECT_EQ(cards.exitCode, 0) << cards.err;
}

} // namespace
