#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <variant>

#include "cards/keystream.h"

// The one random generator of the table; a bounded draw is exactly uniform,
// with no modulo or float bias.
//
// For play it is cryptographically strong: the ChaCha20 keystream, keyed and
// regularly rekeyed from the operating system's entropy (see keystream.h; the
// rules never read it themselves: entropy/strong_random.h makes that one),
// so no number of seen cards tells the next one. With a fixed seed it is a
// Mersenne Twister instead, repeatable for tests and tools, and quick; its
// state follows from 312 outputs, so it never deals for real.
class Random {
public:
    using Seed = std::array<uint32_t, 8>; // 256 bits

    explicit Random(uint64_t seed);     // repeatable
    explicit Random(const Seed& seed);  // repeatable; every one of the 256 bits counts
    explicit Random(Keystream stream); // strong, with a stream keyed as the caller chose

    // A whole number from 0 to n inclusive, each equally likely (n >= 0).
    int16_t randomUpTo(int16_t n);

    // Raw 64-bit output, for statistical test batteries.
    uint64_t next()
    {
        if (auto* stream = std::get_if<Keystream>(&m_engine))
            return stream->next();
        return (*std::get_if<std::mt19937_64>(&m_engine))();
    }

private:
    std::variant<Keystream, std::mt19937_64> m_engine;
};

// Maps one raw output x of a W-bit generator to 0..span-1 (span >= 1), or to
// nothing for the lowest 2^W mod span outputs: the outputs that remain are a
// whole multiple of span, so x % span hits every result equally often, and a
// caller that draws again on nothing gets an exactly uniform result. Written
// for any width so that a test can check it over every output of a narrow one.
template <std::unsigned_integral U>
constexpr std::optional<U> scaleToRange(U x, U span)
{
    const U rejected = static_cast<U>(static_cast<U>(std::numeric_limits<U>::max() - span + 1) % span);
    if (x < rejected)
        return std::nullopt;
    return static_cast<U>(x % span);
}
