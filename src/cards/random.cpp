#include "cards/random.h"

#include <array>

namespace {
std::mt19937_64 seededFromEntropy()
{
    std::random_device device;
    std::array<std::random_device::result_type, 8> words{}; // 8 x 32 bits = 256 bits
    for (auto& w : words)
        w = device();
    std::seed_seq seq(words.begin(), words.end());
    return std::mt19937_64(seq);
}
} // namespace

cRandom::cRandom() : m_engine(seededFromEntropy()) {}

cRandom::cRandom(uint64_t seed) : m_engine(seed) {}

int16_t cRandom::randomUpTo(int16_t n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> dist(0, n);
    return static_cast<int16_t>(dist(m_engine));
}
