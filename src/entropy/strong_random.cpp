/*
 * Turns the kernel bytes from readOsEntropy into a seed, a keystream and a Random for play.
 */
#include "entropy/strong_random.h"

#include <cstddef>
#include <random>

#include "entropy/os_entropy.h"

Random::Seed osEntropySeed()
{
    Random::Seed seed{};
    uint8_t bytes[sizeof seed];
    if (readOsEntropy(bytes)) {
        // Each word takes four bytes, lowest first: bytes 01 02 03 04 give 0x04030201.
        for (size_t i = 0; i < seed.size(); ++i)
            seed[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 |
                      uint32_t(bytes[4 * i + 2]) << 16 | uint32_t(bytes[4 * i + 3]) << 24;
    } else {
        std::random_device device; // last resort; throws rather than hand out a weak seed
        for (auto& w : seed)
            w = device();
    }
    return seed;
}

Keystream osKeystream()
{
    // The keystream is given readOsEntropy itself, so it can read fresh bytes each time it is
    // keyed.
    return Keystream(readOsEntropy);
}

Random strongRandom()
{
    return Random(osKeystream());
}
