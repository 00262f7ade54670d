#pragma once
// The natural-card tests. They are not exclusive (a full house also passes
// isThreeOfAKind and isTwoPair); the order in which an evaluator asks them
// makes its answer the best category. The wild evaluators reuse them on hands
// with wild cards, whose high values (15, 16) keep them from matching.
#include "eval/category.h"
#include "eval/hand_facts.h"

namespace eval_detail {

// Suits at positions 1..4 all equal the suit at position 0.
inline bool isFlush(const HandFacts& f)
{
    const int16_t* s = f.suit;
    return s[1] == s[0] && s[2] == s[0] && s[3] == s[0] && s[4] == s[0];
}

// (a, b, c, d, e) = (1, 10, 11, 12, 13): the ace-high run.
inline bool isRoyal(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return v[0] == 1 && v[1] == 10 && v[2] == 11 && v[3] == 12 && v[4] == 13;
}

// Five consecutive values, or the ace-high run; never a run through the ace.
inline bool isStraight(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return (v[1] == v[0] + 1 && v[2] == v[1] + 1 && v[3] == v[2] + 1 && v[4] == v[3] + 1) || isRoyal(f);
}

inline bool isFourOfAKind(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return (v[0] == v[1] && v[1] == v[2] && v[2] == v[3]) || (v[1] == v[2] && v[2] == v[3] && v[3] == v[4]);
}

inline bool isFullHouse(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return (v[0] == v[1] && v[1] == v[2] && v[3] == v[4]) || (v[0] == v[1] && v[2] == v[3] && v[3] == v[4]);
}

inline bool isThreeOfAKind(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return (v[0] == v[1] && v[1] == v[2]) || (v[1] == v[2] && v[2] == v[3]) || (v[2] == v[3] && v[3] == v[4]);
}

inline bool isTwoPair(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return (v[0] == v[1] && (v[2] == v[3] || v[3] == v[4])) || (v[1] == v[2] && v[3] == v[4]);
}

// A pair of aces, or two equal neighbouring sorted values above the
// threshold: 10 for jacks or better, 9 for tens, 12 for kings.
inline bool isHighPair(const HandFacts& f, int threshold)
{
    const int16_t* v = f.sorted;
    if (v[0] == 1 && v[1] == 1)
        return true;
    for (int i = 0; i < 4; ++i)
        if (v[i] == v[i + 1] && v[i] > threshold)
            return true;
    return false;
}

inline constexpr int kJacksThreshold = 10;
inline constexpr int kTensThreshold = 9;
inline constexpr int kKingsThreshold = 12;

inline bool isJacksOrBetter(const HandFacts& f) { return isHighPair(f, kJacksThreshold); }
inline bool isTensOrBetter(const HandFacts& f) { return isHighPair(f, kTensThreshold); }
inline bool isKingsOrBetter(const HandFacts& f) { return isHighPair(f, kKingsThreshold); }

// The natural order of tests, shared by every evaluator for a hand without
// wild cards; the games differ in the royal's name and the lowest pair.
inline Category naturalCategory(const HandFacts& f, Category royal, int pairThreshold, Category pair)
{
    if (isFlush(f)) {
        if (isStraight(f))
            return isRoyal(f) ? royal : Category::StraightFlush;
        return Category::Flush;
    }
    if (isStraight(f))
        return Category::Straight;
    if (isFourOfAKind(f))
        return Category::FourOfAKind;
    if (isFullHouse(f))
        return Category::FullHouse;
    if (isThreeOfAKind(f))
        return Category::ThreeOfAKind;
    if (isTwoPair(f))
        return Category::TwoPair;
    if (isHighPair(f, pairThreshold))
        return pair;
    return Category::None;
}

// The kind of a four of a kind, from the values at positions 0..2 as they
// stand: at least two of the first three cards belong to the four, so any
// order of the cards gives the same answer. For a hand that is no four of a
// kind the answer means nothing.
inline Category fourOfAKindFlavor(const Deck& deck, const int16_t* hand)
{
    checkCards(hand, 3);
    const int16_t v0 = deck[hand[0]].getValue();
    const int16_t v1 = deck[hand[1]].getValue();
    const int16_t v2 = deck[hand[2]].getValue();
    int16_t q = 0;
    if (v0 == v1)
        q = v0;
    else if (v0 == v2)
        q = v0;
    else if (v1 == v2)
        q = v1;
    if (q == 1)
        return Category::FourAces;
    if (q < 5)
        return Category::FourOfAKind234;
    return Category::FourOfAKind5toK;
}

} // namespace eval_detail
