// The table's random draws: range, coverage and uniformity.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cards/random.h"
#include "entropy/strong_random.h"

namespace {

TEST(RandomUpTo, StaysWithinTheBound)
{
    Random random(12345);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(random.randomUpTo(0), 0);

    struct Case {
        int16_t bound;
        bool reachesBound;
    };
    for (const Case c : {Case{5, true}, Case{51, true}, Case{53, true}, Case{70, true}}) {
        std::vector<int> seen(c.bound + 1, 0);
        for (int i = 0; i < 200 * (c.bound + 1); ++i) {
            const int16_t r = random.randomUpTo(c.bound);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, c.bound);
            ++seen[r];
        }
        for (int v = 0; v <= c.bound; ++v)
            EXPECT_GT(seen[v], 0) << "bound " << c.bound << " never gave " << v;
    }
}

TEST(RandomUpTo, SameSeedSameSequence)
{
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int16_t x = a.randomUpTo(51);
        EXPECT_EQ(x, b.randomUpTo(51));
        differs |= x != c.randomUpTo(51);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomUpTo, EntropySeededGeneratorsDiffer)
{
    Random a = strongRandom(), b = strongRandom();
    int same = 0;
    for (int i = 0; i < 64; ++i)
        same += a.next() == b.next();
    EXPECT_LT(same, 2);
}

// Pearson's chi-square over the 54 deck positions of Double Joker Poker. With
// 53 degrees of freedom the 0.1% critical value is about 90.2; the seed is
// fixed, so the test is repeatable.
TEST(RandomUpTo, DeckPositionsAreUniform)
{
    Random random(20240601);
    constexpr int kCells = 54;
    constexpr int kDraws = kCells * 2000;
    std::array<int, kCells> counts{};
    for (int i = 0; i < kDraws; ++i)
        ++counts[random.randomUpTo(kCells - 1)];
    const double expected = double(kDraws) / kCells;
    double chi2 = 0;
    for (int n : counts)
        chi2 += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi2, 90.2);
}

} // namespace
