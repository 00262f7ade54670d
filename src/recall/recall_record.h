#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/category.h"
#include "table/table_constants.h"

struct DrawOutcome;

// One hand of a recalled play as the table showed it after the draw.
struct RecallHand {
    std::array<int16_t, 5> cards{}; // deck indices, in position order
    Category category = Category::None;
    int32_t pay = 0; // credits at the play's bet
    bool operator==(const RecallHand&) const = default;
};

// One finished play, kept so that a disputed result can be shown again.
struct RecallPlay {
    uint32_t sequence = 0; // counts plays up; the play is stored at slot sequence % kRecallPlays
    int32_t gameId = 0;
    std::string time; // when the draw was decided, UTC: "2026-12-13T12:15:00Z"
    bool testDeal = false;
    int16_t bet = 0;            // per hand
    int32_t balanceBefore = 0;  // before the bet was taken
    std::array<int16_t, 5> dealt{}; // the large hand as dealt (the test hand for the test deal)
    std::array<bool, 5> held{};
    RecallHand large;
    std::array<RecallHand, kSmallHands> small{}; // in frame order
    int64_t win = 0;
    int32_t balanceAfter = 0;
    std::vector<int32_t> pays; // per coin, when the game paid other than its written table; else empty
    bool operator==(const RecallPlay&) const = default;
};

// What the table knew before the draw, joined to what the draw decided.
struct RecallDeal {
    int32_t gameId = 0;
    std::array<int16_t, 5> dealt{};
    int32_t balanceBefore = 0;
    int16_t bet = 0;
    std::vector<int32_t> pays; // empty: the written table
};
RecallPlay recallPlayFrom(const RecallDeal& deal, const DrawOutcome& outcome, int32_t balanceAfter,
                          uint32_t sequence, std::string time);

// The stored text of a play: one line, version 1.
//
//   value  = "1" *("|" field) "|check:" crc
//   field  = name ":" text            (text holds no "|")
//   seq    = decimal                  game   = game id      time = YYYY-MM-DDTHH:MM:SSZ
//   test   = "0" | "1"                bet    = 1..5         before, after = balance
//   dealt  = 5 card codes, one blank between   hold = 5 of "H" (held) or "-" (drawn)
//   win    = decimal                  large  = hand          hands = 49 hands joined by "+"
//   hand   = card codes ":" category ":" pay  (category empty for no win)
//   pays   = the pays per coin of the game's rows joined by "," (optional:
//            only when the play was paid by a table other than the written
//            one; a play without it was paid by the written table)
//   crc    = the CRC-32 of everything before "|check:", 8 lower-case hex
//            digits, so a value cut short or changed by a byte is never read
//            as another play.
//
// Card codes are the game's own ("13s", "1h", "15j"; a deuce of a deuces game
// is "16s"). Every v1 field must be there exactly once; a field of another
// name is skipped, so a later version can add fields without a new number.
// The number changes only when a field changes its meaning. None of the
// separators is one the additions file escapes.
std::string encodeRecallPlay(const RecallPlay& play);

struct DecodedPlay {
    std::optional<RecallPlay> play;
    std::string error; // why the text is no play; empty when play is set
};
// Accepts exactly what encodeRecallPlay writes (plus unknown fields); any
// other text gets a reason, never a guess.
DecodedPlay decodeRecallPlay(std::string_view text);

// The CRC-32 (IEEE) of text, as the check field carries it.
uint32_t recallChecksum(std::string_view text);

// "H" for held, "-" for drawn, in position order.
std::string holdText(const std::array<bool, 5>& held);
