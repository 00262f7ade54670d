// vantoro-tool return: each game's return under perfect play, exactly.
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/game_return.h"
#include "cashier/pay_variants.h"
#include "commands.h"
#include "options.h"

namespace {

// pays: one per row of the game's table, already checked; the written table
// when empty.
void printReturn(const GameInfo& game, const std::vector<int32_t>& pays, bool detail, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    // Tables of their own, not the shared cache: --all would otherwise keep
    // all eight games' tables at once.
    const analysis::GameTables tables(game.id, 2);
    const analysis::GameReturn result = pays.empty() ? analysis::computeReturn(tables, 2)
                                                     : analysis::computeReturn(tables, pays, 2, true);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    out << game.id << '\t' << game.name << '\t' << result.value.percentText(4) << '\n';
    if (!detail)
        return;
    for (const analysis::GameReturn::Row& row : result.rows)
        out << '\t' << (row.category == Category::None ? std::string_view("No win") : categoryText(row.category))
            << '\t' << row.probability.decimalText(10) << '\n';
    // One hand's variance per coin, as pay tables are published with; the
    // play's spread in credits, fifty hands at five credits.
    char figures[64];
    std::snprintf(figures, sizeof figures, "\tvariance\t%.4f\n\tplay sd\t%.2f\n", result.variance, result.playSd);
    out << figures;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f s", took.count());
    out << "\tTime\t" << seconds << '\n';
}

} // namespace

int runReturn(std::span<const std::string_view> args, CommandIo& io)
{
    // --all and --detail belong to this command alone; the shared options
    // read the rest, and "--" with everything after it.
    bool all = false, detail = false;
    std::string_view repeated;
    std::vector<std::string_view> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            rest.insert(rest.end(), args.begin() + std::ptrdiff_t(i), args.end());
            break;
        }
        bool* flag = arg == "--all" ? &all : arg == "--detail" ? &detail : nullptr;
        if (!flag) {
            rest.push_back(arg);
            continue;
        }
        if (*flag && repeated.empty())
            repeated = arg;
        *flag = true;
    }
    ToolOptions options;
    std::string problem = repeated.empty() ? parseOptions(rest, OptionRules{.allowPays = true}, options)
                                           : std::string(repeated) + " is given more than once";
    if (problem.empty() && !options.help) {
        if (!options.words.empty())
            problem = "return takes no cards";
        else if (all && options.game)
            problem = "give --game or --all, not both";
        else if (!all && !options.game)
            problem = "--game or --all is required (a game id 333..340 or an exact name such as \"Jacks or Better\")";
        else if (all && options.pays)
            problem = "--pays belongs to one game: give it with --game, not --all";
    }
    std::vector<int32_t> pays;
    if (problem.empty() && !options.help && options.pays) {
        ParsedPays parsed = parsePays(options.game->id, *options.pays);
        problem = "--pays: " + parsed.problem;
        if (parsed.problem.empty()) {
            problem.clear();
            pays = std::move(parsed.pays);
        }
    }
    if (!problem.empty()) {
        io.err << "vantoro-tool return: " << problem << '\n';
        return kExitUsage;
    }
    if (options.help) {
        printUsage(io.out);
        return kExitOk;
    }
    if (options.game) {
        printReturn(*options.game, pays, detail, io.out);
        return kExitOk;
    }
    for (const GameInfo& game : allGames()) {
        printReturn(game, {}, detail, io.out);
        // Each game takes a while: show it now, and compute no more for an
        // output that cannot take it.
        if (!io.out.flush())
            break;
    }
    return kExitOk;
}
