// The advisor's stored values, under its own name beside the table's.
#include <gtest/gtest.h>

#include "settings/advisor_values.h"
#include "settings/settings_keys.h"

namespace {

using namespace settings_keys;

// Only exactly "1" and "0" are read as a choice. Any other stored text reads as closed with
// fellBack set. Nothing stored also reads as closed, but without fellBack.
TEST(AdvisorValues, OpenStateReadsAsStoredAndFallsBackToClosed)
{
    struct Case {
        const char* stored; // nullptr: nothing stored
        bool open;
        bool fellBack;
    };
    const Case cases[] = {{nullptr, false, false}, {"1", true, false}, {"0", false, false},
                          {"-1", false, true},     {"yes", false, true}, {"", false, true}};
    for (const Case& c : cases) {
        // A fresh store for each case, so one case's write cannot carry into the next.
        MemorySettingsStore store;
        if (c.stored)
            store.write(kAdvisorApp, kAdvisorSection, kAdvisorOpenKey, c.stored);
        const StoredValue<bool> open = readAdvisorOpen(store);
        // The streamed text names the failing case, with "none" standing for nothing stored.
        EXPECT_EQ(open.value, c.open) << (c.stored ? c.stored : "none");
        EXPECT_EQ(open.fellBack, c.fellBack) << (c.stored ? c.stored : "none");
    }
}

// Writes go only under the advisor's app and section, and a failed write returns false and leaves
// the stored value as it was.
TEST(AdvisorValues, WritesOnlyItsOwnKeys)
{
    MemorySettingsStore store;
    ASSERT_TRUE(writeAdvisorOpen(store, true));
    ASSERT_TRUE(writeAdvisorStatistics(store, "plays:0|bet:0|won:0|chosen:0|best:0"));
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Open", "?"), "1");
    EXPECT_EQ(readAdvisorStatistics(store), "plays:0|bet:0|won:0|chosen:0|best:0");
    // Two writes leave exactly two entries, so nothing else is stored beside them.
    EXPECT_EQ(store.values.size(), 2u);
    for (const auto& [address, value] : store.values)
        EXPECT_EQ(address.rfind("Vantoro\x1f" "Advisor\x1f", 0), 0u) << address;

    ASSERT_TRUE(writeAdvisorOpen(store, false));
    EXPECT_FALSE(readAdvisorOpen(store).value);

    // With writes failing, writing true returns false, and the false written just before is still
    // what reads back.
    store.failWrites = true;
    EXPECT_FALSE(writeAdvisorOpen(store, true));
    EXPECT_FALSE(readAdvisorOpen(store).value);
}

// Both switches are kept as exactly "1" or "0", which earlier versions read.
TEST(AdvisorValues, SwitchesAreStoredAsOneOrZero)
{
    // Each switch is given with its key, writer and reader, so one loop checks both switches the
    // same way.
    struct Switch {
        std::string_view key;
        bool (*write)(ISettingsStore&, bool);
        StoredValue<bool> (*read)(ISettingsStore&);
    };
    const Switch switches[] = {{kAdvisorOpenKey, writeAdvisorOpen, readAdvisorOpen},
                               {kAdvisorWarnKey, writeWarnMistakes, readWarnMistakes}};
    for (const Switch& s : switches)
        for (const bool on : {true, false}) {
            // A new store for each pass, so a size of 1 shows that one write adds exactly one
            // entry.
            MemorySettingsStore store;
            ASSERT_TRUE(s.write(store, on));
            EXPECT_EQ(store.read("Vantoro", "Advisor", s.key, "?"), on ? "1" : "0") << s.key;
            const StoredValue<bool> read = s.read(store);
            EXPECT_EQ(read.value, on) << s.key;
            EXPECT_FALSE(read.fellBack) << s.key;
            EXPECT_EQ(store.values.size(), 1u) << s.key;
        }
}

// Every text value reads as empty when nothing is stored, a game's statistics included.
TEST(AdvisorValues, NoStatisticsReadsEmpty)
{
    MemorySettingsStore store;
    EXPECT_EQ(readAdvisorStatistics(store), "");
    EXPECT_EQ(readAdvisorGameStatistics(store, 333), "");
    EXPECT_EQ(readMistakeLog(store), "");
    EXPECT_EQ(readWarnThreshold(store), "");
}

// As with the open state, only "1" and "0" count. "true" and " 1" show that neither words nor
// surrounding spaces are accepted.
TEST(AdvisorValues, WarningIsOffUnlessStoredOn)
{
    struct Case {
        const char* stored; // nullptr: nothing stored
        bool on;
        bool fellBack;
    };
    const Case cases[] = {{nullptr, false, false}, {"1", true, false}, {"0", false, false},
                          {"true", false, true},   {" 1", false, true}, {"", false, true}};
    for (const Case& c : cases) {
        MemorySettingsStore store;
        if (c.stored)
            store.write(kAdvisorApp, kAdvisorSection, kAdvisorWarnKey, c.stored);
        const StoredValue<bool> warn = readWarnMistakes(store);
        EXPECT_EQ(warn.value, c.on) << (c.stored ? c.stored : "none");
        EXPECT_EQ(warn.fellBack, c.fellBack) << (c.stored ? c.stored : "none");
    }
}

// Each game's statistics go under "Statistics." plus the game number, beside the total under
// "Statistics". Removing one game's entry leaves the other games' entries in place.
TEST(AdvisorValues, TrainerValuesGoUnderTheirOwnKeysBesideTheTotal)
{
    MemorySettingsStore store;
    ASSERT_TRUE(writeAdvisorStatistics(store, "total"));
    ASSERT_TRUE(writeAdvisorGameStatistics(store, 333, "jacks"));
    ASSERT_TRUE(writeAdvisorGameStatistics(store, 340, "deuces and joker"));
    ASSERT_TRUE(writeWarnMistakes(store, true));
    ASSERT_TRUE(writeWarnThreshold(store, "10"));
    ASSERT_TRUE(writeMistakeLog(store, "v1"));
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Statistics", "?"), "total");
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Statistics.333", "?"), "jacks");
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Statistics.340", "?"), "deuces and joker");
    EXPECT_EQ(store.read("Vantoro", "Advisor", "WarnMistakes", "?"), "1");
    EXPECT_EQ(store.read("Vantoro", "Advisor", "WarnThreshold", "?"), "10");
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Mistakes", "?"), "v1");
    EXPECT_EQ(readAdvisorGameStatistics(store, 333), "jacks");
    // A game number never written reads empty rather than picking up another game's value.
    EXPECT_EQ(readAdvisorGameStatistics(store, 334), "");
    EXPECT_TRUE(readWarnMistakes(store).value);
    EXPECT_EQ(readWarnThreshold(store), "10");
    EXPECT_EQ(readMistakeLog(store), "v1");
    // Six writes leave six keys, so the per-game keys never overwrite the total.
    EXPECT_EQ(store.values.size(), 6u);
    ASSERT_TRUE(removeAdvisorGameStatistics(store, 333));
    EXPECT_EQ(readAdvisorGameStatistics(store, 333), "");
    EXPECT_EQ(readAdvisorGameStatistics(store, 340), "deuces and joker");
}

} // namespace
