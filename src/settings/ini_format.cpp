#include "settings/ini_format.h"

namespace ini {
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

bool needsEscape(unsigned char c)
{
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

Section* findSection(Document& doc, std::string_view app, std::string_view section)
{
    for (auto& s : doc)
        if (s.app == app && s.section == section)
            return &s;
    return nullptr;
}

void setEntry(Section& s, std::string_view key, std::string_view value)
{
    for (auto& e : s.entries) {
        if (e.key == key) {
            e.value = std::string(value);
            return;
        }
    }
    s.entries.push_back(Entry{std::string(key), std::string(value)});
}

Section& sectionFor(Document& doc, std::string_view app, std::string_view section)
{
    if (Section* s = findSection(doc, app, section))
        return *s;
    doc.push_back(Section{std::string(app), std::string(section), {}});
    return doc.back();
}

// "[app/section]" -> the decoded pair, or nullopt.
std::optional<std::pair<std::string, std::string>> parseHeader(std::string_view line)
{
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    const std::string_view inner = line.substr(1, line.size() - 2);
    const size_t slash = inner.find('/');
    if (slash == std::string_view::npos || inner.find('/', slash + 1) != std::string_view::npos)
        return std::nullopt;
    auto app = decode(trim(inner.substr(0, slash)));
    auto section = decode(trim(inner.substr(slash + 1)));
    if (!app || !section)
        return std::nullopt;
    return std::make_pair(std::move(*app), std::move(*section));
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

std::optional<std::string> decode(std::string_view encoded)
{
    std::string out;
    out.reserve(encoded.size());
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out.push_back(encoded[i]);
            continue;
        }
        if (i + 2 >= encoded.size())
            return std::nullopt;
        const int hi = hexValue(encoded[i + 1]);
        const int lo = hexValue(encoded[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

Document parse(std::string_view text)
{
    Document doc;
    Section* current = nullptr;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            auto header = parseHeader(line);
            current = header ? &sectionFor(doc, header->first, header->second) : nullptr;
            continue;
        }
        const size_t eq = line.find('=');
        if (!current || eq == std::string_view::npos)
            continue;
        auto key = decode(trim(line.substr(0, eq)));
        auto value = decode(trim(line.substr(eq + 1)));
        if (!key || !value)
            continue;
        setEntry(*current, *key, *value);
    }
    return doc;
}

std::string serialize(const Document& doc)
{
    std::string out;
    for (const auto& s : doc) {
        if (s.entries.empty())
            continue;
        if (!out.empty())
            out.push_back('\n');
        out += '[' + encode(s.app) + '/' + encode(s.section) + "]\n";
        for (const auto& e : s.entries)
            out += encode(e.key) + '=' + encode(e.value) + '\n';
    }
    return out;
}

const std::string* find(const Document& doc, std::string_view app, std::string_view section,
                        std::string_view key)
{
    for (const auto& s : doc) {
        if (s.app != app || s.section != section)
            continue;
        for (const auto& e : s.entries)
            if (e.key == key)
                return &e.value;
    }
    return nullptr;
}

void set(Document& doc, std::string_view app, std::string_view section, std::string_view key,
         std::string_view value)
{
    setEntry(sectionFor(doc, app, section), key, value);
}

} // namespace ini
