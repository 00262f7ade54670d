/*
 * Reads five cards of the selected game from a line or from separate words, and writes hands back
 * as text codes. parseHandLine only splits the line into words and passes them to parseHandWords.
 * That function checks the count, parses each word with parseCard and refuses repeats; the first
 * problem found becomes the error text and ends the parse.
 */
#include "cards/hand_text.h"

#include <vector>

#include "cards/games.h"

namespace {
// Any run of blanks, tabs, commas or line ends counts as a single gap between words.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

std::string gameName(const GameState& state)
{
    const GameInfo* game = findGame(state.currentGame);
    return game ? std::string(game->name) : "this deck";
}

// Words are shown back in the message; keep a runaway one short and printable.
std::string quoted(std::string_view word)
{
    // A 30-character word shows as its first 24 characters followed by "...", and bytes outside
    // printable ASCII become '?'.
    constexpr size_t kMax = 24;
    std::string out = "\"";
    for (size_t i = 0; i < word.size() && i < kMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (word.size() > kMax)
        out += "...";
    return out + "\"";
}
} // namespace

ParsedHand parseHandWords(const GameState& state, std::span<const std::string_view> words)
{
    ParsedHand result;
    if (words.size() != 5) {
        result.error = "expected 5 cards, found " + std::to_string(words.size());
        return result;
    }
    for (size_t i = 0; i < 5; ++i) {
        const auto card = parseCard(state, words[i]);
        if (!card) {
            result.error = quoted(words[i]) + " is not a card of " + gameName(state) + ": give a deck index 0.." +
                           std::to_string(state.lastCardIndex) + " or a code such as 13s, 1h, 10d, 4c";
            return result;
        }
        // The check compares deck indices, so "45" and "1h" in one hand count as the same card;
        // the error is raised at the second occurrence.
        for (size_t j = 0; j < i; ++j) {
            if (result.cards[j] == *card) {
                result.error = "the card " + state.deck[*card].toString() + " is given twice";
                return result;
            }
        }
        result.cards[i] = *card;
    }
    return result;
}

ParsedHand parseHandLine(const GameState& state, std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    // Each pass skips separators, then takes the following run of other characters; trailing
    // separators leave an empty run, which is not added.
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !isSeparator(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return parseHandWords(state, words);
}

std::string handText(const GameState& state, const int16_t* hand, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        const int16_t index = hand[i];
        // Negative entries such as kNoCard, and slot 54 or above, print as "?".
        const bool holdsCard = index >= 0 && index < kFirstJoker + 2;
        out += holdsCard ? state.deck[index].toString() : "?";
    }
    return out;
}
