// vantoro-tool eval: names hands given on the command line or on standard input.
#include <ostream>
#include <string>

#include "cards/hand_text.h"
#include "cashier/cashier.h"
#include "commands.h"
#include "eval/hand_evaluator.h"
#include "input_lines.h"
#include "options.h"
#include "table/table_play.h" // kBetPerHand: the table bets five credits on every hand

namespace {
// The selected game with its evaluator and cashier, as the table has them.
struct Judge {
    GameState state;
    cHandEvaluator evaluator{state};
    cCashier cashier{state};
    int16_t bet;

    Judge(const GameInfo& game, int16_t betPerHand) : bet(betPerHand)
    {
        state.selectGame(game.id);
        evaluator.HE_Initialize();
    }

    void answer(std::array<int16_t, 5> cards, std::ostream& out) const
    {
        const std::string_view category = evaluator.evaluateHand(cards.data());
        out << category << '\t' << cashier.payout(category, bet) << '\n';
    }
};

int answerLines(const Judge& judge, CommandIo& io)
{
    return answerInputLines("eval", io, [&](std::string_view line) {
        const ParsedHand hand = parseHandLine(judge.state, line);
        if (hand.ok())
            judge.answer(hand.cards, io.out);
        return hand.error;
    });
}
} // namespace

int runEval(std::span<const std::string_view> args, CommandIo& io)
{
    ToolOptions options;
    if (const auto status = startHandCommand("eval", args, OptionRules{.allowBet = true}, options, io))
        return *status;
    const Judge judge(*options.game, options.bet.value_or(kBetPerHand));
    if (options.words.size() == 1 && options.words.front() == "-")
        return answerLines(judge, io);
    const ParsedHand hand = parseHandWords(judge.state, options.words);
    if (!hand.ok())
        return usageError("eval", hand.error + " (or give - to read hands from standard input)", io);
    judge.answer(hand.cards, io.out);
    return kExitOk;
}
