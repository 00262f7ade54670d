#pragma once
#include <filesystem>
#include <string>

// One table per player: an advisory lock (flock) on a file of its own beside
// the settings, never on the settings file itself. The kernel drops the lock
// when the holder ends in any way, a kill -9 included, so a crashed copy never
// blocks the next start. Plain POSIX, no Qt.
class InstanceLock {
public:
    enum class State {
        Held,          // this object holds the lock until it is destroyed
        HeldElsewhere, // another open of the lock file holds it: another copy runs
        Unavailable,   // the lock file could not be made or opened (see error())
    };

    // Creates the lock file's folder if need be and tries the lock once,
    // without waiting.
    explicit InstanceLock(std::filesystem::path lockFile);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }
    const std::string& error() const { return m_error; }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_error;
};

// The lock file that guards a settings file: "<settings file>.lock".
std::filesystem::path lockFileFor(const std::filesystem::path& settingsFile);
