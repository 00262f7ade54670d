#pragma once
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
inline constexpr std::string_view kAdvisorStatisticsKey = "Statistics"; // PlayStatistics::toText
} // namespace settings_keys

// Whether the advisor was open when last left; none -> closed. Any text but
// "0" or "1" also gives closed (fellBack).
StoredValue<bool> readAdvisorOpen(ISettingsStore& store);
bool writeAdvisorOpen(ISettingsStore& store, bool open);

// The stored statistics text, empty when there is none.
std::string readAdvisorStatistics(ISettingsStore& store);
bool writeAdvisorStatistics(ISettingsStore& store, std::string_view text);
