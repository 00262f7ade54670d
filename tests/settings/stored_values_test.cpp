/*
 * Tests the typed readers and writers for balance, sound level and rotation counters against a
 * MemorySettingsStore. Each reader result carries the value, whether a default was used instead of
 * the stored text, and for the balance the stored text itself. Rows give the stored text or none,
 * the expected value and whether it fell back.
 */
#include "settings/settings_keys.h"
#include "settings/stored_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace settings_keys;

namespace {

struct ReadCase {
    std::optional<std::string> stored; // nullopt: nothing stored
    int value;
    bool fellBack;
};

// Leaves the key absent for nullopt; the write's result is not checked.
void put(MemorySettingsStore& store, std::string_view app, std::string_view section, std::string_view key,
         const std::optional<std::string>& text)
{
    if (text)
        store.write(app, section, key, *text);
}

// A missing key or "0" gives 1000 without counting as a fallback. "12.5" rounds to 12. Text that
// is not a number, empty or beyond 32 bits gives 1000 with fellBack set. storedText is the raw
// stored text in every stored case.
TEST(StoredValues, BalanceAtStartUp)
{
    const std::vector<ReadCase> cases = {
        {std::nullopt, 1000, false}, {"0", 1000, false},   {"250", 250, false},      {"-20", -20, false},
        {"12.5", 12, false},         {"abc", 1000, true},  {"", 1000, true},         {"2147483648", 1000, true},
        {"2147483647", 2147483647, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<none>"));
        MemorySettingsStore store;
        put(store, kBalanceApp, kBalanceSection, kBalanceKey, c.stored);
        const auto r = readBalance(store);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.fellBack, c.fellBack);
        if (c.stored) {
            EXPECT_EQ(r.storedText, *c.stored);
        }
    }
}

// After a reset, a missing key or "0" reads as 0; junk still falls back to 1000.
TEST(StoredValues, BalanceReadBackAfterAResetKeepsZero)
{
    const std::vector<ReadCase> cases = {
        {std::nullopt, 0, false}, {"0", 0, false}, {"10000", 10000, false}, {"junk", 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<none>"));
        MemorySettingsStore store;
        put(store, kBalanceApp, kBalanceSection, kBalanceKey, c.stored);
        const auto r = readBalanceAfterReset(store);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.fellBack, c.fellBack);
    }
}

// Levels -1 through 5 are taken as stored; anything outside, or not a number, falls back to 1.
TEST(StoredValues, SoundLevel)
{
    const std::vector<ReadCase> cases = {
        {std::nullopt, 1, false}, {"0", 0, false},  {"-1", -1, false}, {"5", 5, false}, {"3", 3, false},
        {"6", 1, true},           {"-2", 1, true},  {"loud", 1, true}, {"", 1, true},   {"99999", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<none>"));
        MemorySettingsStore store;
        put(store, kSoundApp, kSoundSection, kSoundLevelKey, c.stored);
        const auto r = readSoundLevel(store);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.fellBack, c.fellBack);
    }
}

// A sound-level fallback must not touch the stored balance, which still reads 777.
TEST(StoredValues, SoundLevelFallbackLeavesTheBalanceAlone)
{
    MemorySettingsStore store;
    writeBalance(store, 777);
    store.write(kSoundApp, kSoundSection, kSoundLevelKey, "6");
    EXPECT_TRUE(readSoundLevel(store).fellBack);
    EXPECT_EQ(readBalance(store).value, 777);
}

// Both counter keys accept 1 through 35; "0" reads as 1 without a fallback. A fraction such as
// "2.5" falls back, unlike the balance, which rounds it.
TEST(StoredValues, RotationCounters)
{
    const std::vector<ReadCase> cases = {
        {std::nullopt, 1, false}, {"0", 1, false},  {"1", 1, false},    {"35", 35, false}, {"7", 7, false},
        {"36", 1, true},          {"-3", 1, true},  {"2.5", 1, true},   {"x", 1, true},    {"99999", 1, true},
    };
    for (const auto key : {kQuittingKey, kStartupKey}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(key) + " " + c.stored.value_or("<none>"));
            MemorySettingsStore store;
            put(store, kSoundApp, kSoundSection, key, c.stored);
            const auto r = readCounter(store, key);
            EXPECT_EQ(r.value, c.value);
            EXPECT_EQ(r.fellBack, c.fellBack);
        }
    }
}

// Writers store plain decimal text. Under failWrites each writer returns false and the earlier
// value stays; the startup key, never written, reads as the default.
TEST(StoredValues, WritersStoreDecimalTextAndReportFailure)
{
    MemorySettingsStore store;
    EXPECT_TRUE(writeBalance(store, -20));
    EXPECT_TRUE(writeSoundLevel(store, -1));
    EXPECT_TRUE(writeCounter(store, kQuittingKey, 35));
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, ""), "-20");
    EXPECT_EQ(store.read(kSoundApp, kSoundSection, kSoundLevelKey, ""), "-1");
    EXPECT_EQ(store.read(kSoundApp, kSoundSection, kQuittingKey, ""), "35");
    EXPECT_EQ(store.read(kSoundApp, kSoundSection, kStartupKey, "none"), "none");

    store.failWrites = true;
    EXPECT_FALSE(writeBalance(store, 5));
    EXPECT_FALSE(writeSoundLevel(store, 2));
    EXPECT_FALSE(writeCounter(store, kStartupKey, 2));
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, ""), "-20");
}

} // namespace
