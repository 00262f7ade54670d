#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

// The pay table the player chose for a game, kept in the additions file
// (additions_store.h), never the table's settings: "Vantoro/PayTables/<id>"
// holds the pays per coin of the game's rows, "800,50,25,8,5,4,3,2,1". No
// value means the written table.
namespace settings_keys {
inline constexpr std::string_view kPayTablesApp = "Vantoro";
inline constexpr std::string_view kPayTablesSection = "PayTables";
} // namespace settings_keys

// The stored pays as written; empty when the game has no choice stored.
std::string readPayTableChoice(ISettingsStore& store, int32_t gameId);
// Stores the pays (the written table: removes the choice). False when the
// store refused; its lastError() says why.
bool writePayTableChoice(ISettingsStore& store, int32_t gameId, std::string_view pays);
bool removePayTableChoice(ISettingsStore& store, int32_t gameId);
