#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings_store.h"
#include "settings/stored_values.h"

// The advisor's own stored values, under a name of the game's own. They
// belong in the additions file (additions_store.h), not the table's settings:
// the store passed here is Additions::advisorStore.
namespace settings_keys {
inline constexpr std::string_view kAdvisorApp = "Vantoro";
inline constexpr std::string_view kAdvisorSection = "Advisor";
inline constexpr std::string_view kAdvisorOpenKey = "Open";             // "1" open, "0" closed
// PlayStatistics::toText of every play, all games together (older versions
// kept only this one record, so it stays the all-games total).
inline constexpr std::string_view kAdvisorStatisticsKey = "Statistics";
// One game's own record: the prefix and the game id, "Statistics.333".
inline constexpr std::string_view kAdvisorGameStatisticsPrefix = "Statistics.";
// A game's record under a table other than its written one adds the pays
// joined by "-": "Statistics.333.800-50-25-8-5-4-3-2-1". Those tables are
// listed, so that they can be read and reset, as "333:800-50-...;444:...".
inline constexpr std::string_view kAdvisorStatisticsTablesKey = "StatisticsTables";
inline constexpr std::string_view kAdvisorWarnKey = "WarnMistakes";      // "1" warn, "0" (or none) not
inline constexpr std::string_view kAdvisorThresholdKey = "WarnThreshold"; // "any", "1", "10"
inline constexpr std::string_view kAdvisorMistakesKey = "Mistakes";       // MistakeLog::toText
} // namespace settings_keys

// Whether the advisor was open when last left; none -> closed. Any text but
// "0" or "1" also gives closed (fellBack).
StoredValue<bool> readAdvisorOpen(ISettingsStore& store);
bool writeAdvisorOpen(ISettingsStore& store, bool open);

// The stored statistics text, empty when there is none.
std::string readAdvisorStatistics(ISettingsStore& store);
bool writeAdvisorStatistics(ISettingsStore& store, std::string_view text);

// One game's statistics text, empty when there is none.
std::string readAdvisorGameStatistics(ISettingsStore& store, int32_t gameId);
bool writeAdvisorGameStatistics(ISettingsStore& store, int32_t gameId, std::string_view text);
bool removeAdvisorGameStatistics(ISettingsStore& store, int32_t gameId);
// The same under one table: pays joined by "-", empty for the written table.
std::string readAdvisorTableStatistics(ISettingsStore& store, int32_t gameId, std::string_view pays);
bool writeAdvisorTableStatistics(ISettingsStore& store, int32_t gameId, std::string_view pays,
                                 std::string_view text);
bool removeAdvisorTableStatistics(ISettingsStore& store, int32_t gameId, std::string_view pays);
// The list of the other tables with a record; empty when none.
std::string readAdvisorStatisticsTables(ISettingsStore& store);
bool writeAdvisorStatisticsTables(ISettingsStore& store, std::string_view text);
bool removeAdvisorStatisticsTables(ISettingsStore& store);

// Whether the player is warned before a costly draw; none -> off. Any text
// but "0" or "1" also gives off (fellBack).
StoredValue<bool> readWarnMistakes(ISettingsStore& store);
bool writeWarnMistakes(ISettingsStore& store, bool on);
// The warning's threshold as stored (analysis::thresholdText), empty when none.
std::string readWarnThreshold(ISettingsStore& store);
bool writeWarnThreshold(ISettingsStore& store, std::string_view text);

// The mistake log's text, empty when there is none.
std::string readMistakeLog(ISettingsStore& store);
bool writeMistakeLog(ISettingsStore& store, std::string_view text);
