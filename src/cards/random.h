#pragma once
#include <cstdint>
#include <random>

// The one random generator of the table. Seeded once (from the operating
// system's entropy, or from a fixed seed for repeatable deals) and then drawn
// from; a bounded draw is exactly uniform, with no modulo or float bias.
class cRandom {
public:
    cRandom();                           // 256 bits of OS entropy
    explicit cRandom(uint64_t seed);     // repeatable

    // A whole number from 0 to n inclusive, each equally likely (n >= 0).
    int16_t randomUpTo(int16_t n);

    // Raw 64-bit output, for statistical test batteries.
    uint64_t next() { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};
