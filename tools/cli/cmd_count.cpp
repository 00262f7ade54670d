// vantoro-tool count: every five-card hand of a game's deck, counted by category.
#include <ostream>

#include "cashier/cashier.h"
#include "commands.h"
#include "eval/category_count.h"
#include "options.h"

int runCount(std::span<const std::string_view> args, CommandIo& io)
{
    ToolOptions options;
    std::string problem = parseOptions(args, OptionRules{}, options);
    if (problem.empty() && !options.help && !options.words.empty())
        problem = "count takes no cards";
    if (problem.empty() && !options.help && !options.game)
        problem = "--game is required (an id 333..340 or an exact name such as \"Jacks or Better\")";
    if (!problem.empty()) {
        io.err << "vantoro-tool count: " << problem << '\n';
        return kExitUsage;
    }
    if (options.help) {
        printUsage(io.out);
        return kExitOk;
    }

    GameState state;
    state.selectGame(options.game->id);
    CategoryCounts counts = countAllHands(state);

    uint64_t total = 0;
    for (uint64_t n : counts)
        total += n;
    for (const PayRow& row : payTable(state.currentGame)) {
        io.out << categoryText(row.category) << '\t' << counts[static_cast<size_t>(row.category)] << '\n';
        counts[static_cast<size_t>(row.category)] = 0;
    }
    // A category the pay table does not list would pay nothing; show it
    // rather than lose it from the sum.
    for (int c = 1; c < kCategoryCount; ++c)
        if (counts[c] != 0)
            io.out << categoryText(static_cast<Category>(c)) << " (not paid)\t" << counts[c] << '\n';
    io.out << "No win\t" << counts[static_cast<size_t>(Category::None)] << '\n';
    io.out << "Total\t" << total << '\n';
    return kExitOk;
}
