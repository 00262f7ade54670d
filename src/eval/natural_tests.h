#pragma once
// The natural-card tests. They are not exclusive (a full house also passes
// isThreeOfAKind and isTwoPair); the order in which an evaluator asks them
// makes its answer the best category. The wild evaluators reuse them on hands
// with wild cards, whose high values (15, 16) keep them from matching.
//
// Speed: the conditions are combined with & and | rather than && and ||, so
// that random hands do not pay for mispredicted branches; the answers are
// the same.
#include <array>
#include <bit>
#include <cstddef>

#include "eval/category.h"
#include "eval/hand_facts.h"

namespace eval_detail {

// Bits of HandFacts::equal.
inline constexpr unsigned kAB = 1, kBC = 2, kCD = 4, kDE = 8;

constexpr bool has(unsigned equal, unsigned bits) { return (equal & bits) == bits; }

// a = b = c = d, or b = c = d = e
constexpr bool fourOfAKindPattern(unsigned eq) { return has(eq, kAB | kBC | kCD) || has(eq, kBC | kCD | kDE); }
// a = b = c and d = e, or a = b and c = d = e
constexpr bool fullHousePattern(unsigned eq) { return has(eq, kAB | kBC | kDE) || has(eq, kAB | kCD | kDE); }
// a = b = c, or b = c = d, or c = d = e
constexpr bool threeOfAKindPattern(unsigned eq)
{
    return has(eq, kAB | kBC) || has(eq, kBC | kCD) || has(eq, kCD | kDE);
}
// a = b and (c = d or d = e), or b = c and d = e
constexpr bool twoPairPattern(unsigned eq)
{
    return has(eq, kAB | kCD) || has(eq, kAB | kDE) || has(eq, kBC | kDE);
}

// Bit eq of the mask says whether the pattern eq passes the test: one shift
// instead of a chain of branches.
constexpr uint16_t patternMask(bool (*test)(unsigned))
{
    uint16_t mask = 0;
    for (unsigned eq = 0; eq < 16; ++eq)
        mask |= uint16_t(test(eq) ? 1u << eq : 0u);
    return mask;
}
inline constexpr uint16_t kFourOfAKindMask = patternMask(fourOfAKindPattern);
inline constexpr uint16_t kFullHouseMask = patternMask(fullHousePattern);
inline constexpr uint16_t kThreeOfAKindMask = patternMask(threeOfAKindPattern);
inline constexpr uint16_t kTwoPairMask = patternMask(twoPairPattern);

inline bool isFourOfAKind(const HandFacts& f) { return (kFourOfAKindMask >> f.equal) & 1; }
inline bool isFullHouse(const HandFacts& f) { return (kFullHouseMask >> f.equal) & 1; }
inline bool isThreeOfAKind(const HandFacts& f) { return (kThreeOfAKindMask >> f.equal) & 1; }
inline bool isTwoPair(const HandFacts& f) { return (kTwoPairMask >> f.equal) & 1; }

// Suits at positions 1..4 all equal the suit at position 0.
inline bool isFlush(const HandFacts& f)
{
    const int16_t* s = f.suit;
    return (s[1] == s[0]) & (s[2] == s[0]) & (s[3] == s[0]) & (s[4] == s[0]);
}

// (a, b, c, d, e) = (1, 10, 11, 12, 13): the ace-high run. With no two
// sorted values equal, a = 1, b = 10 and e = 13 leave c = 11 and d = 12.
inline bool isRoyal(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return (f.equal == 0) & (v[0] == 1) & (v[1] == 10) & (v[4] == 13);
}

// Five consecutive values, or the ace-high run; never a run through the ace.
// Five different ascending values with e = a + 4 are consecutive.
inline bool isStraight(const HandFacts& f)
{
    const int16_t* v = f.sorted;
    return ((f.equal == 0) & (v[4] - v[0] == 4)) | isRoyal(f);
}

// A pair of aces, or two equal neighbouring sorted values above the
// threshold: 10 for jacks or better, 9 for tens, 12 for kings.
inline bool isHighPair(const HandFacts& f, int threshold)
{
    const int16_t* v = f.sorted;
    // Bit i: sorted value i is above the threshold; it counts where it
    // equals its right-hand neighbour.
    const unsigned above = unsigned(v[0] > threshold) | unsigned(v[1] > threshold) << 1 |
                           unsigned(v[2] > threshold) << 2 | unsigned(v[3] > threshold) << 3;
    return ((v[0] == 1) & (v[1] == 1)) | ((f.equal & above) != 0);
}

inline constexpr int kJacksThreshold = 10;
inline constexpr int kTensThreshold = 9;
inline constexpr int kKingsThreshold = 12;

inline bool isJacksOrBetter(const HandFacts& f) { return isHighPair(f, kJacksThreshold); }
inline bool isTensOrBetter(const HandFacts& f) { return isHighPair(f, kTensThreshold); }
inline bool isKingsOrBetter(const HandFacts& f) { return isHighPair(f, kKingsThreshold); }

// An evaluator's list of tests, best category first, as data: bit i of
// `holds` says whether test i holds, and the answer is that of the first one
// that does, or the list's last answer when none does. Every test is worked
// out, without branches, and then one lookup picks the answer: the same
// answer as asking the tests one by one and stopping at the first yes, but
// without the mispredicted branches that random hands cause.
template <size_t N>
inline Category firstThatHolds(uint32_t holds, const std::array<Category, N>& answers)
{
    static_assert(N >= 1 && N <= 32);
    return answers[std::countr_zero(holds | uint32_t{1} << (N - 1))];
}

// The natural order of tests, shared by every evaluator for a hand without
// wild cards; the games differ in the royal's name and the lowest pair.
// "If isFlush: the royal if also isStraight and isRoyal, the straight flush
// if isStraight only, else the flush; else isStraight, isFourOfAKind, ..."
template <Category royal, int pairThreshold, Category pair>
inline Category naturalCategory(const HandFacts& f)
{
    const bool flush = isFlush(f), straight = isStraight(f); // each asked once, used thrice
    const uint32_t holds = uint32_t(flush & straight & isRoyal(f)) | uint32_t(flush & straight) << 1 |
                           uint32_t(flush) << 2 | uint32_t(straight) << 3 | uint32_t(isFourOfAKind(f)) << 4 |
                           uint32_t(isFullHouse(f)) << 5 | uint32_t(isThreeOfAKind(f)) << 6 |
                           uint32_t(isTwoPair(f)) << 7 | uint32_t(isHighPair(f, pairThreshold)) << 8;
    static constexpr std::array<Category, 10> kAnswers{royal,
                                                       Category::StraightFlush,
                                                       Category::Flush,
                                                       Category::Straight,
                                                       Category::FourOfAKind,
                                                       Category::FullHouse,
                                                       Category::ThreeOfAKind,
                                                       Category::TwoPair,
                                                       pair,
                                                       Category::None};
    return firstThatHolds(holds, kAnswers);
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
