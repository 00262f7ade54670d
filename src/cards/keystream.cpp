/*
 * Implements the rekeying keystream: the constructor clamps the rekey interval and keys once,
 * next() calls refill when all eight buffered words are used, and refill rekeys before producing a
 * block once the bytes since the last key reach the limit.
 */
#include "cards/keystream.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
constexpr uint64_t kBlockBytes = 64;
}

Keystream::Keystream(EntropySource source, uint64_t rekeyBytes)
    : m_source(std::move(source)),
      // The 32-bit block counter must not wrap under one key; the block that
      // goes into the next key is one more.
      m_rekeyBytes(std::clamp<uint64_t>(rekeyBytes, kBlockBytes,
                                        (uint64_t(std::numeric_limits<uint32_t>::max()) - 1) * kBlockBytes))
{
    rekey();
}

void Keystream::rekey()
{
    std::array<uint8_t, 44> fresh{}; // a key and a nonce
    // An empty source function counts as a failure, the same as one that returns false.
    const bool gotFresh = m_source && m_source(fresh);
    if (!gotFresh) {
        if (m_keyings == 0)
            throw std::runtime_error("the operating system gave no random bits to key the card generator");
        fresh.fill(0);
    }
    // The first keying mixes with zeros; later keyings use the old key's block at the current
    // counter. Key words take block words 0..7 and nonce words take words 8..10, each XORed with
    // the matching little-endian fresh word.
    const chacha20::Block old = m_keyings == 0 ? chacha20::Block{} : chacha20::block(m_key, m_counter, m_nonce);
    for (size_t i = 0; i < m_key.size(); ++i)
        m_key[i] = old[i] ^ chacha20::loadLittleEndian(&fresh[4 * i]);
    for (size_t i = 0; i < m_nonce.size(); ++i)
        m_nonce[i] = old[8 + i] ^ chacha20::loadLittleEndian(&fresh[32 + 4 * i]);
    // Overwrites the fresh bytes so they do not stay in this stack frame.
    fresh.fill(0);
    m_counter = 0;
    m_bytesSinceKey = 0;
    ++m_keyings;
}

void Keystream::refill()
{
    if (m_bytesSinceKey >= m_rekeyBytes)
        rekey();
    const chacha20::Block b = chacha20::block(m_key, m_counter++, m_nonce);
    m_bytesSinceKey += kBlockBytes;
    for (size_t i = 0; i < m_words.size(); ++i)
        m_words[i] = uint64_t(b[2 * i]) | uint64_t(b[2 * i + 1]) << 32;
    m_used = 0;
}
