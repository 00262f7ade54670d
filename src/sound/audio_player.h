#pragma once
#include <filesystem>

// Plays WAV files. The sound manager's worker and its quitting sound both go
// through this, so a test can put a recording fake in its place.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    // Plays the file and returns when the sound has ended. Returns at once
    // when it cannot play (no audio device, unreadable file, after shutDown).
    // May be called from more than one thread.
    virtual void playBlocking(const std::filesystem::path& wav) = 0;

    // For the program's end: cuts a sound in progress short, and every later
    // request returns without playing. It stays silent for good, so a request
    // that slips in while shutting down cannot start a whole new sound.
    virtual void shutDown() {}
};
