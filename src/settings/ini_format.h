#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_escape.h"

// The text of the settings file: sections named "[application/section]", then
// "key=value" lines, names and values percent-encoded (ini_escape.h).
//
// A document keeps the file's bytes exactly as they were, including what it
// does not understand: a byte-order mark, comments, blank lines, lines that
// are no entry, entries whose value cannot be decoded, sections of other
// programs, "\r\n" line ends. Setting a value changes only that value's line
// (or adds one), so a file read and written back differs only there.
//
// Reading: a header may be followed by a "; comment". A later entry replaces
// an earlier one with the same address, even in a repeated section. Entries
// before any header or under a header that names no section belong to
// nothing. A value that cannot be decoded reads as its raw text.
namespace ini {

class Document {
public:
    Document() = default;
    explicit Document(std::string text) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }

    std::optional<std::string> find(std::string_view app, std::string_view section, std::string_view key) const;
    // Changes the entry that find() reads; when there is none, adds one at the
    // end of the section's last block, or a new section at the end. A value
    // that reads the same already is left as it stands, not re-encoded.
    void set(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    // Takes out every entry with this address (so find() then finds none),
    // line end and all. A block of the section that this leaves with nothing
    // but blank lines and comments loses its header too; the comments stay
    // where they were. One left with nothing but blank lines loses them as
    // well when it stands first, at the end, or after a blank line (else they
    // go on parting what stood before it from what follows), and at the end
    // it takes along a single blank line before it: the one set() puts before
    // a section it adds, so adding a section at the end and removing it again
    // gives back the text as it was. Every other byte stays. Returns whether
    // there was anything to take out.
    bool remove(std::string_view app, std::string_view section, std::string_view key);

    // Each entry that can be addressed, in file order, with its value as find()
    // would read it (a later entry of the same address replaces an earlier one).
    using EntryVisitor = std::function<void(const std::string& app, const std::string& section,
                                            const std::string& key, const std::string& value)>;
    void forEachEntry(const EntryVisitor& visit) const;

private:
    std::string m_text;
};

// Never fails: any text is a document.
inline Document parse(std::string_view text) { return Document(std::string(text)); }
inline const std::string& serialize(const Document& doc) { return doc.text(); }

inline std::optional<std::string> find(const Document& doc, std::string_view app, std::string_view section,
                                       std::string_view key)
{
    return doc.find(app, section, key);
}
inline void set(Document& doc, std::string_view app, std::string_view section, std::string_view key,
                std::string_view value)
{
    doc.set(app, section, key, value);
}

} // namespace ini
