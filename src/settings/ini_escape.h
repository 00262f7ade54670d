#pragma once
#include <optional>
#include <string>
#include <string_view>

// Percent-encoding of the settings file's names and values: every byte that
// could be mistaken for the format's own ('%', '=', '[', ']', '/', '\', ';',
// '#', control bytes, blanks at either end) becomes "%XX", so any text
// round-trips exactly, including keys that end in a backslash.
namespace ini {

std::string encode(std::string_view raw);
// nullopt when a '%' is not followed by two hex digits.
std::optional<std::string> decode(std::string_view encoded);
// The same into a buffer the caller reuses; false (out unspecified) when a
// '%' is not followed by two hex digits.
bool decodeInto(std::string_view encoded, std::string& out);

} // namespace ini
