#pragma once
#include "sound/async_caller.h"
#include "sound/audio_player.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class Random;
class ISettingsStore;

// Plays a WAV file for each game event the table names. Each event has a
// folder under "Sounds/" of numbered files, and successive events of one kind
// play successive files. Every sound but the quitting sound plays on a worker
// thread, so the table goes on at once; the quitting sound plays to its end
// before pumpTheJam returns, because the program ends right after it.
//
// Everything but playMySound runs on the window's thread.
class frmSoundManager {
public:
    // Load: starts the worker and draws the random start of each rotation.
    // The data folder is the one that holds "Sounds/".
    frmSoundManager(Random& random, ISettingsStore& settings, IAudioPlayer& player,
                    std::filesystem::path dataFolder);
    ~frmSoundManager(); // unload()

    frmSoundManager(const frmSoundManager&) = delete;
    frmSoundManager& operator=(const frmSoundManager&) = delete;

    // Plays the next sound of an event: "startup", "big win", "small win",
    // "nothing", "super", "reset creds", "quitting" or "about", matched exactly
    // and with case; any other name does nothing. While sounds are off nothing
    // is read, written or played and no rotation moves.
    void pumpTheJam(std::string_view msg);

    void setPlayStatus(bool play) { m_playStatus = play; }
    bool playStatus() const { return m_playStatus; }

    // Plays "Sounds/" + relative to its end on the calling thread. A missing
    // file plays "Sounds/default.wav" instead; if that is missing too, nothing.
    void playMySound(const std::filesystem::path& relative) const;

    // Unload, at the program's end: a sound still playing is cut short, a
    // waiting one dropped, and the worker joined. Silent from then on.
    void unload();

    // For tests: the next file number (for "super", the offset) of each
    // rotation, and a way to wait for the worker.
    struct Rotations {
        int bigWin = 0;
        int smallWin = 0;
        int nothing = 0;
        int resetCreds = 0;
        int super = 0;
        bool operator==(const Rotations&) const = default;
    };
    Rotations rotations() const;
    void setRotations(const Rotations& r);
    void waitUntilIdle();

private:
    enum class PlayOn { Worker, CallerThread };

    void playRotation(std::string_view folder, int& index, int bound);
    void playCounted(std::string_view key, std::string_view folder, int& index, PlayOn where);
    void requestCurrentSound();

    ISettingsStore& m_settings;
    IAudioPlayer& m_player;
    const std::filesystem::path m_soundsFolder;

    int m_bigWinIndex = 0;
    int m_smallWinIndex = 0;
    int m_nothingIndex = 0;
    int m_resetCredsIndex = 0;
    int m_superIndex = 0;
    // The last sound asked for, relative to "Sounds/". Only this thread
    // touches it: each request hands the worker its own copy.
    std::string m_currentSound;
    bool m_playStatus = false;
    int m_quittingIndex = 1;
    int m_startupIndex = 1;
    std::unique_ptr<AsyncCaller> pThread; // null once unloaded
};
