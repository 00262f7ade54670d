#include "app/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

InstanceLock::InstanceLock(fs::path lockFile) : m_path(std::move(lockFile))
{
    std::error_code ec;
    if (m_path.has_parent_path())
        fs::create_directories(m_path.parent_path(), ec);
    if (ec) {
        m_error = "the folder " + m_path.parent_path().string() + " could not be made: " + ec.message();
        return;
    }
    // No following a link and no waiting on a pipe put in the lock's place.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (m_fd < 0) {
        m_error = m_path.string() + " could not be opened: " + std::strerror(errno);
        return;
    }
    struct stat info{};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = m_path.string() + " is not a plain file";
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    int result;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::HeldElsewhere;
    } else {
        m_error = m_path.string() + " could not be locked: " + std::strerror(errno);
    }
    ::close(m_fd);
    m_fd = -1;
}

InstanceLock::~InstanceLock()
{
    // Closing drops the lock; the file stays, so no other copy can be left
    // holding a lock on a file that is no longer the one in the folder.
    if (m_fd >= 0)
        ::close(m_fd);
}

fs::path lockFileFor(const fs::path& settingsFile)
{
    fs::path lock = settingsFile;
    lock += ".lock";
    return lock;
}
