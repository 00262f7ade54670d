/*
 * Opens the additions store beside the table's settings file, runs the move of the advisor's
 * values into it, and chooses which store the advisor uses this session. A note for the player is
 * built only when the move stopped part-way, naming both files and the store's reason.
 */
#include "settings/additions_store.h"

namespace fs = std::filesystem;

namespace {
std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }
} // namespace

fs::path additionsPathBeside(const fs::path& settingsFile)
{
    return settingsFile.parent_path() / "additions.ini";
}

fs::path defaultAdditionsPath() { return additionsPathBeside(defaultSettingsPath()); }

Additions openAdditions(const fs::path& settingsFile, ISettingsStore& table)
{
    using Outcome = MigrationResult::Outcome;
    Additions a;
    a.store = std::make_unique<IniSettingsStore>(additionsPathBeside(settingsFile));
    a.migration = migrateAdditions(table, *a.store);
    // When the move reports that the additions store is not in use yet, the advisor keeps working
    // in the table's own store, so its values stay in one place until they move.
    a.advisorStore = a.migration.additionsInUse ? static_cast<ISettingsStore*>(a.store.get()) : &table;
    if (a.migration.outcome == Outcome::CopyFailed)
        a.note = "The advisor's statistics could not be moved to " + quoted(a.store->path()) + ", so they stay in " +
                 quoted(settingsFile) + " for now and are moved at the next start. " + a.migration.error;
    else if (a.migration.outcome == Outcome::RemoveFailed)
        a.note = "The advisor's statistics are kept in " + quoted(a.store->path()) +
                 " now, but their old copy could not be taken out of " + quoted(settingsFile) +
                 "; that is tried again at the next start. " + a.migration.error;
    return a;
}
