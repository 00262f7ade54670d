#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "settings/additions_migration.h"
#include "settings/ini_settings_store.h"

// The additions file: "additions.ini" in the folder of the table's settings
// file, written the same atomic, lossless way. Everything the game keeps
// beyond the table's own settings goes there (the advisor's open
// state and statistics first), so the table's settings file holds exactly
// the table's own values.
std::filesystem::path additionsPathBeside(const std::filesystem::path& settingsFile);
// additionsPathBeside(defaultSettingsPath()).
std::filesystem::path defaultAdditionsPath();

// What the composition root gets at start-up from openAdditions().
struct Additions {
    // The additions file's store; lives as long as the table.
    std::unique_ptr<IniSettingsStore> store;
    // The store the advisor reads and writes its values in (advisor_values.h):
    // store.get(), or the table's own store for this session while the
    // advisor's old values could not be moved out of it yet (see
    // MigrationResult::additionsInUse), so they stay together until they move.
    ISettingsStore* advisorStore = nullptr;
    MigrationResult migration;
    // For the player when the move did not finish, naming both files and the
    // reason; empty otherwise (the table tells of its own unreadable file).
    std::string note;
};

// Called once at start-up, after the table's store is made and before the
// advisor is: opens the additions store beside settingsFile and moves the
// advisor's values out of the table's store (additions_migration.h).
//
// The window half then hands additions.advisorStore (never the table's store
// directly) to everything that reads or writes the advisor's values, keeps
// the table's store for the table's own values, shows a non-empty note
// once, and keeps the Additions alive as long as the table. An additions file
// that cannot be read is told by store->unreadableReason(), as the table's is.
// Later features that keep values of their own (recall, zoom, pay-table
// choice) read and write them in additions.store.
Additions openAdditions(const std::filesystem::path& settingsFile, ISettingsStore& table);
