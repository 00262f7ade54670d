#pragma once
#include "settings/settings_store.h"

#include <cstdint>
#include <string>
#include <string_view>

// The four stored values, each read with its default and its fallback.
//
// A StoredValue says whether the stored text was unusable (fellBack), so the
// table can tell the player; it then holds the value used instead and the text
// that was found. A missing value is not unusable: it takes the default quietly.
template <typename T>
struct StoredValue {
    T value = 0;
    bool fellBack = false;
    std::string storedText;
};

inline constexpr int32_t kFallbackBalance = 1000;
inline constexpr int32_t kBalanceAfterFailedReset = 10000;
inline constexpr int16_t kDefaultSoundLevel = 1;
inline constexpr int16_t kLowestSoundLevel = -1;
inline constexpr int16_t kHighestSoundLevel = 5;
inline constexpr int16_t kLastCounter = 35;

// At start-up: stored balance; none, 0 or not a 32-bit number -> 1000.
StoredValue<int32_t> readBalance(ISettingsStore& store);
// After a confirmed reset: the balance the dialog stored, 0 included; none -> 0,
// not a 32-bit number -> 1000.
StoredValue<int32_t> readBalanceAfterReset(ISettingsStore& store);
// Sound level -1..5; none -> 1; not a number or out of range -> 1 (fellBack).
StoredValue<int16_t> readSoundLevel(ISettingsStore& store);
// A sound rotation counter ("quitting\" or "startup\"), 1..35. None or "0" is
// the first run and gives 1; anything but a whole number from 0 to 35 gives 1
// (fellBack).
StoredValue<int16_t> readCounter(ISettingsStore& store, std::string_view key);

// Each stores the decimal text of the value; false when the store failed
// (its lastError() says why).
bool writeBalance(ISettingsStore& store, int32_t credits);
bool writeSoundLevel(ISettingsStore& store, int16_t level);
bool writeCounter(ISettingsStore& store, std::string_view key, int16_t next);
