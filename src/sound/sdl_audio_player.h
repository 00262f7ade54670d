#pragma once
#include "sound/audio_player.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

// WAV playback over SDL2's audio. Each request opens a device in the file's
// own format (SDL converts to what the hardware takes), queues the whole
// sound, waits until it has been heard and closes the device again.
//
// Where there is no audio device (no sound server, no hardware, CI) the first
// request finds out, prints one warning line to stderr and from then on every
// request returns at once: the game plays on in silence.
class SdlAudioPlayer final : public IAudioPlayer {
public:
    SdlAudioPlayer() = default;
    // Cuts any sound in progress and waits for its request to return.
    ~SdlAudioPlayer() override;

    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void playBlocking(const std::filesystem::path& wav) override;
    void shutDown() override;

    // True once audio has been found unusable for this run.
    bool isSilent() const;

private:
    enum class Audio { Untried, Ready, Unusable };

    bool beginRequest();  // false when the request must not play
    void endRequest();
    void giveUp(const char* reason); // under m_mutex
    void waitUntilHeard(unsigned device, int latencyMs) const;

    mutable std::mutex m_mutex; // guards everything below but m_shutDown
    std::condition_variable m_requestEnded;
    Audio m_audio = Audio::Untried;
    bool m_sdlStarted = false; // SDL's audio was started and is ours to stop
    int m_requests = 0; // requests inside playBlocking right now
    std::atomic<bool> m_shutDown{false};
};
