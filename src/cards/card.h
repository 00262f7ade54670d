#pragma once
#include <cstdint>
#include <string>

// One playing card: a value (1 = ace ... 13 = king, 15 and 16 the jokers, 16
// also a deuce while a deuces game is selected) and a suit (1..4, 14 = joker).
class cCard {
public:
    // The card's text code, which also names its picture files: the decimal
    // value followed by the suit letter ("12s", "1h", "15j"); empty for a suit
    // that is not 1..4 or 14.
    std::string toString() const;
    int16_t getValue() const { return m_value; }
    int16_t getSuit() const { return m_suit; }
    void setValue(int16_t value) { m_value = value; }
    void setSuit(int16_t suit) { m_suit = suit; }

private:
    int16_t m_value = 0;
    int16_t m_suit = 0;
};

// Suit letter of a suit code, or '\0' for a code that is no suit.
char suitLetter(int16_t suit);
