#include "settings/ini_format.h"

#include "settings/ini_lines.h"

#include <vector>

namespace ini {
namespace {

using lines::Kind;
using lines::Line;

// The value as read: decoded, or the raw text when it cannot be decoded (so a
// damaged number reaches the game as text it reports, not as nothing).
std::string readValue(std::string_view raw)
{
    std::string value;
    if (!decodeInto(raw, value))
        value.assign(raw);
    return value;
}

// Where the entry for one address stands, and where a new one would go.
struct Placement {
    bool found = false;
    size_t entryStart = 0, entryEnd = 0; // the entry's content, without its line end
    std::string_view rawValue;

    bool sectionFound = false;
    size_t insertAt = 0;       // after the last line of the section's last block that is not blank or a comment
    bool insertNeedsEnd = false; // that line is the last and has no "\n"
    bool insertAfterCr = false;  // ... and ends in a lone "\r"

    std::string_view lineEnd = "\n"; // the file's own: that of its first line
    bool lastNeedsEnd = false, lastEndsInCr = false, lastBlank = true, anyLine = false;
};

Placement place(std::string_view text, std::string_view app, std::string_view section, std::string_view key)
{
    Placement p;
    lines::Reader reader(text);
    Line line;
    bool inSection = false;  // under a header with this address
    bool firstEnd = true;
    std::string decodedKey;
    while (reader.next(line)) {
        const bool hasEnd = line.hasLineEnd(text);
        if (firstEnd && hasEnd) {
            p.lineEnd = line.end + 1 < line.next ? "\r\n" : "\n";
            firstEnd = false;
        }
        p.anyLine = true;
        p.lastNeedsEnd = !hasEnd;
        p.lastEndsInCr = !hasEnd && line.next > line.end;
        p.lastBlank = line.kind == Kind::Blank;

        if (line.kind == Kind::Header || line.kind == Kind::BadHeader) {
            inSection = line.kind == Kind::Header && line.app == app && line.section == section;
        } else if (!inSection || line.kind == Kind::Blank || line.kind == Kind::Comment) {
            continue;
        } else if (line.kind == Kind::KeyValue) {
            const auto [rawKey, rawValue] = lines::keyAndValue(line.body);
            if (decodeInto(rawKey, decodedKey) && decodedKey == key) {
                p.found = true;
                p.entryStart = line.start;
                p.entryEnd = line.end;
                p.rawValue = rawValue;
            }
        }
        if (inSection) {
            p.sectionFound = true;
            p.insertAt = line.next;
            p.insertNeedsEnd = !hasEnd;
            p.insertAfterCr = !hasEnd && line.next > line.end;
        }
    }
    return p;
}

// What a line without its "\n" needs before another line may follow it.
std::string_view completion(bool needsEnd, bool endsInCr, std::string_view lineEnd)
{
    if (!needsEnd)
        return {};
    return endsInCr ? std::string_view("\n") : lineEnd;
}

} // namespace

std::optional<std::string> Document::find(std::string_view app, std::string_view section,
                                          std::string_view key) const
{
    const Placement p = place(m_text, app, section, key);
    if (!p.found)
        return std::nullopt;
    return readValue(p.rawValue);
}

void Document::set(std::string_view app, std::string_view section, std::string_view key, std::string_view value)
{
    const Placement p = place(m_text, app, section, key);
    const std::string entry = encode(key) + '=' + encode(value);
    if (p.found) {
        if (readValue(p.rawValue) == value)
            return;
        m_text.replace(p.entryStart, p.entryEnd - p.entryStart, entry);
        return;
    }
    std::string added;
    size_t at = m_text.size();
    if (p.sectionFound) {
        at = p.insertAt;
        added.append(completion(p.insertNeedsEnd, p.insertAfterCr, p.lineEnd));
    } else {
        added.append(completion(p.lastNeedsEnd, p.lastEndsInCr, p.lineEnd));
        if (p.anyLine && !p.lastBlank)
            added.append(p.lineEnd); // a blank line between sections
        added.append('[' + encode(app) + '/' + encode(section) + ']').append(p.lineEnd);
    }
    added.append(entry).append(p.lineEnd);
    m_text.insert(at, added);
}

bool Document::remove(std::string_view app, std::string_view section, std::string_view key)
{
    std::vector<Line> all;
    {
        lines::Reader reader(m_text);
        Line line;
        while (reader.next(line))
            all.push_back(line);
    }
    const auto isHeader = [&](size_t i) { return all[i].kind == Kind::Header || all[i].kind == Kind::BadHeader; };
    const auto isBlank = [&](size_t i) { return all[i].kind == Kind::Blank; };
    std::vector<bool> drop(all.size(), false);
    bool removed = false;
    std::string decodedKey;
    for (size_t h = 0; h < all.size(); ++h) {
        if (all[h].kind != Kind::Header || all[h].app != app || all[h].section != section)
            continue;
        size_t end = h + 1; // one past the block's last line
        while (end < all.size() && !isHeader(end))
            ++end;
        bool removedHere = false, onlyBlanksLeft = true, onlyBlanksAndCommentsLeft = true;
        for (size_t i = h + 1; i < end; ++i) {
            if (all[i].kind == Kind::KeyValue) {
                const auto [rawKey, rawValue] = lines::keyAndValue(all[i].body);
                if (decodeInto(rawKey, decodedKey) && decodedKey == key) {
                    drop[i] = removedHere = true;
                    continue;
                }
            }
            onlyBlanksLeft = onlyBlanksLeft && isBlank(i);
            onlyBlanksAndCommentsLeft = onlyBlanksAndCommentsLeft && (isBlank(i) || all[i].kind == Kind::Comment);
        }
        removed = removed || removedHere;
        // A block that held other lines, or was empty before, keeps its header.
        if (!removedHere || !onlyBlanksAndCommentsLeft)
            continue;
        drop[h] = true;
        if (!onlyBlanksLeft)
            continue; // the comments stay, and the blank lines between them
        const bool atEnd = end == all.size();
        const bool afterBlank = h > 0 && isBlank(h - 1);
        // The blank lines after it separated it from what follows; they go when
        // what stood before it is separated already (or nothing stood there).
        if (atEnd || afterBlank || h == 0)
            for (size_t i = h + 1; i < end; ++i)
                drop[i] = true;
        // The blank line set() put before it; more than one is the player's own.
        if (atEnd && afterBlank && !(h > 1 && isBlank(h - 2)))
            drop[h - 1] = true;
    }
    if (!removed)
        return false;
    std::string kept;
    kept.reserve(m_text.size());
    kept.append(m_text, 0, all.empty() ? m_text.size() : all.front().start); // the byte-order mark
    for (size_t i = 0; i < all.size(); ++i)
        if (!drop[i])
            kept.append(m_text, all[i].start, all[i].next - all[i].start);
    m_text = std::move(kept);
    return true;
}

void Document::forEachEntry(const EntryVisitor& visit) const
{
    lines::Reader reader(m_text);
    Line line;
    bool inSection = false;
    std::string app, section, key;
    while (reader.next(line)) {
        if (line.kind == Kind::Header || line.kind == Kind::BadHeader) {
            inSection = line.kind == Kind::Header;
            if (inSection) {
                app = line.app;
                section = line.section;
            }
        } else if (inSection && line.kind == Kind::KeyValue) {
            const auto [rawKey, rawValue] = lines::keyAndValue(line.body);
            if (decodeInto(rawKey, key))
                visit(app, section, key, readValue(rawValue));
        }
    }
}

} // namespace ini
