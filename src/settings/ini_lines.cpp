/*
 * Splits the settings text into lines and sorts each one. The Reader skips a leading byte-order
 * mark, records each line's start, content end and next offset, and trims blanks from the body.
 * classify then marks the line as blank, comment, header, bad header, key-value or other, decoding
 * a header's names into the line. All offsets index the original text, so callers can copy or
 * replace lines byte for byte.
 */
#include "settings/ini_lines.h"

#include "settings/ini_escape.h"

namespace ini::lines {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The part between '[' and the first ']', when nothing but blanks or a
// comment follows that ']'. Names are written encoded, so a ']' of the file's
// own is always the header's end.
std::optional<std::string_view> headerInside(std::string_view body)
{
    if (body.size() < 2 || body.front() != '[')
        return std::nullopt;
    // The first ']' closes the header: "[a/b] ; x" is a header, while "[a/b] x" is not.
    const size_t close = body.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = trim(body.substr(close + 1));
    if (!rest.empty() && rest.front() != ';' && rest.front() != '#')
        return std::nullopt;
    return body.substr(1, close - 1);
}

// "[app/section]" -> the decoded names, into the line.
bool readHeader(std::string_view body, Line& line)
{
    const auto inside = headerInside(body);
    if (!inside)
        return false;
    const size_t slash = inside->find('/');
    // The names need exactly one slash between them; "[ab]" and "[a/b/c]" fail and classify as
    // BadHeader.
    if (slash == std::string_view::npos || inside->find('/', slash + 1) != std::string_view::npos)
        return false;
    return decodeInto(trim(inside->substr(0, slash)), line.app) &&
           decodeInto(trim(inside->substr(slash + 1)), line.section);
}

Kind classify(std::string_view body, Line& line)
{
    if (body.empty())
        return Kind::Blank;
    if (body.front() == ';' || body.front() == '#')
        return Kind::Comment;
    if (body.front() == '[')
        return readHeader(body, line) ? Kind::Header : Kind::BadHeader;
    if (body.find('=') != std::string_view::npos)
        return Kind::KeyValue;
    return Kind::Other;
}

} // namespace

Reader::Reader(std::string_view text) : m_text(text)
{
    m_bomSize = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    m_pos = m_bomSize;
}

bool Reader::next(Line& line)
{
    if (m_pos >= m_text.size())
        return false;
    line.start = m_pos;
    const size_t nl = m_text.find('\n', m_pos);
    line.next = nl == std::string_view::npos ? m_text.size() : nl + 1;
    line.end = nl == std::string_view::npos ? m_text.size() : nl;
    // A "\r" before the "\n", or a final lone "\r", is left out of the content but still lies
    // between end and next.
    if (line.end > line.start && m_text[line.end - 1] == '\r')
        --line.end;
    line.body = trim(m_text.substr(line.start, line.end - line.start));
    line.kind = classify(line.body, line);
    m_pos = line.next;
    return true;
}

std::pair<std::string_view, std::string_view> keyAndValue(std::string_view body)
{
    const size_t eq = body.find('=');
    // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
    return {trim(body.substr(0, eq)), trim(body.substr(eq + 1))};
}

} // namespace ini::lines
