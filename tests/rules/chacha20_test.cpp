// The ChaCha20 block function against the test vectors of RFC 8439
// (sections 2.1.1 and 2.3.2, and appendix A.1).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cards/chacha20.h"

namespace {

// Reads two hex digits per byte from the start. An odd trailing digit is dropped, and stoul throws
// on a non-hex pair.
std::vector<uint8_t> bytesOf(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Each group of four bytes becomes one word, least significant byte first. The size check reports
// a wrong length, and the loop bound stops a short input from reading past its bytes, leaving the
// remaining words zero.
template <size_t N>
std::array<uint32_t, N> wordsOf(const std::string& hex)
{
    const std::vector<uint8_t> bytes = bytesOf(hex);
    EXPECT_EQ(bytes.size(), 4 * N) << hex;
    std::array<uint32_t, N> words{};
    for (size_t i = 0; i < N && 4 * i + 3 < bytes.size(); ++i)
        words[i] = chacha20::loadLittleEndian(&bytes[4 * i]);
    return words;
}

// Writes each word's bytes lowest first, so the text compares directly with the keystream's hex.
std::string hexOf(const chacha20::Block& block)
{
    std::string hex;
    // Two digits plus the NUL that snprintf always writes.
    char two[3];
    for (uint32_t w : block)
        for (int b = 0; b < 4; ++b) {
            std::snprintf(two, sizeof two, "%02x", unsigned(w >> (8 * b) & 0xff));
            hex += two;
        }
    return hex;
}

TEST(ChaCha20, QuarterRound)
{
    uint32_t a = 0x11111111, b = 0x01020304, c = 0x9b8d6f43, d = 0x01234567;
    chacha20::quarterRound(a, b, c, d);
    EXPECT_EQ(a, 0xea2a92f4u);
    EXPECT_EQ(b, 0xcb1cf8ceu);
    EXPECT_EQ(c, 0x4581472eu);
    EXPECT_EQ(d, 0x5881c4bbu);
}

TEST(ChaCha20, BlockFunctionGivesTheRfcKeystream)
{
    // Key hex has 64 digits (32 bytes, 8 words) and nonce hex has 24 (12 bytes, 3 words). The
    // keystream has 128 digits: 64 bytes, one 16-word block.
    struct Case {
        const char* where;
        std::string key;
        uint32_t counter;
        std::string nonce;
        std::string keystream;
    } const cases[] = {
        {"2.3.2", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", 1,
         "000000090000004a00000000",
         "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
         "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e"},
        {"A.1 #1", std::string(64, '0'), 0, std::string(24, '0'),
         "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"
         "da41597c5157488d7724e03fb8d84a376a43b8f41518a11cc387b669b2ee6586"},
        {"A.1 #2", std::string(64, '0'), 1, std::string(24, '0'),
         "9f07e7be5551387a98ba977c732d080dcb0f29a048e3656912c6533e32ee7aed"
         "29b721769ce64e43d57133b074d839d531ed1f28510afb45ace10a1f4b794d6f"},
        {"A.1 #3", std::string(62, '0') + "01", 1, std::string(24, '0'),
         "3aeb5224ecf849929b9d828db1ced4dd832025e8018b8160b82284f3c949aa5a"
         "8eca00bbb4a73bdad192b5c42f73f2fd4e273644c8b36125a64addeb006c13a0"},
        {"A.1 #4", "00ff" + std::string(60, '0'), 2, std::string(24, '0'),
         "72d54dfbf12ec44b362692df94137f328fea8da73990265ec1bbbea1ae9af0ca"
         "13b25aa26cb4a648cb9b9d1be65b2c0924a66c54d545ec1b7374f4872e99f096"},
        {"A.1 #5", std::string(64, '0'), 0, std::string(22, '0') + "02",
         "c2c64d378cd536374ae204b9ef933fcd1a8b2288b3dfa49672ab765b54ee27c7"
         "8a970e0e955c14f3a88e741b97c286f75f8fc299e8148362fa198a39531bed6d"},
    };
    for (const Case& c : cases) {
        // A.1 #1 and #2 differ only in the counter, so a counter placed in the wrong word shows up
        // there.
        const chacha20::Block out = chacha20::block(wordsOf<8>(c.key), c.counter, wordsOf<3>(c.nonce));
        EXPECT_EQ(hexOf(out), c.keystream) << "RFC 8439 " << c.where;
    }
}

} // namespace
