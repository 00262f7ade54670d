#pragma once
#include <functional>
#include <string>
#include <string_view>

struct CommandIo;

// No hand line is anywhere near this long; a longer one is refused as a bad
// line without ever being held in memory, so any input runs in fixed memory.
inline constexpr size_t kMaxLineBytes = 4096;

// Reads standard input one hand line at a time for the batch form of a
// command ("-" instead of the cards). Blank lines and lines starting with #
// are skipped. For every other line `answer` gets the line without its outer
// blanks and returns an empty string, or what is wrong with the line, which
// is reported with the line's number. Stops early once standard output fails.
//
// Returns kExitOk, kExitUsage when a line was bad, or kExitFailure (with one
// line on standard error) when standard input could not be read.
int answerInputLines(std::string_view command, CommandIo& io,
                     const std::function<std::string(std::string_view line)>& answer);
