/*
 * Builds the fixed deck layout, maps cards to deck slots, selects a game with its deuce values,
 * and parses one card from text. Slot positions never move, so the deuces always sit at
 * kFirstDeuce..kFirstDeuce+3 whatever value they carry, and that is how both the wild/natural
 * switch and the parser find them.
 */
#include "cards/game_state.h"

#include <charconv>

void buildDeck(Deck& deck)
{
    int16_t counter = 0;
    for (int16_t suit = 1; suit <= 4; ++suit) {
        // Values 3..13 give eleven cards per suit and fill slots 0..43; the ace and the deuce of
        // each suit go beside them, so suit 2 gets its ace at 45 and its deuce at 49.
        for (int16_t value = 3; value <= 13; ++value) {
            deck[counter] = cCard{};
            deck[counter].setSuit(suit);
            deck[counter].setValue(value);
            ++counter;
        }
        deck[suit + 43] = cCard{};
        deck[suit + 43].setSuit(suit);
        deck[suit + 43].setValue(1);
        deck[suit + 47] = cCard{};
        deck[suit + 47].setSuit(suit);
        deck[suit + 47].setValue(2);
    }
    deck[52] = cCard{};
    deck[52].setValue(15);
    deck[52].setSuit(14);
    deck[53] = cCard{};
    deck[53].setValue(16);
    deck[53].setSuit(14);
    deck[54] = cCard{};
}

int16_t deckIndexOf(int16_t value, int16_t suit)
{
    // Aces and deuces live outside the block of eleven cards per suit: the ace of suit 3 is at 46,
    // while value 12 of suit 1 falls through to 0*11 + 9 = 9.
    if (value == 1)
        return static_cast<int16_t>(43 + suit);
    if (value == 2)
        return static_cast<int16_t>(47 + suit);
    return static_cast<int16_t>((suit - 1) * 11 + (value - 3));
}

bool GameState::selectGame(int32_t id)
{
    const GameInfo* game = findGame(id);
    if (!game)
        return false;
    // The wild branch sets lastCardIndex first because the loop in makeDeucesWild runs up to it;
    // makeDeucesNatural scans only the four deuce slots, so it can run before the update.
    if (game->wildDeuces) {
        currentGame = id;
        lastCardIndex = game->lastCardIndex;
        makeDeucesWild();
    } else {
        makeDeucesNatural();
        currentGame = id;
        lastCardIndex = game->lastCardIndex;
    }
    return true;
}

void GameState::makeDeucesWild()
{
    for (int i = 0; i <= lastCardIndex; ++i)
        if (deck[i].getValue() == 2)
            deck[i].setValue(16);
}

void GameState::makeDeucesNatural()
{
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        if (deck[i].getValue() == 16)
            deck[i].setValue(2);
}

std::optional<int16_t> parseCard(const GameState& state, std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars accepts a leading minus for int, so a sign is refused explicitly.
    if (ec != std::errc() || ptr == begin || *begin == '+' || *begin == '-')
        return std::nullopt;
    if (ptr == end) { // a bare deck index
        if (value < 0 || value > state.lastCardIndex)
            return std::nullopt;
        return static_cast<int16_t>(value);
    }
    // Exactly one letter must follow the number, and a number with a leading zero is refused: "5s"
    // passes, while "05s" and "0s" do not.
    if (ptr + 1 != end || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    const char letter = *ptr;
    for (int i = 0; i <= state.lastCardIndex; ++i) {
        const cCard& card = state.deck[i];
        if (suitLetter(card.getSuit()) != letter)
            continue;
        // Deuce slots also match value 2, so "2s" still finds the deuce of spades in a deuces
        // game, where its value is 16.
        const bool isDeuce = i >= kFirstDeuce && i < kFirstDeuce + 4;
        if (card.getValue() == value || (isDeuce && value == 2))
            return static_cast<int16_t>(i);
    }
    return std::nullopt;
}
