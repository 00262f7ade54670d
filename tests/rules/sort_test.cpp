// The merge sort, its merge step, sortFive, and the evaluators' five-value
// sorting network, which must order exactly as sortFive does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "cards/sort.h"
#include "eval/hand_facts.h"

namespace {

TEST(MergeSort, EmptyAndSingleRangesLeaveTheArrayAlone)
{
    const std::vector<int16_t> original{9, 3, 7, 1, 5, 2};
    for (auto [first, last] : {std::pair{3, 3}, std::pair{4, 2}, std::pair{0, 0}, std::pair{5, -1}}) {
        std::vector<int16_t> a = original;
        mergeSort(a.data(), first, last);
        EXPECT_EQ(a, original) << first << ".." << last;
    }
}

TEST(MergeSort, SortsOnlyTheRangeAgainstStdSort)
{
    std::mt19937 rng(7);
    for (int n : {2, 3, 5, 8, 63, 64, 65, 200}) { // both sides of the stack buffer
        for (int round = 0; round < 20; ++round) {
            std::vector<int16_t> a(n + 4);
            for (auto& x : a)
                x = static_cast<int16_t>(std::uniform_int_distribution<int>(-3, 40)(rng));
            std::vector<int16_t> expected = a;
            std::sort(expected.begin() + 2, expected.begin() + 2 + n);
            mergeSort(a.data(), 2, n + 1);
            ASSERT_EQ(a, expected) << "n=" << n;
        }
    }
}

TEST(MergeRuns, MergesTwoAscendingRuns)
{
    std::vector<int16_t> a{99, 1, 4, 4, 9, 2, 4, 10, 99};
    mergeRuns(a.data(), 1, 4, 7);
    EXPECT_EQ(a, (std::vector<int16_t>{99, 1, 2, 4, 4, 4, 9, 10, 99}));
    std::vector<int16_t> b{5, 6, 1, 2}; // right run entirely smaller
    mergeRuns(b.data(), 0, 1, 3);
    EXPECT_EQ(b, (std::vector<int16_t>{1, 2, 5, 6}));
}

TEST(SortFive, SortsEntriesZeroToFourOnly)
{
    std::array<int16_t, 11> hand{51, 7, 7, -1, 30, 11, 10, 9, 8, 7, 6};
    sortFive(hand.data());
    EXPECT_EQ(hand, (std::array<int16_t, 11>{-1, 7, 7, 30, 51, 11, 10, 9, 8, 7, 6}));

    std::array<int16_t, 6> ascending{-1, 0, 3, 3, 53, 2};
    const auto before = ascending;
    sortFive(ascending.data());
    EXPECT_EQ(ascending, before);
}

// Every array of five entries drawn from six values (duplicates and -1
// included): sortFive, mergeSort and the network agree.
TEST(SortFive, AgreesWithMergeSortAndTheEvaluatorsNetwork)
{
    const int16_t alphabet[6] = {-1, 0, 2, 16, 44, 54};
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        int16_t a[5], b[5], c[5];
        for (int i = 0, rest = code; i < 5; ++i, rest /= 6)
            a[i] = b[i] = c[i] = alphabet[rest % 6];
        sortFive(a);
        mergeSort(b, 0, 4);
        eval_detail::sortFiveValues(c);
        ASSERT_TRUE(std::equal(a, a + 5, b)) << code;
        ASSERT_TRUE(std::equal(a, a + 5, c)) << code;
        ASSERT_TRUE(std::is_sorted(a, a + 5));
    }
}

} // namespace
