#pragma once
#include "settings/settings_store.h"

#include <filesystem>
#include <mutex>
#include <string>

// The settings kept in one per-user text file (see ini_format.h for its form).
// Every read goes to the file, so it sees what any write stored. Every write
// replaces the whole file atomically: the new text goes to a temporary file in
// the same folder, is flushed to disk and renamed over the old one, so a failed
// write leaves the old file as it was. A write changes only the line of the
// value written; everything else in the file, understood or not, stays.
//
// When the file is a symbolic link, the file it leads to is replaced and the
// link stays. A file that exists but cannot be read (see unreadableReason())
// is never replaced until allowReplacingUnreadable(); a file the store would
// refuse to read (too large) is never written.
class IniSettingsStore : public ISettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path file);

    std::string read(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view defaultValue) override;
    bool write(std::string_view app, std::string_view section, std::string_view key,
               std::string_view value) override;
    // Takes out the value's line, and the section's header when nothing but
    // blank lines and comments is left under it (see ini::Document::remove);
    // the file is replaced as by write(), and not at all when the value is
    // not there.
    bool remove(std::string_view app, std::string_view section, std::string_view key) override;
    // Why the last write failed (or why the last read fell back to its default).
    std::string lastError() const override;

    std::string unreadableReason() override;
    void allowReplacingUnreadable() override;

    // Removes the temporary files that writers killed before their rename left
    // beside the settings file, those older than a minute (a younger one may be
    // another game's write in progress). Returns how many it removed.
    int removeStaleTemporaryFiles();

    const std::filesystem::path& path() const { return m_path; }

private:
    // Replaces the file with text (the lock held); false and m_error set when not.
    bool replaceFile(const std::string& text);

    std::filesystem::path m_path;
    mutable std::mutex m_mutex; // the sound worker and the window may both use the store
    std::string m_error;
    bool m_replacingAllowed = false;
};

// $XDG_CONFIG_HOME/vantoro-poker/settings.ini, or ~/.config/vantoro-poker/settings.ini.
std::filesystem::path defaultSettingsPath();
