#include "cards/random.h"

Random::Random(uint64_t seed) : m_engine(std::in_place_type<std::mt19937_64>, seed) {}

Random::Random(const Seed& seed) : m_engine(std::in_place_type<std::mt19937_64>)
{
    std::seed_seq seq(seed.begin(), seed.end());
    std::get<std::mt19937_64>(m_engine).seed(seq);
}

Random::Random(Keystream stream) : m_engine(std::move(stream)) {}

int16_t Random::randomUpTo(int16_t n)
{
    if (n <= 0)
        return 0;
    const uint64_t span = static_cast<uint64_t>(n) + 1;
    for (;;) {
        // Fewer than span of the 2^64 outputs are drawn again: one pass, practically always.
        if (const auto r = scaleToRange(next(), span))
            return static_cast<int16_t>(*r);
    }
}
