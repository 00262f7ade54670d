#pragma once
#include "settings/settings_store.h"

#include <filesystem>
#include <mutex>
#include <string>

// The settings kept in one per-user text file (see ini_format.h for its form).
// Every read goes to the file, so it sees what any write stored. Every write
// replaces the whole file atomically: the new text goes to a temporary file in
// the same folder, is flushed to disk and renamed over the old one, so a failed
// write leaves the old file as it was.
class IniSettingsStore : public ISettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path file);

    std::string read(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view defaultValue) override;
    bool write(std::string_view app, std::string_view section, std::string_view key,
               std::string_view value) override;
    // Why the last write failed (or why the last read fell back to its default).
    std::string lastError() const override;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    mutable std::mutex m_mutex; // the sound worker and the window may both use the store
    std::string m_error;
};

// $XDG_CONFIG_HOME/vantoro-poker/settings.ini, or ~/.config/vantoro-poker/settings.ini.
std::filesystem::path defaultSettingsPath();
