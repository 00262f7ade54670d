/*
 * Percent-encodes and decodes the settings file's names and values. encode turns each special or
 * control byte, and a blank at either end, into "%XX" with upper-case hex digits. Decoding turns
 * each "%XX" back into its byte and fails on any '%' that is not followed by two hex digits.
 */
#include "settings/ini_escape.h"

namespace ini {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool needsEscape(unsigned char c)
{
    // Control bytes below 0x20 and DEL are always escaped, so a line end inside a value cannot
    // split its entry.
    if (c < 0x20 || c == 0x7f)
        return true;
    switch (c) {
    case '%': case '=': case '[': case ']': case '/': case '\\': case ';': case '#':
        return true;
    default:
        return false;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string encode(std::string_view raw)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        // Blanks at either end would be trimmed away by the reader.
        const bool edgeBlank = isBlank(raw[i]) && (i == 0 || i + 1 == raw.size());
        // Only the first and last bytes count as edge blanks: " a b " encodes as "%20a b%20", and
        // the inner blank stays as it is.
        if (needsEscape(c) || edgeBlank) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        } else {
            out.push_back(raw[i]);
        }
    }
    return out;
}

bool decodeInto(std::string_view encoded, std::string& out)
{
    out.clear();
    size_t i = 0;
    while (i < encoded.size()) {
        const size_t pct = encoded.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(encoded.substr(i));
            break;
        }
        out.append(encoded.substr(i, pct - i));
        // A '%' with fewer than two bytes after it, as in "%4" at the end, fails here instead of
        // reading past the text.
        if (pct + 2 >= encoded.size())
            return false;
        const int hi = hexValue(encoded[pct + 1]);
        const int lo = hexValue(encoded[pct + 2]);
        if (hi < 0 || lo < 0)
            return false;
        // "%3D" gives 3*16+13 = 61, which is '='.
        out.push_back(static_cast<char>(hi * 16 + lo));
        i = pct + 3;
    }
    return true;
}

std::optional<std::string> decode(std::string_view encoded)
{
    std::string out;
    out.reserve(encoded.size());
    if (!decodeInto(encoded, out))
        return std::nullopt;
    return out;
}

} // namespace ini
