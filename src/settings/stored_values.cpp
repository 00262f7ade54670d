/*
 * Reads the balance, the sound level and the sound counters from the settings store together with
 * the text it found, and writes each back as decimal text. Each reader converts the stored text
 * and keeps the value when it passes that value's checks; otherwise it substitutes a fixed value
 * and sets fellBack. The default text passed to read decides what a missing entry becomes.
 */
#include "settings/stored_values.h"

#include "settings/numeric_text.h"
#include "settings/settings_keys.h"

using namespace settings_keys;

namespace {

StoredValue<int32_t> balanceFrom(ISettingsStore& store, bool zeroMeansFresh)
{
    StoredValue<int32_t> r;
    // A missing balance reads as "0", so it follows the zero rule below rather than the failure
    // branch.
    r.storedText = store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0");
    const auto converted = convertToInt32(r.storedText);
    if (!converted.ok()) {
        r.value = kFallbackBalance;
        r.fellBack = true;
    } else if (converted.value == 0 && zeroMeansFresh) {
        r.value = kFallbackBalance; // a fresh start, not a failure
    } else {
        r.value = converted.value;
    }
    return r;
}

} // namespace

StoredValue<int32_t> readBalance(ISettingsStore& store) { return balanceFrom(store, true); }

StoredValue<int32_t> readBalanceAfterReset(ISettingsStore& store) { return balanceFrom(store, false); }

StoredValue<int16_t> readSoundLevel(ISettingsStore& store)
{
    StoredValue<int16_t> r;
    r.storedText = store.read(kSoundApp, kSoundSection, kSoundLevelKey, "1");
    const auto converted = convertToInt16(r.storedText);
    if (converted.ok() && converted.value >= kLowestSoundLevel && converted.value <= kHighestSoundLevel) {
        r.value = converted.value;
    } else {
        r.value = kDefaultSoundLevel;
        r.fellBack = true;
    }
    return r;
}

StoredValue<int16_t> readCounter(ISettingsStore& store, std::string_view key)
{
    StoredValue<int16_t> r;
    r.storedText = store.read(kSoundApp, kSoundSection, key, "0");
    const auto converted = convertToInt16(r.storedText);
    // A conversion that had to round is refused as well, so a fractional counter restarts at 1. A
    // stored 0 also gives 1 but without fellBack, because a missing counter reads as "0".
    if (converted.ok() && !converted.rounded && converted.value >= 0 && converted.value <= kLastCounter) {
        r.value = converted.value == 0 ? 1 : converted.value;
    } else {
        r.value = 1;
        r.fellBack = true;
    }
    return r;
}

bool writeBalance(ISettingsStore& store, int32_t credits)
{
    return store.write(kBalanceApp, kBalanceSection, kBalanceKey, std::to_string(credits));
}

bool writeSoundLevel(ISettingsStore& store, int16_t level)
{
    return store.write(kSoundApp, kSoundSection, kSoundLevelKey, std::to_string(level));
}

bool writeCounter(ISettingsStore& store, std::string_view key, int16_t next)
{
    return store.write(kSoundApp, kSoundSection, key, std::to_string(next));
}
