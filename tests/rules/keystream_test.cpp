// The strong generator's stream: ChaCha20 under the key its source gave,
// keyed again on schedule, and never keyed alike twice by the system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <set>
#include <vector>

#include "cards/keystream.h"
#include "cards/random.h"
#include "entropy/os_entropy.h"
#include "entropy/strong_random.h"

namespace {

// A source that hands out 44-byte keys 0, 1, 2, ... (every byte the key's
// number plus its position) and counts its calls.
struct CountingSource {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    bool failAfterFirst = false;

    bool operator()(std::span<uint8_t> out) const
    {
        const int call = (*calls)++;
        if (failAfterFirst && call > 0) {
            out[0] = 0xAA; // a failing source may leave anything behind
            return false;
        }
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = uint8_t(call * 64 + i);
        return true;
    }
};

struct KeyAndNonce {
    chacha20::Key key;
    chacha20::Nonce nonce;
};

KeyAndNonce keyNumber(int call)
{
    uint8_t bytes[44];
    for (size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = uint8_t(call * 64 + i);
    KeyAndNonce k{};
    for (size_t i = 0; i < 8; ++i)
        k.key[i] = chacha20::loadLittleEndian(bytes + 4 * i);
    for (size_t i = 0; i < 3; ++i)
        k.nonce[i] = chacha20::loadLittleEndian(bytes + 32 + 4 * i);
    return k;
}

// The eight draws one block gives.
std::vector<uint64_t> drawsOf(const chacha20::Block& b)
{
    std::vector<uint64_t> draws;
    for (size_t i = 0; i < 8; ++i)
        draws.push_back(uint64_t(b[2 * i]) | uint64_t(b[2 * i + 1]) << 32);
    return draws;
}

std::vector<uint64_t> take(Keystream& s, int n)
{
    std::vector<uint64_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(s.next());
    return out;
}

TEST(Keystream, IsChaCha20UnderTheSourcesKey)
{
    CountingSource source;
    Keystream stream(source);
    const KeyAndNonce k = keyNumber(0);
    for (uint32_t counter = 0; counter < 3; ++counter)
        EXPECT_EQ(take(stream, 8), drawsOf(chacha20::block(k.key, counter, k.nonce))) << "block " << counter;
    EXPECT_EQ(*source.calls, 1);
    EXPECT_EQ(stream.keyings(), 1u);
}

TEST(Keystream, KeysAgainAfterTheGivenOutputMixingInTheOldKeysNextBlock)
{
    CountingSource source;
    Keystream stream(source, 2 * 64); // two blocks per key
    const KeyAndNonce first = keyNumber(0);
    EXPECT_EQ(take(stream, 16), [&] {
        auto a = drawsOf(chacha20::block(first.key, 0, first.nonce));
        auto b = drawsOf(chacha20::block(first.key, 1, first.nonce));
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }());
    EXPECT_EQ(*source.calls, 1);

    // The seventeenth draw needs a third block: a new key, from the source's
    // second answer and the first key's third block, which is never handed out.
    const uint64_t draw = stream.next();
    EXPECT_EQ(*source.calls, 2);
    EXPECT_EQ(stream.keyings(), 2u);
    const chacha20::Block hidden = chacha20::block(first.key, 2, first.nonce);
    const KeyAndNonce fresh = keyNumber(1);
    KeyAndNonce second{};
    for (size_t i = 0; i < 8; ++i)
        second.key[i] = hidden[i] ^ fresh.key[i];
    for (size_t i = 0; i < 3; ++i)
        second.nonce[i] = hidden[8 + i] ^ fresh.nonce[i];
    const auto expected = drawsOf(chacha20::block(second.key, 0, second.nonce));
    EXPECT_EQ(draw, expected[0]);
    EXPECT_NE(draw, drawsOf(hidden)[0]);
    const auto rest = take(stream, 7);
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), expected.begin() + 1));

    take(stream, 8 + 16 * 10);
    EXPECT_EQ(stream.keyings(), 2u + 10);
    EXPECT_EQ(*source.calls, 2 + 10);
}

TEST(Keystream, ASourceThatFailsLaterStillMovesToAHiddenKey)
{
    CountingSource failing{.failAfterFirst = true};
    Keystream stream(failing, 64);
    const KeyAndNonce first = keyNumber(0);
    EXPECT_EQ(take(stream, 8), drawsOf(chacha20::block(first.key, 0, first.nonce)));
    const std::vector<uint64_t> after = take(stream, 8); // no throw
    EXPECT_EQ(*failing.calls, 2);
    EXPECT_EQ(stream.keyings(), 2u);
    const chacha20::Block hidden = chacha20::block(first.key, 1, first.nonce);
    KeyAndNonce erased{};
    std::copy(hidden.begin(), hidden.begin() + 8, erased.key.begin());
    std::copy(hidden.begin() + 8, hidden.begin() + 11, erased.nonce.begin());
    EXPECT_EQ(after, drawsOf(chacha20::block(erased.key, 0, erased.nonce)));
}

TEST(Keystream, NoEntropyAtTheStartIsAnError)
{
    EXPECT_THROW(Keystream([](std::span<uint8_t>) { return false; }), std::runtime_error);
    EXPECT_THROW(Keystream(Keystream::EntropySource{}), std::runtime_error);
}

TEST(Keystream, TheSystemKeysEveryStreamAfresh)
{
    // The default schedule: one keying per MiB of output, each from the system.
    int calls = 0;
    Keystream stream([&calls](std::span<uint8_t> out) {
        ++calls;
        return readOsEntropy(out);
    });
    constexpr int kDrawsPerKey = int(Keystream::kDefaultRekeyBytes / 8);
    take(stream, 3 * kDrawsPerKey);
    EXPECT_EQ(calls, 3);
    stream.next();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(stream.keyings(), 4u);

    std::set<uint64_t> firstDraws;
    for (int i = 0; i < 100; ++i) {
        Keystream s = osKeystream();
        EXPECT_TRUE(firstDraws.insert(s.next()).second);
    }
}

// The table's own generator runs the stream: with the same key source it
// makes the same draws, and the bounded draws are exactly those of the
// stream's output scaled.
TEST(Keystream, BehindTheTablesGenerator)
{
    Random random{Keystream(CountingSource{})};
    Keystream same(CountingSource{});
    for (int i = 0; i < 1000; ++i) {
        uint64_t x;
        std::optional<uint64_t> expected;
        do {
            x = same.next();
            expected = scaleToRange<uint64_t>(x, 52);
        } while (!expected);
        ASSERT_EQ(random.randomUpTo(51), int16_t(*expected)) << "draw " << i;
    }
}

} // namespace
