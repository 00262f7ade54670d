/*
 * Sends the tool's command line to one of five subcommands through a fixed table that also holds
 * each one's usage text, so the help printed and the names accepted come from the same entries.
 * runTool calls runCommand, then flushes standard output and turns a failed write into status 1
 * with the reason errno gives. runCommand answers help itself and turns any std::exception
 * escaping a command into one line on standard error with status 1. startHandCommand and
 * usageError give the commands that take a game and a hand a common start and a common way to
 * complain.
 */
#include "commands.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <ostream>

#include "options.h"

namespace {
// The order here is the order printUsage lists the commands and the order runCommand tries the
// names; the names differ, so at most one entry matches.
constexpr std::array<Command, 5> kCommands{{
    {"eval",
     "  eval  --game GAME [--bet N] CARD CARD CARD CARD CARD\n"
     "        Names the hand under the game and prints \"category<TAB>pay\";\n"
     "        the category is empty when the hand wins nothing.\n"
     "  eval  --game GAME [--bet N] -\n"
     "        Reads one hand per line (five cards separated by blanks or\n"
     "        commas) from standard input and answers each line the same\n"
     "        way. Blank lines and lines starting with # are skipped. A bad\n"
     "        line (or one longer than 4096 characters) is reported on\n"
     "        standard error with its line number; the other lines are still\n"
     "        answered, and the exit status is 2.\n",
     runEval},
    {"count",
     "  count --game GAME\n"
     "        Names every five-card hand of the game's deck and prints\n"
     "        \"category<TAB>count\" for each row of the game's pay table,\n"
     "        best first, then \"No win<TAB>count\" and \"Total<TAB>count\".\n",
     runCount},
    {"holds",
     "  holds --game GAME [--pays PAYS] CARD CARD CARD CARD CARD\n"
     "        The 32 ways to hold the dealt hand, best first, one line each:\n"
     "        \"MASK<TAB>EV\", MASK one character per card as given (H held,\n"
     "        - drawn), EV the exact expected pay per credit (6 decimals),\n"
     "        every hand drawing from the cards it has not seen. Equal EVs:\n"
     "        more cards held first, then H earlier in the mask first.\n"
     "  holds --game GAME [--pays PAYS] -\n"
     "        Reads one hand per line from standard input, as eval does, and\n"
     "        prints for each \"# \" and the cards as given, the 32 lines and\n"
     "        a blank line.\n",
     runHolds},
    {"return",
     "  return (--game GAME [--pays PAYS] | --all) [--detail]\n"
     "        The return of the game's pay table under perfect play (every\n"
     "        deal held the best way), exact, as \"ID<TAB>NAME<TAB>RETURN\"\n"
     "        with 4 decimals (99.5439%); --all prints the eight games in id\n"
     "        order. --detail adds, below each game, the probability of each\n"
     "        pay row and of no win after the draw, \"<TAB>variance<TAB>V\"\n"
     "        (one hand's pay per coin, 4 decimals), \"<TAB>play sd<TAB>S\"\n"
     "        (the spread of a whole play's win, credits, 2 decimals) and the\n"
     "        time taken.\n",
     runReturn},
    {"history",
     "  history [--config DIR]\n"
     "        The last ten plays the game kept for recall, oldest first, one\n"
     "        block each: \"play<TAB>GAME_ID<TAB>DEALT<TAB>HOLD<TAB>WIN<TAB>\n"
     "        BALANCE_AFTER\" (DEALT the five cards dealt, HOLD H held or -\n"
     "        drawn), then \"HAND<TAB>CARDS<TAB>CATEGORY<TAB>PAY\" for the large\n"
     "        hand (\"large\") and the small hands 0 to 48, then a blank line.\n"
     "        DIR is the game's settings folder (default: where the game keeps\n"
     "        settings.ini). A missing or damaged file is said on standard\n"
     "        error, after the plays that could be read, with exit status 1.\n",
     runHistory},
}};
} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Command> commands() { return kCommands; }

void printUsage(std::ostream& out)
{
    out << "Usage: vantoro-tool COMMAND [OPTIONS]\n"
           "\n"
           "Commands:\n";
    // Each usage entry ends with its own newline, so the entries are written back to back with
    // nothing between them.
    for (const Command& c : kCommands)
        out << c.usage;
    out << "\n"
           "GAME  a game id or its exact name:\n"
           "        333 \"Jacks or Better\"     337 \"Double Joker Poker\"\n"
           "        334 \"Bonus Poker\"         338 \"Deuces Wild\"\n"
           "        335 \"Double Bonus Poker\"  339 \"Tens or Better\"\n"
           "        336 \"Joker Poker\"         340 \"Deuces and Joker\"\n"
           "CARD  a deck index (0..51; 0..52 with one joker, 0..53 with two) or a\n"
           "      text code: the value 1..13 (1 ace, 11 jack, 12 queen, 13 king)\n"
           "      and the suit s, h, d or c, as in 1s 10h 13c; the jokers are 15j\n"
           "      and 16j; in the deuces games a deuce is 2s or 16s.\n"
           "N     the bet on the hand, 1..5 (default 5): the pay is N times the\n"
           "      pay table's amount.\n"
           "PAYS  another pay table of the game: its pays per coin, whole numbers\n"
           "      0..100000 separated by commas, one for each row of the game's\n"
           "      table in its order (count --game GAME lists the rows), as in\n"
           "      --pays 800,50,25,8,5,4,3,2,1 for Jacks or Better 8/5. A hand's\n"
           "      category stays the game's; only what it pays changes.\n"
           "Options go before, between or after the cards, each at most once,\n"
           "as --name VALUE or --name=VALUE; -- ends the options.\n"
           "\n"
           "Exit status: 0 on success, 2 for bad arguments or a bad hand line,\n"
           "1 for any other failure (such as output that could not be written\n"
           "or input that could not be read).\n"
           "Help: vantoro-tool --help, or vantoro-tool COMMAND --help.\n";
}

namespace {

// Returns the command's own status, kExitUsage when no command or an unknown one is given, or
// kExitFailure when the command throws.
int runCommand(std::span<const std::string_view> args, CommandIo& io)
{
    if (args.empty()) {
        io.err << "vantoro-tool: no command given (try vantoro-tool --help)\n";
        return kExitUsage;
    }
    const std::string_view name = args.front();
    // Help is recognised here only as the first word; after a command name, --help reaches that
    // command's own option parser instead.
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(io.out);
        return kExitOk;
    }
    for (const Command& c : kCommands) {
        if (c.name != name)
            continue;
        try {
            // subspan(1) drops the command's name, so {"eval", "--game", "333"} reaches runEval as
            // {"--game", "333"}.
            return c.run(args.subspan(1), io);
        } catch (const std::exception& e) {
            // Only exceptions derived from std::exception are caught; the message names the
            // command as it was typed.
            io.err << "vantoro-tool " << name << ": " << e.what() << "\n";
            return kExitFailure;
        }
    }
    // The name is cut to 40 characters so that an overlong argument cannot flood standard error.
    io.err << "vantoro-tool: unknown command \"" << name.substr(0, 40) << "\" (try vantoro-tool --help)\n";
    return kExitUsage;
}

} // namespace

int runTool(std::span<const std::string_view> args, CommandIo& io)
{
    const int code = runCommand(args, io);
    // Answers that never arrived are a failure, whatever the command made of
    // its input. The stream keeps the first failure; errno still tells why.
    io.out.flush();
    // errno is taken straight after the flush, before the writes to io.err below can set it again.
    const int error = errno;
    // A stream still good means every write and the flush succeeded, so the command's own status
    // stands, kExitUsage included.
    if (io.out)
        return code;
    io.err << "vantoro-tool: cannot write standard output";
    // When errno is zero the message goes out without a reason.
    if (error != 0)
        io.err << ": " << std::strerror(error);
    io.err << '\n';
    return kExitFailure;
}

int usageError(std::string_view command, std::string_view message, CommandIo& io)
{
    io.err << "vantoro-tool " << command << ": " << message << '\n';
    return kExitUsage;
}

// The caller returns a filled optional as its exit status; nothing comes back only when the
// options parsed, help was not asked for and a game was named.
std::optional<int> startHandCommand(std::string_view command, std::span<const std::string_view> args,
                                    OptionRules rules, ToolOptions& options, CommandIo& io)
{
    // Parse errors come first: parseOptions stops at the first bad word, so "--bogus --help" ends
    // in a usage error even though help was set.
    const std::string problem = parseOptions(args, rules, options);
    if (!problem.empty())
        return usageError(command, problem, io);
    // Help beats a missing --game, so "eval --help" prints the usage with status 0.
    if (options.help) {
        printUsage(io.out);
        return kExitOk;
    }
    if (!options.game)
        return usageError(command, "--game is required (an id 333..340 or an exact name such as \"Jacks or Better\")", io);
    return std::nullopt;
}
