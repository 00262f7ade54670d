/*
 * Maps suit codes to letters and builds a card's text code from its value and suit letter, giving
 * empty text when the suit has no letter.
 */
#include "cards/card.h"

char suitLetter(int16_t suit)
{
    switch (suit) {
    case 1: return 's';
    case 2: return 'h';
    case 3: return 'd';
    case 4: return 'c';
    case 14: return 'j';
    default: return '\0';
    }
}

std::string cCard::toString() const
{
    const char letter = suitLetter(m_suit);
    if (letter == '\0')
        return {};
    return std::to_string(m_value) + letter;
}
