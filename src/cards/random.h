#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

// The one random generator of the table. Seeded once (from the operating
// system's entropy, or from a fixed seed for repeatable deals) and then drawn
// from; a bounded draw is exactly uniform, with no modulo or float bias.
class cRandom {
public:
    using Seed = std::array<uint32_t, 8>; // 256 bits

    cRandom();                           // a fresh Seed from the operating system's entropy
    explicit cRandom(uint64_t seed);     // repeatable
    explicit cRandom(const Seed& seed);  // repeatable; every one of the 256 bits counts

    // A whole number from 0 to n inclusive, each equally likely (n >= 0).
    int16_t randomUpTo(int16_t n);

    // Raw 64-bit output, for statistical test batteries.
    uint64_t next() { return m_engine(); }

private:
    std::mt19937_64 m_engine;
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

// 256 bits from the operating system's entropy source (getrandom, or
// /dev/urandom where that is missing). Each call reads new bits.
cRandom::Seed osEntropySeed();
