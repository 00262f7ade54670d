#pragma once
#include <array>
#include <cstdint>

// The ChaCha20 block function as RFC 8439 (section 2.3) defines it: a
// 256-bit key, a 32-bit block counter and a 96-bit nonce give 64 bytes of
// keystream. Keys, nonces and output are little-endian 32-bit words, as the
// RFC reads its byte strings.
namespace chacha20 {

using Key = std::array<uint32_t, 8>;
using Nonce = std::array<uint32_t, 3>;
using Block = std::array<uint32_t, 16>;

// RFC 8439 section 2.1, on four words of the state.
constexpr void quarterRound(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d)
{
    const auto rotl = [](uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    a += b; d ^= a; d = rotl(d, 16);
    c += d; b ^= c; b = rotl(b, 12);
    a += b; d ^= a; d = rotl(d, 8);
    c += d; b ^= c; b = rotl(b, 7);
}

Block block(const Key& key, uint32_t counter, const Nonce& nonce);

// Four bytes as the RFC reads them into a word.
constexpr uint32_t loadLittleEndian(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace chacha20
