/*
 * Counts, per category, every five-card hand of the deck by running each combination of ascending
 * deck indices through the evaluator front.
 */
#include "eval/category_count.h"

#include "eval/hand_evaluator.h"

CategoryCounts countAllHands(const GameState& state)
{
    cHandEvaluator front(state);
    // This call is needed first, because evaluateCategory throws std::logic_error without it.
    front.HE_Initialize();
    CategoryCounts counts{};
    // With lastCardIndex 51 that is 52 cards and 2,598,960 hands.
    const int16_t n = state.lastCardIndex + 1;
    int16_t hand[5];
    for (int16_t i = 0; i < n; ++i)
        for (int16_t j = i + 1; j < n; ++j)
            for (int16_t k = j + 1; k < n; ++k)
                for (int16_t l = k + 1; l < n; ++l)
                    for (int16_t m = l + 1; m < n; ++m) {
                        hand[0] = i;
                        hand[1] = j;
                        hand[2] = k;
                        hand[3] = l;
                        hand[4] = m;
                        ++counts[static_cast<size_t>(front.evaluateCategory(hand))];
                    }
    return counts;
}
