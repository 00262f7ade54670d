#pragma once
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

// The tool's exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // something went wrong inside the tool
inline constexpr int kExitUsage = 2;   // bad arguments or a bad input line

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// One subcommand: its name on the command line, the lines it adds to the
// usage text, and the function that runs it on the arguments after its name.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(std::span<const std::string_view> args, CommandIo& io);
};

// The subcommands, in the order the usage text lists them.
std::span<const Command> commands();

// The whole tool: args are the words after the program's name.
int runTool(std::span<const std::string_view> args, CommandIo& io);

void printUsage(std::ostream& out);

struct ToolOptions;
struct OptionRules;
// The start that the commands taking a game and a hand share: reads the
// options, answers --help, and insists on --game. Returns the exit status to
// end with, or nothing when the command goes on with `options` filled.
std::optional<int> startHandCommand(std::string_view command, std::span<const std::string_view> args,
                                    OptionRules rules, ToolOptions& options, CommandIo& io);
// A command's one-line complaint on standard error; returns kExitUsage.
int usageError(std::string_view command, std::string_view message, CommandIo& io);

// Subcommands, one file each.
int runEval(std::span<const std::string_view> args, CommandIo& io);
int runCount(std::span<const std::string_view> args, CommandIo& io);
int runHolds(std::span<const std::string_view> args, CommandIo& io);
int runReturn(std::span<const std::string_view> args, CommandIo& io);
int runHistory(std::span<const std::string_view> args, CommandIo& io);
