#include "settings/ini_settings_store.h"

#include "settings/ini_format.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Ours never comes near this; anything bigger is not a settings file.
constexpr off_t kMaxFileSize = 1 << 20;

std::string describe(const std::string& what, const fs::path& p, int err)
{
    return what + " \"" + p.string() + "\": " + std::strerror(err);
}

struct FileText {
    enum Status { Ok, Missing, Failed } status = Missing;
    std::string text;
    std::string error;
};

FileText readWholeFile(const fs::path& p)
{
    FileText r;
    // O_NONBLOCK: a named pipe in the file's place must not hang the game; it is
    // refused below as no regular file.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            r.status = FileText::Missing;
        } else {
            r.status = FileText::Failed;
            r.error = describe("Could not open the settings file", p, errno);
        }
        return r;
    }
    struct stat st {};
    r.status = FileText::Failed;
    if (::fstat(fd, &st) != 0) {
        r.error = describe("Could not examine the settings file", p, errno);
    } else if (!S_ISREG(st.st_mode)) {
        r.error = "The settings file \"" + p.string() + "\" is not a regular file (a folder is in its place?)";
    } else if (st.st_size > kMaxFileSize) {
        r.error = "The settings file \"" + p.string() + "\" is too large to be a settings file";
    } else {
        r.status = FileText::Ok;
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                r.status = FileText::Failed;
                r.error = describe("Could not read the settings file", p, errno);
                break;
            }
            if (n == 0)
                break;
            r.text.append(buf, static_cast<size_t>(n));
            if (r.text.size() > static_cast<size_t>(kMaxFileSize)) {
                r.status = FileText::Failed;
                r.error = "The settings file \"" + p.string() + "\" is too large to be a settings file";
                break;
            }
        }
    }
    ::close(fd);
    return r;
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes text to a temporary file beside target, flushes it, renames it over
// target and flushes the folder. Returns the empty text on success, else why not.
std::string replaceFileAtomically(const fs::path& target, const std::string& text)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return "Could not create the settings folder \"" + folder.string() + "\": " + ec.message();

    std::string tmpName = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpName.data());
    if (fd < 0)
        return describe("Could not create a file in the settings folder", folder, errno);

    auto fail = [&](const std::string& what, int err) {
        ::unlink(tmpName.c_str());
        return describe(what, target, err);
    };
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("Could not write the settings file", err);
    }
    if (::close(fd) != 0)
        return fail("Could not write the settings file", errno);
    if (::rename(tmpName.c_str(), target.c_str()) != 0)
        return fail("Could not replace the settings file", errno);

    // The rename itself must reach the disk too.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL; // some file systems cannot
        const int err = errno;
        ::close(dirFd);
        if (!synced)
            return describe("Could not flush the settings folder", folder, err);
    }
    return {};
}

} // namespace

IniSettingsStore::IniSettingsStore(fs::path file) : m_path(std::move(file)) {}

std::string IniSettingsStore::read(std::string_view app, std::string_view section, std::string_view key,
                                   std::string_view defaultValue)
{
    std::lock_guard lock(m_mutex);
    const FileText file = readWholeFile(m_path);
    if (file.status == FileText::Failed) {
        m_error = file.error;
        return std::string(defaultValue);
    }
    const ini::Document doc = ini::parse(file.text);
    const std::string* value = ini::find(doc, app, section, key);
    return value ? *value : std::string(defaultValue);
}

bool IniSettingsStore::write(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value)
{
    std::lock_guard lock(m_mutex);
    const FileText file = readWholeFile(m_path);
    if (file.status == FileText::Failed) {
        // Replacing a file we cannot read would throw its other values away.
        m_error = file.error;
        return false;
    }
    ini::Document doc = ini::parse(file.text);
    ini::set(doc, app, section, key, value);
    std::string error = replaceFileAtomically(m_path, ini::serialize(doc));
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

fs::path defaultSettingsPath()
{
    fs::path base;
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            if (const passwd* pw = ::getpwuid(::getuid()))
                home = pw->pw_dir;
        }
        base = fs::path(home && *home ? home : ".") / ".config";
    }
    return base / "vantoro-poker" / "settings.ini";
}
