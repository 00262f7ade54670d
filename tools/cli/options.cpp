/*
 * Turns the words after a subcommand's name into ToolOptions: parseOptions walks them once,
 * putting each word that is no option into words and each known flag through splitFlag and then
 * parseGame or parseBet. It stops at the first bad argument and returns its message, so an empty
 * string means the whole list was read. OptionRules says whether the calling command knows --bet
 * and --pays.
 */
#include "options.h"

#include <charconv>

std::optional<int16_t> parseBet(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes an optional minus but no plus or blanks; the checks after it refuse "5x",
    // "0", "-1" and "+3" alike.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > 5)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

std::string unknownGameMessage(std::string_view text)
{
    // At most 40 characters are shown, each control or non-ASCII byte replaced by '?', so
    // "Jacks\tor" shows as "Jacks?or".
    std::string shown(text.substr(0, 40));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            c = '?';
    return "unknown game \"" + shown + "\": give an id 333..340 or an exact name such as \"Jacks or Better\"";
}

namespace {
// Splits "--name=value" into name and value; a bare "--name" gets no value.
struct Flag {
    std::string_view name;
    std::optional<std::string_view> value;
};

Flag splitFlag(std::string_view arg)
{
    // The split is at the first '=', so "--pays=a=b" gives the value "a=b" and "--game=" gives an
    // empty value rather than none.
    const size_t eq = arg.find('=');
    if (eq == std::string_view::npos)
        return {arg, std::nullopt};
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}
} // namespace

std::string parseOptions(std::span<const std::string_view> args, OptionRules rules, ToolOptions& out)
{
    bool operandsOnly = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is the batch-input word, not an option; after "--" every word, even "--game",
        // is a word.
        if (operandsOnly || arg == "-" || !arg.starts_with("-")) {
            out.words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            out.help = true;
            continue;
        }
        Flag flag = splitFlag(arg);
        const bool known = flag.name == "--game" || (rules.allowBet && flag.name == "--bet") ||
                           (rules.allowPays && flag.name == "--pays");
        if (!known)
            return "unknown option " + std::string(flag.name.substr(0, 40));
        // Which of two values was meant is anyone's guess; keeping either
        // could answer a question that was not asked.
        if ((flag.name == "--game" && out.game) || (flag.name == "--bet" && out.bet) ||
            (flag.name == "--pays" && out.pays))
            return std::string(flag.name) + " is given more than once";
        // Without '=', the next argument is the value whatever it looks like, so "--game --bet"
        // reads "--bet" as the game.
        if (!flag.value) {
            if (i + 1 == args.size())
                return std::string(flag.name) + " needs a value";
            // The increment consumes the value, so the loop does not read it again as an argument.
            flag.value = args[++i];
        }
        if (flag.name == "--pays") {
            out.pays = *flag.value;
        } else if (flag.name == "--game") {
            out.game = parseGame(*flag.value);
            if (!out.game)
                return unknownGameMessage(*flag.value);
        } else {
            out.bet = parseBet(*flag.value);
            if (!out.bet)
                return "--bet must be a whole number from 1 to 5";
        }
    }
    return {};
}
