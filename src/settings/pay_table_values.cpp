/*
 * Uses the game id's decimal text as the key and forwards reads, writes and removals of the chosen
 * pays to the given store. All of them use the fixed pay-table application and section; the empty
 * default means no choice is stored.
 */
#include "settings/pay_table_values.h"

namespace {

std::string keyOf(int32_t gameId)
{
    return std::to_string(gameId);
}

} // namespace

std::string readPayTableChoice(ISettingsStore& store, int32_t gameId)
{
    return store.read(settings_keys::kPayTablesApp, settings_keys::kPayTablesSection, keyOf(gameId), "");
}

bool writePayTableChoice(ISettingsStore& store, int32_t gameId, std::string_view pays)
{
    return store.write(settings_keys::kPayTablesApp, settings_keys::kPayTablesSection, keyOf(gameId), pays);
}

bool removePayTableChoice(ISettingsStore& store, int32_t gameId)
{
    return store.remove(settings_keys::kPayTablesApp, settings_keys::kPayTablesSection, keyOf(gameId));
}
