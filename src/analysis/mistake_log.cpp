/*
 * Keeps recent hold mistakes in a bounded log and turns it into one line of text and back. The
 * text is a version tag, then for each entry a semicolon, the game id, five comma-separated deck
 * indices, the held and best holds as H/- text, and the cost. Reading checks each entry field by
 * field and skips any entry that fails. An unknown tag skips everything.
 */
#include "analysis/mistake_log.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "analysis/number_text.h"
#include "cards/games.h"

namespace analysis {

namespace {

// fromText keeps nothing unless the text's first part is exactly this tag.
constexpr std::string_view kVersion = "v1";
// No hold of any game can cost more than the play's whole bet times the best
// pay; a stored cost beyond this sure bound is damage.
constexpr double kMostCost = 250.0 * 10000.0;

// Empty pieces are kept: "a,,b" splits to "a", "" and "b". Text without the separator is one part,
// so the result is never empty.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Position p sets bit p, the reverse of holdText; any character but H or - rejects the field.
std::optional<uint8_t> parseHold(std::string_view text)
{
    if (text.size() != 5)
        return std::nullopt;
    uint8_t mask = 0;
    for (size_t p = 0; p < 5; ++p) {
        if (text[p] == 'H')
            mask |= uint8_t(1u << p);
        else if (text[p] != '-')
            return std::nullopt;
    }
    return mask;
}

std::optional<Mistake> parseEntry(std::string_view text)
{
    const std::vector<std::string_view> fields = split(text, ' ');
    // There must be exactly five fields; a doubled space leaves an empty field and fails.
    if (fields.size() != 5)
        return std::nullopt;
    Mistake m;
    if (!parseNumber(fields[0], m.gameId))
        return std::nullopt;
    // The game must exist so the cards can be checked against its last deck index.
    const GameInfo* game = findGame(m.gameId);
    if (!game)
        return std::nullopt;
    const std::vector<std::string_view> cards = split(fields[1], ',');
    if (cards.size() != 5)
        return std::nullopt;
    for (size_t p = 0; p < 5; ++p) {
        if (!parseNumber(cards[p], m.cards[p]) || m.cards[p] < 0 || m.cards[p] > game->lastCardIndex)
            return std::nullopt;
        for (size_t q = 0; q < p; ++q)
            if (m.cards[q] == m.cards[p])
                return std::nullopt;
    }
    const auto held = parseHold(fields[2]);
    const auto best = parseHold(fields[3]);
    if (!held || !best)
        return std::nullopt;
    m.held = *held;
    m.best = *best;
    // A zero cost is no mistake, so only positive, finite costs up to the bound pass.
    if (!parseNumber(fields[4], m.cost) || !std::isfinite(m.cost) || m.cost <= 0 || m.cost > kMostCost)
        return std::nullopt;
    return m;
}

} // namespace

std::string holdText(uint8_t mask)
{
    std::string text(5, '-');
    for (int p = 0; p < 5; ++p)
        if (mask & (1u << p))
            text[size_t(p)] = 'H';
    return text;
}

void MistakeLog::add(const Mistake& mistake)
{
    m_entries.push_back(mistake);
    // Once the log is over kCapacity, the oldest entries go first.
    while (m_entries.size() > kCapacity)
        m_entries.pop_front();
}

std::string MistakeLog::toText() const
{
    std::string text(kVersion);
    for (const Mistake& m : m_entries) {
        text += ';';
        text += std::to_string(m.gameId);
        text += ' ';
        for (size_t p = 0; p < 5; ++p) {
            if (p)
                text += ',';
            text += std::to_string(m.cards[p]);
        }
        text += ' ';
        text += holdText(m.held);
        text += ' ';
        text += holdText(m.best);
        text += ' ';
        char digits[64];
        // Shortest text that reads back as the same number.
        const auto result = std::to_chars(digits, digits + sizeof digits, m.cost);
        text.append(digits, result.ptr);
    }
    return text;
}

MistakeLog::Read MistakeLog::fromText(std::string_view text)
{
    Read read;
    // Empty text gives an empty log with nothing skipped.
    if (text.empty())
        return read;
    const std::vector<std::string_view> parts = split(text, ';');
    if (parts[0] != kVersion) {
        // A version this program does not know: nothing of it is trusted.
        read.skipped = parts.size();
        return read;
    }
    // Part 0 is the tag. Entries go through add, so a longer text keeps only its newest kCapacity
    // entries.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (const auto mistake = parseEntry(parts[i]))
            read.log.add(*mistake);
        else
            ++read.skipped;
    }
    return read;
}

} // namespace analysis
