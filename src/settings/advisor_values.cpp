/*
 * Reads and writes the advisor's values as text entries under one fixed application and section
 * name, in whatever store is passed in. Switches are kept as "1" or "0", and each game's and each
 * table's statistics get keys built from a shared prefix. Every write and remove returns the
 * store's own result, so callers learn when a value was not kept.
 */
#include "settings/advisor_values.h"

using namespace settings_keys;

namespace {
// A switch kept as "1" or "0"; anything else reads as off and says so.
StoredValue<bool> readSwitch(ISettingsStore& store, std::string_view key)
{
    StoredValue<bool> r;
    // The "0" default lets a missing key read as off without counting as a fallback; only other
    // text, such as "yes", sets fellBack.
    r.storedText = store.read(kAdvisorApp, kAdvisorSection, key, "0");
    r.value = r.storedText == "1";
    r.fellBack = r.storedText != "0" && r.storedText != "1";
    return r;
}

bool writeSwitch(ISettingsStore& store, std::string_view key, bool on)
{
    return store.write(kAdvisorApp, kAdvisorSection, key, on ? "1" : "0");
}
} // namespace

StoredValue<bool> readAdvisorOpen(ISettingsStore& store)
{
    return readSwitch(store, kAdvisorOpenKey);
}

bool writeAdvisorOpen(ISettingsStore& store, bool open)
{
    return writeSwitch(store, kAdvisorOpenKey, open);
}

std::string readAdvisorStatistics(ISettingsStore& store)
{
    // The empty default means a missing record and an empty one read the same to callers.
    return store.read(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsKey, "");
}

bool writeAdvisorStatistics(ISettingsStore& store, std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsKey, text);
}

namespace {
std::string gameStatisticsKey(int32_t gameId)
{
    // std::to_string gives a minus sign for negative ids, so game -5 becomes "Statistics.-5".
    return std::string(kAdvisorGameStatisticsPrefix) + std::to_string(gameId);
}
} // namespace

std::string readAdvisorGameStatistics(ISettingsStore& store, int32_t gameId)
{
    return store.read(kAdvisorApp, kAdvisorSection, gameStatisticsKey(gameId), "");
}

bool writeAdvisorGameStatistics(ISettingsStore& store, int32_t gameId, std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, gameStatisticsKey(gameId), text);
}

bool removeAdvisorGameStatistics(ISettingsStore& store, int32_t gameId)
{
    return store.remove(kAdvisorApp, kAdvisorSection, gameStatisticsKey(gameId));
}

namespace {
std::string tableStatisticsKey(int32_t gameId, std::string_view pays)
{
    // Empty pays leave the game's own key, so the written table's record is the same entry that
    // readAdvisorGameStatistics reads; game 333 with pays "800-50" gives "Statistics.333.800-50".
    std::string key = gameStatisticsKey(gameId);
    if (!pays.empty())
        (key += '.') += pays;
    return key;
}
} // namespace

std::string readAdvisorTableStatistics(ISettingsStore& store, int32_t gameId, std::string_view pays)
{
    return store.read(kAdvisorApp, kAdvisorSection, tableStatisticsKey(gameId, pays), "");
}

bool writeAdvisorTableStatistics(ISettingsStore& store, int32_t gameId, std::string_view pays,
                                 std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, tableStatisticsKey(gameId, pays), text);
}

bool removeAdvisorTableStatistics(ISettingsStore& store, int32_t gameId, std::string_view pays)
{
    return store.remove(kAdvisorApp, kAdvisorSection, tableStatisticsKey(gameId, pays));
}

std::string readAdvisorStatisticsTables(ISettingsStore& store)
{
    return store.read(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsTablesKey, "");
}

bool writeAdvisorStatisticsTables(ISettingsStore& store, std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsTablesKey, text);
}

bool removeAdvisorStatisticsTables(ISettingsStore& store)
{
    return store.remove(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsTablesKey);
}

StoredValue<bool> readWarnMistakes(ISettingsStore& store)
{
    // Shares readSwitch with the open flag, so a missing key reads as off and stray text is
    // reported as a fallback.
    return readSwitch(store, kAdvisorWarnKey);
}

bool writeWarnMistakes(ISettingsStore& store, bool on)
{
    return writeSwitch(store, kAdvisorWarnKey, on);
}

std::string readWarnThreshold(ISettingsStore& store)
{
    return store.read(kAdvisorApp, kAdvisorSection, kAdvisorThresholdKey, "");
}

bool writeWarnThreshold(ISettingsStore& store, std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, kAdvisorThresholdKey, text);
}

std::string readMistakeLog(ISettingsStore& store)
{
    // Read with an empty default like the other text values, so a log that was never written reads
    // as empty.
    return store.read(kAdvisorApp, kAdvisorSection, kAdvisorMistakesKey, "");
}

bool writeMistakeLog(ISettingsStore& store, std::string_view text)
{
    return store.write(kAdvisorApp, kAdvisorSection, kAdvisorMistakesKey, text);
}
