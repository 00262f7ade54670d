#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of the settings file: sections named "[application/section]", then
// "key=value" lines. Names and values are percent-encoded wherever a byte could
// be mistaken for the format's own ('%', '=', '[', ']', '/', '\', ';', '#',
// control bytes, blanks at either end), so any text round-trips exactly,
// including keys that end in a backslash.
namespace ini {

struct Entry {
    std::string key;
    std::string value;
};

struct Section {
    std::string app;
    std::string section;
    std::vector<Entry> entries;
};

using Document = std::vector<Section>;

std::string encode(std::string_view raw);
// nullopt when a '%' is not followed by two hex digits.
std::optional<std::string> decode(std::string_view encoded);

// Never fails: lines it cannot make sense of are skipped, and so are the
// entries under a section header it cannot read. A later entry replaces an
// earlier one with the same address.
Document parse(std::string_view text);
std::string serialize(const Document& doc);

const std::string* find(const Document& doc, std::string_view app, std::string_view section,
                        std::string_view key);
void set(Document& doc, std::string_view app, std::string_view section, std::string_view key,
         std::string_view value);

} // namespace ini
