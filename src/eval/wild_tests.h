#pragma once
// Tests for hands with one or two wild cards (jokers, or deuces and the
// joker). No substitution is tried: each test asks whether the natural cards
// fit a pattern that the wild cards can complete. They rely on the hand being
// sorted by deck index, which puts the wild cards (the highest indices) last:
// with w wild cards the natural cards sit at positions 0..4-w, and their
// values are the first 5-w sorted values, since 15 and 16 sort above all.
// Every test answers no when the count of wild cards is too small for it.
#include "eval/natural_tests.h"

namespace eval_detail {

// ---- one wild card: the natural cards are at positions 0..3 (values a..d)

inline bool isFlushWithOneWild(const HandFacts& f, int wilds)
{
    const int16_t* s = f.suit;
    return (wilds >= 1) & (s[1] == s[0]) & (s[2] == s[0]) & (s[3] == s[0]);
}

// Four different values that fit into five consecutive ones: no gap, or one
// gap of one value.
inline bool fourFitAStraight(const int16_t* v)
{
    const int g1 = v[1] - v[0], g2 = v[2] - v[1], g3 = v[3] - v[2];
    return ((g1 == 1) & (g2 == 1) & (g3 == 1)) | ((g1 == 2) & (g2 == 1) & (g3 == 1)) |
           ((g1 == 1) & (g2 == 2) & (g3 == 1)) | ((g1 == 1) & (g2 == 1) & (g3 == 2));
}

// Ace low first, then once more with the ace counted high.
inline bool isStraightWithOneWild(const HandFacts& f, int wilds)
{
    return (wilds >= 1) & (fourFitAStraight(f.sorted) | fourFitAStraight(AceHigh(f).v));
}

inline bool isStraightFlushWithOneWild(const HandFacts& f, int wilds)
{
    return isFlushWithOneWild(f, wilds) & isStraightWithOneWild(f, wilds);
}

inline bool isWildRoyalWithOneWild(const HandFacts& f, int wilds)
{
    const int16_t a = f.sorted[0], b = f.sorted[1], c = f.sorted[2], d = f.sorted[3];
    const bool values = ((a == 10) & (b == 11) & (c == 12) & (d == 13)) |
                        ((a == 1) & (((b == 11) & (c == 12) & (d == 13)) | ((b == 10) & (c == 12) & (d == 13)) |
                                     ((b == 10) & (c == 11) & (d == 13)) | ((b == 10) & (c == 11) & (d == 12))));
    return isFlushWithOneWild(f, wilds) & values;
}

// Two neighbouring sorted values are equal: a pair among the natural cards,
// which the wild card makes three.
inline bool isThreeOfAKindWithOneWild(const HandFacts& f, int wilds)
{
    return (wilds >= 1) & (f.equal != 0);
}

// A king or an ace among the natural cards: the wild card pairs it.
inline bool isKingsOrBetterWithOneWild(const HandFacts& f, int wilds)
{
    const int16_t* v = f.value;
    return (wilds >= 1) & ((v[0] == 13) | (v[0] == 1) | (v[1] == 13) | (v[1] == 1) | (v[2] == 13) | (v[2] == 1) |
                           (v[3] == 13) | (v[3] == 1));
}

// ---- two wild cards: the natural cards are at positions 0..2 (values a..c)

inline bool isFlushWithTwoWilds(const HandFacts& f, int wilds)
{
    return (wilds >= 2) & (f.suit[1] == f.suit[0]) & (f.suit[2] == f.suit[0]);
}

// Three different values that fit into five consecutive ones: gaps of at
// least 1 adding up to at most 4.
inline bool threeFitAStraight(const int16_t* v)
{
    const int g1 = v[1] - v[0], g2 = v[2] - v[1];
    return (g1 >= 1) & (g2 >= 1) & (g1 + g2 <= 4);
}

inline bool isStraightWithTwoWilds(const HandFacts& f, int wilds)
{
    return (wilds >= 2) & (threeFitAStraight(f.sorted) | threeFitAStraight(AceHigh(f).v));
}

inline bool isStraightFlushWithTwoWilds(const HandFacts& f, int wilds)
{
    return isStraightWithTwoWilds(f, wilds) & isFlushWithTwoWilds(f, wilds);
}

// Suited, and three different values out of A, 10, J, Q, K.
inline bool isWildRoyalWithTwoWilds(const HandFacts& f, int wilds)
{
    auto royal = [](int16_t v) { return (v == 1) | ((v >= 10) & (v <= 13)); };
    const int16_t a = f.sorted[0], b = f.sorted[1], c = f.sorted[2];
    return isFlushWithTwoWilds(f, wilds) & royal(a) & royal(b) & royal(c) & (a < b) & (b < c);
}

inline bool isFourOfAKindWithTwoWilds(const HandFacts& f, int wilds)
{
    return (wilds >= 2) & ((f.equal & (kAB | kBC)) != 0); // a = b or b = c
}

// ---- the lists, best category first; the first test that holds names the hand

inline Category oneWildCategory(const HandFacts& f, int wilds)
{
    const uint32_t holds =
        uint32_t(isWildRoyalWithOneWild(f, wilds)) | uint32_t(isFourOfAKind(f)) << 1 |
        uint32_t(isStraightFlushWithOneWild(f, wilds)) << 2 | uint32_t(isThreeOfAKind(f)) << 3 |
        uint32_t(isTwoPair(f)) << 4 | uint32_t(isFlushWithOneWild(f, wilds)) << 5 |
        uint32_t(isStraightWithOneWild(f, wilds)) << 6 | uint32_t(isThreeOfAKindWithOneWild(f, wilds)) << 7 |
        uint32_t(isKingsOrBetterWithOneWild(f, wilds)) << 8;
    static constexpr std::array<Category, 10> kAnswers{
        Category::WildRoyalFlush, Category::FiveOfAKind, Category::StraightFlush, Category::FourOfAKind,
        Category::FullHouse,      Category::Flush,       Category::Straight,      Category::ThreeOfAKind,
        Category::KingsOrBetter,  Category::None,
    };
    return firstThatHolds(holds, kAnswers);
}

// Two wild cards and any card make three of a kind, so this always wins.
inline Category twoWildsCategory(const HandFacts& f, int wilds)
{
    const uint32_t holds = uint32_t(isWildRoyalWithTwoWilds(f, wilds)) | uint32_t(isThreeOfAKind(f)) << 1 |
                           uint32_t(isStraightFlushWithTwoWilds(f, wilds)) << 2 |
                           uint32_t(isFourOfAKindWithTwoWilds(f, wilds)) << 3 |
                           uint32_t(isFlushWithTwoWilds(f, wilds)) << 4 | uint32_t(isStraightWithTwoWilds(f, wilds)) << 5;
    static constexpr std::array<Category, 7> kAnswers{
        Category::WildRoyalFlush, Category::FiveOfAKind, Category::StraightFlush, Category::FourOfAKind,
        Category::Flush,          Category::Straight,    Category::ThreeOfAKind,
    };
    return firstThatHolds(holds, kAnswers);
}

} // namespace eval_detail
