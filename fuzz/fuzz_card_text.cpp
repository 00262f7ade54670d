// The command-line tool's card, game and hand parsing, against plain tables
// written out here: the 58 card codes (52 cards, two jokers, and the four
// deuces' wild codes), the deck indices, and the eight games.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cards/game_state.h"
#include "cards/games.h"
#include "cards/hand_text.h"
#include "fuzz_check.h"

namespace {

struct Code {
    std::string text;
    int16_t index;
    enum Kind { Natural, WildDeuce, NaturalDeuce } kind;
};

// Deck layout: values 3..13 of suit s at (s-1)*11 + value-3, aces at 43+s,
// deuces at 47+s, jokers 52 ("15j") and 53 ("16j").
const std::vector<Code>& codes()
{
    static const std::vector<Code> table = [] {
        std::vector<Code> t;
        const char suits[] = {'s', 'h', 'd', 'c'};
        for (int s = 1; s <= 4; ++s) {
            for (int v = 3; v <= 13; ++v)
                t.push_back({std::to_string(v) + suits[s - 1], static_cast<int16_t>((s - 1) * 11 + v - 3), Code::Natural});
            t.push_back({std::string("1") + suits[s - 1], static_cast<int16_t>(43 + s), Code::Natural});
            t.push_back({std::string("2") + suits[s - 1], static_cast<int16_t>(47 + s), Code::NaturalDeuce});
            t.push_back({std::string("16") + suits[s - 1], static_cast<int16_t>(47 + s), Code::WildDeuce});
        }
        t.push_back({"15j", 52, Code::Natural});
        t.push_back({"16j", 53, Code::Natural});
        return t;
    }();
    return table;
}

// What parseCard should answer: a listed code whose card is in the deck in
// play ("16s" only while deuces are wild; "2s" always), or one to three
// digits naming a deck index in play.
std::optional<int16_t> referenceCard(const GameInfo& game, std::string_view word)
{
    for (const Code& c : codes()) {
        if (c.text != word)
            continue;
        if (c.index > game.lastCardIndex)
            return std::nullopt;
        if (c.kind == Code::WildDeuce && !game.wildDeuces)
            return std::nullopt;
        return c.index;
    }
    if (word.empty() || word.size() > 3 || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    const int v = std::stoi(std::string(word));
    if (v > game.lastCardIndex)
        return std::nullopt;
    return static_cast<int16_t>(v);
}

const GameInfo* referenceGame(std::string_view text)
{
    static const std::map<std::string, int32_t> names{
        {"Jacks or Better", 333}, {"Bonus Poker", 334},        {"Double Bonus Poker", 335},
        {"Joker Poker", 336},     {"Double Joker Poker", 337}, {"Deuces Wild", 338},
        {"Tens or Better", 339},  {"Deuces and Joker", 340},
    };
    if (auto it = names.find(std::string(text)); it != names.end())
        return findGame(it->second);
    // A decimal id: digits only, leading zeros allowed.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return nullptr;
    std::string_view digits = text;
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() != 3)
        return nullptr;
    const int id = std::stoi(std::string(digits));
    return id >= 333 && id <= 340 ? findGame(id) : nullptr;
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CHECK(parseGame(text) == referenceGame(text));

    for (const GameInfo& game : allGames()) {
        GameState state;
        CHECK(state.selectGame(game.id));

        CHECK(parseCard(state, text) == referenceCard(game, text));

        // The hand line: five words, each a card, no card twice.
        std::vector<std::string_view> words;
        for (size_t i = 0; i < text.size();) {
            while (i < text.size() && isSeparator(text[i]))
                ++i;
            const size_t start = i;
            while (i < text.size() && !isSeparator(text[i]))
                ++i;
            if (i > start)
                words.push_back(text.substr(start, i - start));
        }
        std::optional<std::vector<int16_t>> expected;
        if (words.size() == 5) {
            std::vector<int16_t> cards;
            for (auto w : words)
                if (auto c = referenceCard(game, w))
                    cards.push_back(*c);
            if (cards.size() == 5 && std::set<int16_t>(cards.begin(), cards.end()).size() == 5)
                expected = cards;
        }
        const ParsedHand line = parseHandLine(state, text);
        CHECK(line.ok() == expected.has_value());
        CHECK(line.ok() || !line.error.empty());
        for (char ch : line.error)
            CHECK(ch >= 0x20 && ch < 0x7f); // shown to a person: printable, whatever came in
        if (!line.ok())
            continue;
        CHECK(std::equal(line.cards.begin(), line.cards.end(), expected->begin()));
        const ParsedHand byWords = parseHandWords(state, words);
        CHECK(byWords.ok() && byWords.cards == line.cards);

        // Written back as text and read again: the same five cards.
        const std::string written = handText(state, line.cards.data());
        const ParsedHand reread = parseHandLine(state, written);
        CHECK(reread.ok() && reread.cards == line.cards);
    }
    return 0;
}
