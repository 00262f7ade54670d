#pragma once
// What every test of a hand looks at, read once per evaluation: the five
// cards' values and suits in position order, and the values sorted. The
// evaluators' tests are pure functions of these facts, so reading the deck
// once gives exactly the answers of reading it afresh in every test.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "cards/game_state.h"

namespace eval_detail {

// Ascending order of five values with a fixed network of nine
// compare-exchanges; min/max compile to branch-free moves, which matters
// for random hands. For plain integers this is the same order as sortFive.
template <typename T>
inline void sortFiveValues(T* v)
{
    auto cx = [v](int i, int j) {
        const T lo = v[i] < v[j] ? v[i] : v[j];
        const T hi = v[i] < v[j] ? v[j] : v[i];
        v[i] = lo;
        v[j] = hi;
    };
    cx(0, 1);
    cx(3, 4);
    cx(2, 4);
    cx(2, 3);
    cx(0, 3);
    cx(0, 2);
    cx(1, 4);
    cx(1, 3);
    cx(1, 2);
}

struct HandFacts {
    int16_t value[5]; // by position 0..4 of the sorted hand
    int16_t suit[5];
    int16_t sorted[5]; // the values ascending: a, b, c, d, e
    // Which neighbouring sorted values are equal: bit 0 a = b, bit 1 b = c,
    // bit 2 c = d, bit 3 d = e. Every test of pairs, threes and fours is a
    // question about these four bits.
    unsigned equal;
};

[[noreturn]] inline void throwNoCard(int position, int16_t index)
{
    throw std::out_of_range("hand position " + std::to_string(position) + " holds deck index " +
                            std::to_string(index) + ", which is no card");
}

// Checks that positions 0..count-1 hold cards (deck indices 0..53; slot 54
// never holds one). Done before anything is changed, so a bad hand comes back
// as it was.
inline void checkCards(const int16_t* hand, int count)
{
    bool bad = false;
    for (int i = 0; i < count; ++i)
        bad |= static_cast<uint16_t>(hand[i]) >= kFirstJoker + 2;
    if (bad) [[unlikely]]
        for (int i = 0; i < count; ++i)
            if (static_cast<uint16_t>(hand[i]) >= kFirstJoker + 2)
                throwNoCard(i, hand[i]);
}

// Sorts hand[0..4] ascending by deck index in place (the evaluators' side
// effect) and reads the facts of the sorted hand.
inline HandFacts readHand(const Deck& deck, int16_t* hand)
{
    checkCards(hand, 5);
    // Sorted in registers and read from there; the caller's copy is written
    // back on the side, not read again.
    int16_t index[5] = {hand[0], hand[1], hand[2], hand[3], hand[4]};
    sortFiveValues(index);
    HandFacts f;
    for (int i = 0; i < 5; ++i) {
        hand[i] = index[i];
        const cCard& card = deck[index[i]];
        f.value[i] = card.getValue();
        f.suit[i] = card.getSuit();
        f.sorted[i] = f.value[i];
    }
    sortFiveValues(f.sorted);
    const int16_t* v = f.sorted;
    f.equal = unsigned(v[0] == v[1]) | unsigned(v[1] == v[2]) << 1 | unsigned(v[2] == v[3]) << 2 |
              unsigned(v[3] == v[4]) << 3;
    return f;
}

// The sorted values with every ace (1) counted as 14, sorted again; wild
// values (15, 16) stay last.
struct AceHigh {
    int16_t v[5];
    explicit AceHigh(const HandFacts& f)
    {
        for (int i = 0; i < 5; ++i)
            v[i] = f.sorted[i] == 1 ? int16_t{14} : f.sorted[i];
        sortFiveValues(v);
    }
};

} // namespace eval_detail
