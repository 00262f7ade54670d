#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "cards/chacha20.h"

// A cryptographically strong stream of 64-bit draws: the ChaCha20 keystream,
// keyed from the caller's entropy source (entropy/strong_random.h has the
// operating system's) and keyed again from it after every `rekeyBytes` of
// output, so that neither a leaked state nor an unlucky key lasts long.
//
// Every new key also takes in the old key's next block, which is never
// handed out: the old key cannot be worked back from the new state, and a
// source that fails on a later keying still moves the stream to a key
// nobody has seen. Only the first keying needs the source; without it the
// constructor throws rather than deal from a guessable key.
class Keystream {
public:
    // Fills its span with fresh random bytes; false when it has none.
    using EntropySource = std::function<bool(std::span<uint8_t>)>;

    // About 250 plays of the table, and a negligible cost per draw.
    static constexpr uint64_t kDefaultRekeyBytes = uint64_t(1) << 20;

    explicit Keystream(EntropySource source, uint64_t rekeyBytes = kDefaultRekeyBytes);

    uint64_t next()
    {
        if (m_used == m_words.size())
            refill();
        return m_words[m_used++];
    }

    // How many keys the stream has had, the first included.
    uint64_t keyings() const { return m_keyings; }

private:
    void refill();
    void rekey();

    EntropySource m_source;
    uint64_t m_rekeyBytes;
    chacha20::Key m_key{};
    chacha20::Nonce m_nonce{};
    uint32_t m_counter = 0;
    uint64_t m_bytesSinceKey = 0;
    uint64_t m_keyings = 0;
    std::array<uint64_t, 8> m_words{}; // one block
    size_t m_used = m_words.size();
};
