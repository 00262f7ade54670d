#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recall/recall_record.h"
#include "settings/settings_store.h"

// Where the recall lives in the additions file (settings/additions_store.h),
// never in the table's own settings: one value per play, "Play0".."Play9",
// each written by itself, so a draw costs one atomic write of one line.
namespace recall_keys {
inline constexpr std::string_view kApp = "Vantoro";
inline constexpr std::string_view kSection = "Recall";
} // namespace recall_keys
inline constexpr int kRecallPlays = 10;
// "Play0".."Play9".
std::string recallKey(int slot);

struct StoredRecall {
    std::vector<RecallPlay> plays; // oldest first
    // One line per value that could not be used ("Play3: the field ... is
    // missing"), or why the whole file could not be read (then also in
    // unreadable). The plays above are still good; a damaged value stays as
    // it is until its slot's turn comes to take a new play.
    std::vector<std::string> problems;
    std::string unreadable;
    uint32_t nextSequence = 0; // one past the newest good play
};

StoredRecall readRecall(ISettingsStore& store);
// Stores the play at its slot (sequence % kRecallPlays), replacing the play
// ten before it. False when that failed (the reason in store.lastError()).
bool writeRecallPlay(ISettingsStore& store, const RecallPlay& play);
