// The advisor's stored values, under its own name beside the table's.
#include <gtest/gtest.h>

#include "settings/advisor_values.h"
#include "settings/settings_keys.h"

namespace {

using namespace settings_keys;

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
        MemorySettingsStore store;
        if (c.stored)
            store.write(kAdvisorApp, kAdvisorSection, kAdvisorOpenKey, c.stored);
        const StoredValue<bool> open = readAdvisorOpen(store);
        EXPECT_EQ(open.value, c.open) << (c.stored ? c.stored : "none");
        EXPECT_EQ(open.fellBack, c.fellBack) << (c.stored ? c.stored : "none");
    }
}

TEST(AdvisorValues, WritesOnlyItsOwnKeys)
{
    MemorySettingsStore store;
    ASSERT_TRUE(writeAdvisorOpen(store, true));
    ASSERT_TRUE(writeAdvisorStatistics(store, "plays:0|bet:0|won:0|chosen:0|best:0"));
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Open", "?"), "1");
    EXPECT_EQ(readAdvisorStatistics(store), "plays:0|bet:0|won:0|chosen:0|best:0");
    EXPECT_EQ(store.values.size(), 2u);
    for (const auto& [address, value] : store.values)
        EXPECT_EQ(address.rfind("Vantoro\x1f" "Advisor\x1f", 0), 0u) << address;

    ASSERT_TRUE(writeAdvisorOpen(store, false));
    EXPECT_FALSE(readAdvisorOpen(store).value);

    store.failWrites = true;
    EXPECT_FALSE(writeAdvisorOpen(store, true));
    EXPECT_FALSE(readAdvisorOpen(store).value);
}

TEST(AdvisorValues, NoStatisticsReadsEmpty)
{
    MemorySettingsStore store;
    EXPECT_EQ(readAdvisorStatistics(store), "");
}

} // namespace
