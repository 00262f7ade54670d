#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Walking the settings file line by line, and what each line is. Used by the
// document (ini_format.h); nothing here allocates per line except the decoding
// of a section header's names.
namespace ini::lines {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Kind {
    Blank,     // nothing but blanks
    Comment,   // starts with ';' or '#'
    Header,    // "[app/section]", maybe followed by a comment
    BadHeader, // starts with '[' but names no section: what follows belongs to none
    KeyValue,  // has an '=' (an entry when it stands under a header and its key decodes)
    Other,     // anything else
};

struct Line {
    size_t start = 0;        // offset of the line in the text
    size_t end = 0;          // end of its content: before "\r\n", "\n" or a final "\r"
    size_t next = 0;         // offset of the following line (the text's size after the last)
    std::string_view body;   // the content with blanks at both ends trimmed
    Kind kind = Kind::Other;
    std::string app, section; // a Header's decoded names

    bool hasLineEnd(std::string_view text) const { return next > end && text[next - 1] == '\n'; }
};

// The lines of a text, the byte-order mark (if any) excepted. A text ending in
// a line end has no empty line after it.
class Reader {
public:
    explicit Reader(std::string_view text);
    // The next line, or false at the end.
    bool next(Line& line);
    size_t bodyStart() const { return m_bomSize; }

private:
    std::string_view m_text;
    size_t m_pos;
    size_t m_bomSize;
};

// The raw (still encoded) key and value of a KeyValue line, trimmed.
std::pair<std::string_view, std::string_view> keyAndValue(std::string_view body);

} // namespace ini::lines
