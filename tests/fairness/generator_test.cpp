// The generator behind every deal: keyed from the operating system's
// entropy, unpredictable from its past output, every bit of a seed counts,
// and its scaling to a range is exactly uniform.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "entropy/strong_random.h"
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
    Random random(99);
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
    const Random::Seed base{0x01234567, 0x89abcdef, 0xdeadbeef, 0x0badf00d,
                             0x13579bdf, 0x2468ace0, 0xfedcba98, 0x76543210};
    Random reference(base);
    std::vector<uint64_t> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(reference.next());
    std::set<std::vector<uint64_t>> streams{first};
    for (int bit = 0; bit < 256; ++bit) {
        Random::Seed flipped = base;
        flipped[bit / 32] ^= 1u << (bit % 32);
        Random r(flipped);
        std::vector<uint64_t> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(r.next());
        EXPECT_TRUE(streams.insert(out).second) << "flipping seed bit " << bit << " changed nothing";
    }
}

TEST(Seeding, TheOperatingSystemGivesFreshBitsEveryTime)
{
    std::set<Random::Seed> seeds;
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
        Random ra = strongRandom(), rb = strongRandom();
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
        Random ra = strongRandom(), rb = strongRandom();
        TablePlay a(state, ra, evaluator, cashier), b(state, rb, evaluator, cashier);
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

// A Mersenne Twister's next output follows from its last 312: untemper them
// into its state and run one more step. That prediction comes true for the
// seeded generator (which shows the attack is right) and must fail for the
// one the game deals with.
namespace twister {
constexpr int kN = 312, kM = 156;

uint64_t untemper(uint64_t y)
{
    y ^= y >> 43;
    y ^= (y << 37) & 0xFFF7EEE000000000u;
    uint64_t x = y;
    for (int i = 0; i < 4; ++i)
        x = y ^ ((x << 17) & 0x71D67FFFEDA60000u);
    y = x;
    for (int i = 0; i < 3; ++i)
        x = y ^ ((x >> 29) & 0x5555555555555555u);
    return x;
}

uint64_t temper(uint64_t y)
{
    y ^= (y >> 29) & 0x5555555555555555u;
    y ^= (y << 17) & 0x71D67FFFEDA60000u;
    y ^= (y << 37) & 0xFFF7EEE000000000u;
    return y ^ (y >> 43);
}

// The output after `seen` (the last kN outputs, oldest first).
uint64_t predictNext(const std::vector<uint64_t>& seen)
{
    std::vector<uint64_t> x;
    for (uint64_t out : seen)
        x.push_back(untemper(out));
    const uint64_t y = (x[0] & 0xFFFFFFFF80000000u) | (x[1] & 0x7FFFFFFFu);
    return temper(x[kM] ^ (y >> 1) ^ ((y & 1) ? 0xB5026F5AA96619E9u : 0));
}

int predictedRight(Random& random, int tries)
{
    std::vector<uint64_t> seen;
    for (int i = 0; i < kN; ++i)
        seen.push_back(random.next());
    int right = 0;
    for (int t = 0; t < tries; ++t) {
        const uint64_t guess = predictNext(seen);
        const uint64_t actual = random.next();
        right += guess == actual;
        seen.erase(seen.begin());
        seen.push_back(actual);
    }
    return right;
}
} // namespace twister

TEST(StrongGenerator, PastOutputDoesNotGiveAwayTheNext)
{
    Random seeded(20240601);
    EXPECT_EQ(twister::predictedRight(seeded, 1000), 1000);
    Random table = strongRandom();
    EXPECT_EQ(twister::predictedRight(table, 1000), 0);
}

// Two strong generators under the same key source deal alike (copies and
// replays of the strong generator are possible in tests), and any change to
// one key byte changes everything.
TEST(StrongGenerator, SameKeySameDrawsOtherKeyOtherDraws)
{
    Random a{repeatableKeystream(1)}, b{repeatableKeystream(1)}, c{repeatableKeystream(2)};
    int sameAsC = 0;
    for (int i = 0; i < 10'000; ++i) {
        const uint64_t x = a.next();
        ASSERT_EQ(x, b.next()) << "draw " << i;
        sameAsC += x == c.next();
    }
    EXPECT_EQ(sameAsC, 0);
}

} // namespace
