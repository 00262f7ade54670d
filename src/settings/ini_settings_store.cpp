/*
 * Implements the file-backed settings store. Each read, write and removal takes the mutex, reads
 * the whole file through settings_file::read, and works on an ini::Document built from its text.
 * Changes go back through replaceFile, which checks the size cap before settings_file::replace
 * writes the text to the file that any symbolic links lead to. m_error keeps the reason of the
 * last failure for lastError(). m_replacingAllowed, once set by allowReplacingUnreadable, lets
 * write and remove go ahead over an unreadable file. defaultSettingsPath picks the file's location
 * from the environment.
 */
#include "settings/ini_settings_store.h"

#include "settings/ini_format.h"
#include "settings/settings_file.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Old enough that no write still in progress can own it.
constexpr long kStaleTemporaryAgeSeconds = 60;
} // namespace

IniSettingsStore::IniSettingsStore(fs::path file) : m_path(std::move(file)) {}

std::string IniSettingsStore::read(std::string_view app, std::string_view section, std::string_view key,
                                   std::string_view defaultValue)
{
    std::lock_guard lock(m_mutex);
    settings_file::Contents file = settings_file::read(m_path);
    if (file.status == settings_file::Contents::Unreadable) {
        m_error = file.reason;
        return std::string(defaultValue);
    }
    // A Missing file comes back with empty text, so the document is built from nothing rather than
    // refused.
    const ini::Document doc(std::move(file.text));
    auto value = doc.find(app, section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool IniSettingsStore::write(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value)
{
    std::lock_guard lock(m_mutex);
    // The file is read again under the lock before every change, so the new text is built on what
    // is on disk now and not on an earlier read.
    settings_file::Contents file = settings_file::read(m_path);
    if (file.status == settings_file::Contents::Unreadable && !m_replacingAllowed) {
        // Replacing a file we cannot read would throw its values away unseen.
        m_error = file.reason + " Nothing was written, so it stays as it is.";
        return false;
    }
    ini::Document doc(std::move(file.text)); // empty when unreadable: the player chose to start afresh
    doc.set(app, section, key, value);
    // replaceFile runs with the lock still held; when it fails, m_error is set and the file on
    // disk is as it was.
    return replaceFile(doc.text());
}

bool IniSettingsStore::remove(std::string_view app, std::string_view section, std::string_view key)
{
    std::lock_guard lock(m_mutex);
    settings_file::Contents file = settings_file::read(m_path);
    if (file.status == settings_file::Contents::Unreadable) {
        // Unlike write, a removal over an unreadable file that may be replaced writes nothing and
        // still succeeds.
        if (m_replacingAllowed)
            return true; // started afresh: nothing of the old file counts
        m_error = file.reason + " Nothing was removed, so it stays as it is.";
        return false;
    }
    ini::Document doc(std::move(file.text));
    if (!doc.remove(app, section, key))
        return true; // not there: the file is left alone
    return replaceFile(doc.text());
}

bool IniSettingsStore::replaceFile(const std::string& text)
{
    // This cap is the same one settings_file::read enforces, so the store never writes a file it
    // would then refuse to read; with the 16 MiB cap, kMaxFileSize >> 20 prints 16.
    if (text.size() > settings_file::kMaxFileSize) {
        m_error = "The settings would grow to " + std::to_string(text.size()) + " bytes, more than the " +
                  std::to_string(settings_file::kMaxFileSize >> 20) +
                  " MiB a settings file may hold; nothing was written.";
        return false;
    }
    // writeTarget follows symbolic links, so a link stays in place and the file it leads to is
    // replaced.
    std::string error = settings_file::replace(settings_file::writeTarget(m_path), text);
    if (!error.empty()) {
        m_error = std::move(error);
        return false;
    }
    return true;
}

std::string IniSettingsStore::lastError() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

std::string IniSettingsStore::unreadableReason()
{
    std::lock_guard lock(m_mutex);
    // Once replacing is allowed, the old file no longer matters, so no reason is given and the
    // file is not even read.
    if (m_replacingAllowed)
        return {};
    const settings_file::Contents file = settings_file::read(m_path);
    return file.status == settings_file::Contents::Unreadable ? file.reason : std::string();
}

void IniSettingsStore::allowReplacingUnreadable()
{
    std::lock_guard lock(m_mutex);
    m_replacingAllowed = true;
}

int IniSettingsStore::removeStaleTemporaryFiles()
{
    std::lock_guard lock(m_mutex);
    // Temporaries sit beside whichever file was replaced, so both the path's own folder and, when
    // the path is a link, the target's folder are swept.
    int removed = settings_file::removeStaleTemporaries(m_path, kStaleTemporaryAgeSeconds);
    const fs::path target = settings_file::writeTarget(m_path);
    if (target != m_path)
        removed += settings_file::removeStaleTemporaries(target, kStaleTemporaryAgeSeconds);
    return removed;
}

fs::path defaultSettingsPath()
{
    fs::path base;
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        // When XDG_CONFIG_HOME is unset, empty or relative, HOME is used, then the
        // password-database entry for the real user id.
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            if (const passwd* pw = ::getpwuid(::getuid()))
                home = pw->pw_dir;
        }
        // With HOME=/home/a this gives /home/a/.config; with no home found at all, the path is
        // ./.config, relative to the working folder.
        base = fs::path(home && *home ? home : ".") / ".config";
    }
    return base / "vantoro-poker" / "settings.ini";
}
