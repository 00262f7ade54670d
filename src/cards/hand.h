#pragma once
#include <array>
#include <cstdint>

// Eleven deck-index slots: 0..4 the five cards in picture order, k + 5 the
// card that was replaced at position k, 10 carried but never filled by play.
using HandArray = std::array<int16_t, 11>;

// One small hand. A plain container: it knows nothing of cards or rules.
class cHand {
public:
    void setCard(int place, int16_t card) { m_cards[place] = card; }
    int16_t getCard(int place) const { return m_cards[place]; }
    void setHand(const HandArray& hand) { m_cards = hand; }
    void getHand(HandArray& hand) const { hand = m_cards; }
    void reset() { m_cards.fill(-1); }

private:
    HandArray m_cards{}; // 0 in every slot until reset
};
