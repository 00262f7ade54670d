// The generator behind every deal: seeded from 256 bits of the operating
// system's entropy, every bit of the seed counts, and its scaling to a range
// is exactly uniform.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fair_table.h"

namespace {

// Over every output of a narrow generator, each result of 0..span-1 comes
// from exactly the same number of outputs, and fewer than span outputs are
// drawn again. That is the whole proof that the scaling adds no bias; the
// 64-bit generator runs the same code.
template <typename U>
void expectExactlyUniform(unsigned maxSpan)
{
    constexpr uint64_t kOutputs = uint64_t(std::numeric_limits<U>::max()) + 1;
    for (unsigned span = 1; span <= maxSpan; ++span) {
        std::vector<uint64_t> hits(span, 0);
        uint64_t rejected = 0;
        for (uint64_t x = 0; x < kOutputs; ++x) {
            const auto r = scaleToRange<U>(static_cast<U>(x), static_cast<U>(span));
            if (r) {
                ASSERT_LT(*r, span);
                ++hits[*r];
            } else {
                ++rejected;
            }
        }
        ASSERT_LT(rejected, span);
        ASSERT_EQ(rejected, kOutputs % span);
        for (unsigned v = 0; v < span; ++v)
            ASSERT_EQ(hits[v], kOutputs / span) << "span " << span << " value " << v;
    }
}

TEST(ScaleToRange, EveryResultComesFromEquallyManyOutputs)
{
    expectExactlyUniform<uint8_t>(255);
    expectExactlyUniform<uint16_t>(71); // the widest range the game asks for is 0..70
}

TEST(ScaleToRange, RandomUpToStaysInRangeForEveryBound)
{
    cRandom random(99);
    for (int16_t n = 0; n <= 70; ++n) {
        for (int i = 0; i < 200; ++i) {
            const int16_t r = random.randomUpTo(n);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, n);
        }
    }
}

// Each of the 256 seed bits on its own changes the stream: the seed is not
// folded down to fewer bits on the way into the generator.
TEST(Seeding, EveryOneOfTheSeedBitsCounts)
{
    const cRandom::Seed base{0x01234567, 0x89abcdef, 0xdeadbeef, 0x0badf00d,
                             0x13579bdf, 0x2468ace0, 0xfedcba98, 0x76543210};
    cRandom reference(base);
    std::vector<uint64_t> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(reference.next());
    std::set<std::vector<uint64_t>> streams{first};
    for (int bit = 0; bit < 256; ++bit) {
        cRandom::Seed flipped = base;
        flipped[bit / 32] ^= 1u << (bit % 32);
        cRandom r(flipped);
        std::vector<uint64_t> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(r.next());
        EXPECT_TRUE(streams.insert(out).second) << "flipping seed bit " << bit << " changed nothing";
    }
}

TEST(Seeding, TheOperatingSystemGivesFreshBitsEveryTime)
{
    std::set<cRandom::Seed> seeds;
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(seeds.insert(osEntropySeed()).second);
    // 256 random bits: an all-zero word in every one of 100 seeds would be absurd.
    for (size_t w = 0; w < 8; ++w) {
        bool anyNonZero = false;
        for (const auto& s : seeds)
            anyNonZero |= s[w] != 0;
        EXPECT_TRUE(anyNonZero) << "seed word " << w << " is always zero";
    }
}

// Two tables started one right after the other never deal alike: a clock
// seed would give them the same cards. The first ten deals of each pair are
// compared (a chance match of all fifty cards is below 1 in 10^80).
TEST(Seeding, GeneratorsCreatedBackToBackDealDifferently)
{
    std::set<std::vector<int16_t>> seen;
    for (int pair = 0; pair < 200; ++pair) {
        std::vector<int16_t> a, b;
        cRandom ra, rb;
        for (int i = 0; i < 50; ++i) {
            a.push_back(ra.randomUpTo(51));
            b.push_back(rb.randomUpTo(51));
        }
        EXPECT_NE(a, b) << "pair " << pair;
        EXPECT_TRUE(seen.insert(a).second);
        EXPECT_TRUE(seen.insert(b).second);
    }
}

// The same for whole tables: two windows opened together see different deals.
TEST(Seeding, TablesCreatedBackToBackDealDifferentFirstHands)
{
    int same = 0;
    for (int pair = 0; pair < 200; ++pair) {
        GameState state;
        state.selectGame(JACKS_OR_BETTER);
        cHandEvaluator evaluator(state);
        cCashier cashier(state);
        cRandom ra, rb;
        cTablePlay a(state, ra, evaluator, cashier), b(state, rb, evaluator, cashier);
        // The first two deals of each: a chance match of both is about 1 in 10^17.
        bool alike = true;
        for (int d = 0; d < 2; ++d) {
            a.deal();
            b.deal();
            alike &= std::equal(a.largeHand().begin(), a.largeHand().begin() + 5, b.largeHand().begin());
        }
        same += alike;
    }
    EXPECT_EQ(same, 0);
}

} // namespace
