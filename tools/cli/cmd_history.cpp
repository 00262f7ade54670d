// vantoro-tool history: the plays the game keeps for recall, oldest first.
#include <filesystem>
#include <ostream>
#include <string>

#include "cards/game_state.h"
#include "cards/hand_text.h"
#include "commands.h"
#include "recall/recall_store.h"
#include "settings/additions_store.h"
#include "settings/ini_settings_store.h"

namespace fs = std::filesystem;

namespace {

// One tab-separated line per hand: its label, the cards as text for this game, the category and
// the pay.
void printHand(std::ostream& out, std::string_view name, const GameState& state, const RecallHand& hand)
{
    out << name << '\t' << handText(state, hand.cards.data()) << '\t' << categoryText(hand.category) << '\t'
        << hand.pay << '\n';
}

void printPlay(std::ostream& out, const RecallPlay& play)
{
    // Each play names its own game, so its card text is built from a state selected for that game.
    GameState state;
    state.selectGame(play.gameId);
    // A play prints a summary line, then the large hand, then each of kSmallHands small hands
    // labelled from 0, then a blank line.
    out << "play\t" << play.gameId << '\t' << handText(state, play.dealt.data()) << '\t' << holdText(play.held)
        << '\t' << play.win << '\t' << play.balanceAfter << '\n';
    printHand(out, "large", state, play.large);
    for (int h = 0; h < kSmallHands; ++h)
        printHand(out, std::to_string(h), state, play.small[size_t(h)]);
    out << '\n';
}

// "--config DIR" or "--config=DIR", once; "--help".
std::string parseHistoryArgs(std::span<const std::string_view> args, std::optional<std::string>& dir, bool& help)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Help is noted and parsing goes on, so a bad word after --help is still reported.
        if (arg == "-h" || arg == "--help") {
            help = true;
            continue;
        }
        std::optional<std::string_view> value;
        if (arg == "--config") {
            if (i + 1 == args.size())
                return "--config needs a value";
            value = args[++i];
        } else if (arg.starts_with("--config=")) {
            // substr(9) drops the nine characters of "--config=".
            value = arg.substr(9);
        } else if (arg.starts_with("-")) {
            // Only the first 40 characters of an unknown option are echoed back.
            return "unknown option " + std::string(arg.substr(0, 40));
        } else {
            return "history takes no cards or other words";
        }
        // Both spellings share this check, so any second --config is refused.
        if (dir)
            return "--config is given more than once";
        if (value->empty())
            return "--config needs a folder";
        dir = std::string(*value);
    }
    return {};
}

} // namespace

int runHistory(std::span<const std::string_view> args, CommandIo& io)
{
    std::optional<std::string> dir;
    bool help = false;
    if (const std::string problem = parseHistoryArgs(args, dir, help); !problem.empty())
        return usageError("history", problem, io);
    if (help) {
        printUsage(io.out);
        return kExitOk;
    }
    // Without --config the default additions path is read; with it, additions.ini inside the given
    // folder.
    const fs::path file = dir ? fs::path(*dir) / "additions.ini" : defaultAdditionsPath();
    std::error_code ec;
    // With an error code, exists() does not throw. A failed check is reported with its message and
    // a missing file with a plain one; both exit with kExitFailure.
    if (!fs::exists(file, ec)) {
        io.err << "vantoro-tool history: no plays are kept in \"" << file.string() << "\": "
               << (ec ? ec.message() : std::string("the file does not exist")) << '\n';
        return kExitFailure;
    }
    // Reading only: the store writes nothing unless asked to.
    IniSettingsStore store(file);
    const StoredRecall recall = readRecall(store);
    for (const RecallPlay& play : recall.plays)
        printPlay(io.out, play);
    // Any problem makes the exit a failure even though every readable play has been printed.
    if (recall.problems.empty())
        return kExitOk;
    // The good plays are printed; what could not be read is said in one line.
    io.err << "vantoro-tool history: \"" << file.string() << "\" cannot be read whole: ";
    for (size_t i = 0; i < recall.problems.size(); ++i)
        io.err << (i ? "; " : "") << recall.problems[i];
    io.err << '\n';
    return kExitFailure;
}
