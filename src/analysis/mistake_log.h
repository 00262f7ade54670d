#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace analysis {

// One draw made with a hold that cost expected credits against the best hold.
struct Mistake {
    int32_t gameId = 0;
    std::array<int16_t, 5> cards{}; // the deal, deck indices in the order dealt
    uint8_t held = 0;               // the player's hold, bit p: position p held
    uint8_t best = 0;               // the best hold, the same way
    double cost = 0;                // expected credits given away over the fifty hands

    friend bool operator==(const Mistake&, const Mistake&) = default;
};

// The player's latest mistakes, oldest first, at most kCapacity of them.
class MistakeLog {
public:
    static constexpr size_t kCapacity = 100;

    // Appends a mistake, dropping the oldest beyond kCapacity.
    void add(const Mistake& mistake);
    void clear() { m_entries.clear(); }
    const std::deque<Mistake>& entries() const { return m_entries; }
    size_t size() const { return m_entries.size(); }

    // Kept as one line: "v1" then one ";"-separated entry per mistake,
    // oldest first, each "game cards held best cost" with single spaces:
    //   v1;333 44,12,3,17,50 HH--- HHH-- 12.5
    // cards are deck indices, holds one character per position (H held,
    // - drawn), the cost the shortest text that reads back exactly.
    std::string toText() const;

    struct Read;
    // Reads what toText wrote. An entry that is damaged (a field missing or
    // not a number, a game that does not exist, a card twice or out of the
    // deck, a cost that is not a positive number) is skipped and counted; a
    // text that is not of a version it knows gives an empty log with
    // everything counted as skipped. Never more than kCapacity entries, the
    // latest kept.
    static Read fromText(std::string_view text);

    friend bool operator==(const MistakeLog&, const MistakeLog&) = default;

private:
    std::deque<Mistake> m_entries;
};

struct MistakeLog::Read {
    MistakeLog log;
    size_t skipped = 0; // entries (or the whole text) that could not be read
};

// "HH-H-" for a hold (bit p: position p).
std::string holdText(uint8_t mask);

} // namespace analysis
