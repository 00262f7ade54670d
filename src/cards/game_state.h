#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cards/card.h"
#include "cards/games.h"

constexpr int kDeckSlots = 55;      // indices 0..54; slot 54 never holds a card
constexpr int16_t kFirstDeuce = 48; // deuces of suits 1..4 at 48..51
constexpr int16_t kFirstJoker = 52; // jokers at 52 (value 15) and 53 (value 16)
constexpr int16_t kNoCard = -1;

using Deck = std::array<cCard, kDeckSlots>;

// Fills slots 0..53 in the fixed layout: suits 1..4 of values 3..13 at
// (suit-1)*11 + value-3, aces at 43+suit, deuces at 47+suit, jokers at 52, 53.
// Slot 54 stays a blank card (value 0, suit 0).
void buildDeck(Deck& deck);

// Deck index of a card given by value (1..13, natural) and suit (1..4).
int16_t deckIndexOf(int16_t value, int16_t suit);

// The program-wide state of the table: the deck, the selected game and the
// highest deck index in play. One instance lives in the composition root; tests and the
// command-line tool build their own.
struct GameState {
    Deck deck{};
    int32_t currentGame = 0;
    int16_t lastCardIndex = 0;

    GameState() { buildDeck(deck); }

    // Selects a game the way the table does: sets the id and the deck range
    // and turns the deuces wild (value 16) or natural (value 2). Returns false
    // for an id that is no game, leaving everything as it was.
    bool selectGame(int32_t id);
    void makeDeucesWild();
    void makeDeucesNatural();
};

// Parses a card of the given game: a deck index 0..lastCardIndex, or a text
// code such as "13s", "1h", "15j"; in a deuces game "2s" and "16s" both name
// the deuce of spades. Returns the deck index, or nothing.
std::optional<int16_t> parseCard(const GameState& state, std::string_view text);
