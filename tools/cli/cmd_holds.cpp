// vantoro-tool holds: the 32 ways to play a dealt hand, best first.
#include <ostream>
#include <string>

#include "analysis/exact_ratio.h"
#include "analysis/hold_analysis.h"
#include "cards/hand_text.h"
#include "commands.h"
#include "input_lines.h"
#include "options.h"

namespace {

void printHolds(const analysis::GameTables& tables, const std::array<int16_t, 5>& cards, std::ostream& out)
{
    for (const analysis::HoldValue& v : analysis::rankHolds(tables, cards))
        out << v.maskText() << '\t' << analysis::ExactRatio(static_cast<analysis::ExactRatio::Integer>(v.paySum),
                                                            static_cast<analysis::ExactRatio::Integer>(v.draws))
                                           .decimalText(6)
            << '\n';
}

int answerLines(const GameState& state, const analysis::GameTables& tables, CommandIo& io)
{
    return answerInputLines("holds", io, [&](std::string_view line) {
        const ParsedHand hand = parseHandLine(state, line);
        if (hand.ok()) {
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
    if (const auto status = startHandCommand("holds", args, OptionRules{}, options, io))
        return *status;
    GameState state;
    state.selectGame(options.game->id);
    if (options.words.size() == 1 && options.words.front() == "-")
        return answerLines(state, analysis::gameTables(state.currentGame), io);
    const ParsedHand hand = parseHandWords(state, options.words);
    if (!hand.ok())
        return usageError("holds", hand.error + " (or give - to read hands from standard input)", io);
    printHolds(analysis::gameTables(state.currentGame), hand.cards, io.out);
    return kExitOk;
}
