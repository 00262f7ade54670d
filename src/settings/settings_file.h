#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

// The settings file on disk: read whole, replaced whole, never half-written.
namespace settings_file {

// Ours never comes near this (a few hundred bytes); anything bigger is not a
// settings file, and the store writes nothing it would refuse to read.
inline constexpr size_t kMaxFileSize = size_t{16} << 20;

struct Contents {
    enum Status { Ok, Missing, Unreadable } status = Missing;
    std::string text;
    std::string reason; // Unreadable: a sentence naming the file and why, for the player
};

// Never waits (a named pipe in the file's place is refused, not opened for good).
Contents read(const std::filesystem::path& file);

// Where a write must go: the file itself, or, when it is a symbolic link, the
// file the links lead to (a link that leads round in a circle is replaced itself).
std::filesystem::path writeTarget(const std::filesystem::path& file);

// Writes text to a temporary file beside target, flushes it, renames it over
// target and flushes the folder; an existing file keeps its permissions, a
// new one is readable by its owner only. Returns the empty text on success,
// else why not (target is then as it was).
std::string replace(const std::filesystem::path& target, const std::string& text);

// The temporary files replace() leaves behind when it is killed before its
// rename: ".NAME.XXXXXX" beside the file NAME.
bool isTemporaryName(const std::string& name, const std::string& fileName);

// Removes the leftover temporaries of file in its folder that are ours and
// older than minAgeSeconds (younger ones may belong to a write in progress).
// Returns how many it removed.
int removeStaleTemporaries(const std::filesystem::path& file, long minAgeSeconds);

} // namespace settings_file
