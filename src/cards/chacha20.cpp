/*
 * Computes one 64-byte ChaCha20 keystream block from a key, a counter and a nonce, using the
 * quarter round from the header.
 */
#include "cards/chacha20.h"

#include <cstddef>

namespace chacha20 {

Block block(const Key& key, uint32_t counter, const Nonce& nonce)
{
    // "expand 32-byte k"
    const Block initial{0x61707865, 0x3320646e, 0x79622d32, 0x6b206574,
                        key[0],     key[1],     key[2],     key[3],
                        key[4],     key[5],     key[6],     key[7],
                        counter,    nonce[0],   nonce[1],   nonce[2]};
    Block s = initial;
    // Ten passes of a column round and a diagonal round make the twenty rounds.
    for (int i = 0; i < 10; ++i) {
        // A column round, then a diagonal round.
        quarterRound(s[0], s[4], s[8], s[12]);
        quarterRound(s[1], s[5], s[9], s[13]);
        quarterRound(s[2], s[6], s[10], s[14]);
        quarterRound(s[3], s[7], s[11], s[15]);
        quarterRound(s[0], s[5], s[10], s[15]);
        quarterRound(s[1], s[6], s[11], s[12]);
        quarterRound(s[2], s[7], s[8], s[13]);
        quarterRound(s[3], s[4], s[9], s[14]);
    }
    // Adding the starting state back word by word means the output cannot be run backwards through
    // the rounds to recover the key.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] += initial[i];
    return s;
}

} // namespace chacha20
