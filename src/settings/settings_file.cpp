/*
 * Reads and replaces the settings file with POSIX calls, turning each failure into a sentence for
 * the player. read opens the file without blocking and refuses anything that is not a regular file
 * or that exceeds kMaxFileSize; a file that does not exist is reported as Missing, apart from
 * Unreadable. writeTarget resolves symbolic links to the file a write must replace. replace writes
 * a mkstemp file beside it, syncs it, renames it over the target and syncs the folder.
 * isTemporaryName and removeStaleTemporaries find and delete what a replace left behind when it
 * never reached its rename.
 */
#include "settings/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace settings_file {
namespace {

std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

std::string cannotRead(const fs::path& p, const std::string& why)
{
    return "The settings file " + quoted(p) + " cannot be read: " + why + ".";
}

std::string describe(const std::string& what, const fs::path& p, int err)
{
    return what + " " + quoted(p) + ": " + std::strerror(err);
}

// What stands in the file's place, when it is no regular file.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a named pipe";
    if (S_ISSOCK(mode))
        return "it is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    return "it is not a regular file";
}

std::string openFailure(const fs::path& p, int err)
{
    switch (err) {
    case ELOOP:
        return "it is a symbolic link that leads round in a circle";
    case EACCES:
        return "there is no permission to read it";
    case ENXIO: { // a socket cannot be opened
        struct stat st {};
        // The errno alone does not say what stands there, so the path is stat'ed to name its kind;
        // when stat fails or finds a regular file, the system's message is used instead.
        if (::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return kindOf(st.st_mode);
        break;
    }
    default:
        break;
    }
    return std::strerror(err);
}

std::string tooLarge(size_t bytes)
{
    return "it holds " + std::to_string(bytes) + " bytes, more than the " + std::to_string(kMaxFileSize >> 20) +
           " MiB a settings file may hold";
}

bool writeAll(int fd, std::string_view data)
{
    // write may store fewer bytes than asked, so the loop resumes after each partial write and
    // retries on EINTR; false means a real error, with errno set.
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

// A bare name such as "settings.ini" has no parent, so "." stands for the working folder.
fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

} // namespace

Contents read(const fs::path& p)
{
    Contents r;
    // O_NONBLOCK: a named pipe in the file's place must not hang the game.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a nonexistent file counts as Missing; every other open failure makes the file
        // Unreadable, which blocks writes.
        if (errno == ENOENT) {
            r.status = Contents::Missing;
        } else {
            r.status = Contents::Unreadable;
            r.reason = cannotRead(p, openFailure(p, errno));
        }
        return r;
    }
    struct stat st {};
    // The status starts as Unreadable, so each failing branch below only has to fill in the
    // reason.
    r.status = Contents::Unreadable;
    if (::fstat(fd, &st) != 0) {
        r.reason = cannotRead(p, std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        r.reason = cannotRead(p, kindOf(st.st_mode));
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxFileSize) {
        r.reason = cannotRead(p, tooLarge(static_cast<size_t>(st.st_size)));
    } else {
        r.status = Contents::Ok;
        // The buffer starts at the size fstat reported and grows 64 KiB whenever it fills, so a
        // file that grew since fstat is still read to its end.
        r.text.resize(static_cast<size_t>(st.st_size));
        size_t have = 0;
        for (;;) {
            if (have == r.text.size()) // it may have grown since fstat
                r.text.resize(have + 65536);
            const ssize_t n = ::read(fd, r.text.data() + have, r.text.size() - have);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                r.status = Contents::Unreadable;
                r.reason = cannotRead(p, std::strerror(errno));
                break;
            }
            if (n == 0)
                break;
            have += static_cast<size_t>(n);
            // This check runs after each read, so a file that reaches 16 MiB plus one byte fails
            // here even when fstat saw it smaller.
            if (have > kMaxFileSize) {
                r.status = Contents::Unreadable;
                r.reason = cannotRead(p, tooLarge(have));
                break;
            }
        }
        // On failure the partial text is dropped, so an Unreadable result never carries text.
        r.text.resize(r.status == Contents::Ok ? have : 0);
    }
    ::close(fd);
    return r;
}

fs::path writeTarget(const fs::path& file)
{
    fs::path p = file;
    // As many links as the system itself follows.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p;
        // A relative link is resolved against the link's own folder, not the working folder: the
        // link a/b pointing to c/d leads to a/c/d.
        const fs::path to = fs::read_symlink(p, ec);
        // When a link cannot be read, that link itself becomes the target.
        if (ec)
            return p;
        p = to.is_absolute() ? to : folderOf(p) / to;
    }
    // After 40 hops the chain is taken as a loop and the original path is returned, so the write
    // replaces that link itself.
    return file;
}

std::string replace(const fs::path& target, const std::string& text)
{
    const fs::path folder = folderOf(target);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return "Could not create the settings folder " + quoted(folder) + ": " + ec.message();

    // The new file keeps the old one's permissions, but always lets its owner
    // read and write it: a file the game cannot read back is of no use.
    mode_t keepMode = 0;
    struct stat old {};
    // lstat looks at the target without following a link; a missing target leaves keepMode at
    // zero, so the new file keeps the owner-only mode that mkstemp gives it.
    if (::lstat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return "The settings file " + quoted(target) +
                   " is a folder, which the settings cannot replace; move or remove that folder first";
        if (S_ISREG(old.st_mode))
            keepMode = (old.st_mode & 07777) | S_IRUSR | S_IWUSR;
    }

    // The temporary sits in the same folder, so the rename stays on one file system; settings.ini
    // gives .settings.ini.XXXXXX, whose last six characters mkstemp fills in.
    std::string tmpName = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpName.data());
    if (fd < 0)
        return describe("Could not create a file in the settings folder", folder, errno);

    // Every failure after mkstemp unlinks the temporary, so a temporary is left behind only when
    // the process dies first.
    auto fail = [&](const std::string& what, int err) {
        ::unlink(tmpName.c_str());
        return describe(what, target, err);
    };
    if (keepMode != 0 && ::fchmod(fd, keepMode) != 0) {
        // errno is saved before close, which may overwrite it.
        const int err = errno;
        ::close(fd);
        return fail("Could not give the new settings file the old one's permissions", err);
    }
    // Syncing before the rename keeps the file's name from ever pointing at text that is not yet
    // on disk.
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

bool isTemporaryName(const std::string& name, const std::string& fileName)
{
    constexpr size_t kSuffix = 6; // mkstemp's XXXXXX
    // For settings.ini the name must be 20 characters: a dot, the 12-character name, a dot and six
    // letters or digits.
    if (name.size() != fileName.size() + 2 + kSuffix || name[0] != '.' ||
        name.compare(1, fileName.size(), fileName) != 0 || name[1 + fileName.size()] != '.')
        return false;
    for (size_t i = name.size() - kSuffix; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

int removeStaleTemporaries(const fs::path& file, long minAgeSeconds)
{
    const std::string fileName = file.filename().string();
    if (fileName.empty())
        return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    std::error_code ec;
    // An error while listing the folder ends the sweep quietly, and the count so far is returned.
    for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!isTemporaryName(p.filename().string(), fileName))
            continue;
        struct stat st {};
        // Only regular files owned by this process's effective user are touched; lstat keeps a
        // link with a matching name from being followed.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // Files modified less than minAgeSeconds ago are kept: with 60, a temporary written 30
        // seconds ago may still be renamed by another writer.
        if (now - st.st_mtime < minAgeSeconds)
            continue;
        if (::unlink(p.c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace settings_file
