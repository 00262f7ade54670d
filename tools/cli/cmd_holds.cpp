// vantoro-tool holds: the 32 ways to play a dealt hand, best first.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/exact_ratio.h"
#include "analysis/hold_analysis.h"
#include "analysis/priced_sums.h"
#include "cashier/pay_variants.h"
#include "cards/hand_text.h"
#include "commands.h"
#include "input_lines.h"
#include "options.h"

namespace {

// The holds at the pays asked for: the written table's, or those of --pays.
struct Pricing {
    const analysis::GameTables& tables;
    const analysis::PricedSums* priced = nullptr; // nullptr: the written table
};

void printHolds(const Pricing& pricing, const std::array<int16_t, 5>& cards, std::ostream& out)
{
    // With --pays, holds are ranked by the sums priced at the given pays; otherwise by the game's
    // own tables.
    const analysis::HoldRanking ranking = pricing.priced ? analysis::rankHolds(*pricing.priced, cards)
                                                         : analysis::rankHolds(pricing.tables, cards);
    // Each line gives the hold's mask text and the exact ratio of paySum to draws, printed to six
    // decimals.
    for (const analysis::HoldValue& v : ranking)
        out << v.maskText() << '\t' << analysis::ExactRatio(static_cast<analysis::ExactRatio::Integer>(v.paySum),
                                                            static_cast<analysis::ExactRatio::Integer>(v.draws))
                                           .decimalText(6)
            << '\n';
}

int answerLines(const GameState& state, const Pricing& tables, CommandIo& io)
{
    return answerInputLines("holds", io, [&](std::string_view line) {
        const ParsedHand hand = parseHandLine(state, line);
        if (hand.ok()) {
            // Each answered hand is echoed as a "#" line and followed by a blank line, so answers
            // to several input lines stay apart.
            io.out << "# " << line << '\n';
            printHolds(tables, hand.cards, io.out);
            io.out << '\n';
        }
        return hand.error;
    });
}

} // namespace

int runHolds(std::span<const std::string_view> args, CommandIo& io)
{
    ToolOptions options;
    if (const auto status = startHandCommand("holds", args, OptionRules{.allowPays = true}, options, io))
        return *status;
    GameState state;
    state.selectGame(options.game->id);
    std::vector<int32_t> pays;
    if (options.pays) {
        // Pays are checked against the selected game before any hand is parsed, so a bad --pays is
        // reported first.
        ParsedPays parsed = parsePays(state.currentGame, *options.pays);
        if (!parsed.problem.empty())
            return usageError("holds", "--pays: " + parsed.problem, io);
        pays = std::move(parsed.pays);
    }
    // A lone "-" reads hands from standard input, one per line; any other words are parsed as a
    // single hand.
    const bool fromInput = options.words.size() == 1 && options.words.front() == "-";
    std::optional<ParsedHand> hand;
    if (!fromInput) {
        hand = parseHandWords(state, options.words);
        if (!hand->ok())
            return usageError("holds", hand->error + " (or give - to read hands from standard input)", io);
    }
    const analysis::GameTables& tables = analysis::gameTables(state.currentGame);
    std::optional<analysis::PricedSums> priced;
    // priced is built only when --pays was given, and it lives to the end of the function, as
    // Pricing's pointer to it requires.
    if (options.pays)
        priced.emplace(tables.sums, pays);
    const Pricing pricing{tables, priced ? &*priced : nullptr};
    // Both paths share the same Pricing, so hands from input and from the command line are ranked
    // alike.
    if (fromInput)
        return answerLines(state, pricing, io);
    printHolds(pricing, hand->cards, io.out);
    return kExitOk;
}
