#include "sound/sdl_audio_player.h"

#include "sound/quiet_alsa.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

namespace {
// Sound servers first: they share the device with other programs. Raw ALSA
// last; no "dummy" or "disk" driver, so a machine without audio is told so
// instead of playing into nothing. SDL_AUDIODRIVER in the environment still
// wins over this, which is how tests pick the dummy driver.
constexpr const char* kDriverOrder = "pulseaudio,pipewire,alsa";

// Frames per device buffer. Small enough that the wait after the queue has
// drained (one buffer still in the device) stays short.
constexpr Uint16 kBufferFrames = 1024;

// What a sound server adds on top of SDL's own buffer before the last sample
// is heard.
constexpr int kServerSlackMs = 60;

constexpr int kPollMs = 10;
} // namespace

SdlAudioPlayer::~SdlAudioPlayer()
{
    shutDown();
    std::unique_lock lock(m_mutex);
    m_requestEnded.wait(lock, [this] { return m_requests == 0; });
    if (m_sdlStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioPlayer::shutDown()
{
    m_shutDown = true;
}

bool SdlAudioPlayer::isSilent() const
{
    std::lock_guard lock(m_mutex);
    return m_audio == Audio::Unusable;
}

void SdlAudioPlayer::giveUp(const char* reason)
{
    if (m_audio == Audio::Unusable)
        return; // said once already
    m_audio = Audio::Unusable;
    std::fprintf(stderr, "vantoro: no audio device (%s); the game plays without sound\n", reason);
}

bool SdlAudioPlayer::beginRequest()
{
    std::lock_guard lock(m_mutex);
    if (m_shutDown)
        return false;
    if (m_audio == Audio::Untried) {
        quietAlsaErrors();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDriverOrder, SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vantoro");
        // The window owns the process: SDL must not take over SIGINT and SIGTERM,
        // or the game would ignore a plain kill.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (m_sdlStarted)
            m_audio = Audio::Ready;
        else
            giveUp(SDL_GetError());
    }
    if (m_audio != Audio::Ready)
        return false;
    ++m_requests;
    return true;
}

void SdlAudioPlayer::endRequest()
{
    {
        std::lock_guard lock(m_mutex);
        --m_requests;
    }
    m_requestEnded.notify_all();
}

void SdlAudioPlayer::playBlocking(const std::filesystem::path& wav)
{
    if (!beginRequest())
        return;
    struct EndRequest {
        SdlAudioPlayer* player;
        ~EndRequest() { player->endRequest(); }
    } endRequest{this};

    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(wav.c_str(), &format, &samples, &bytes)) {
        std::fprintf(stderr, "vantoro: cannot play %s: %s\n", wav.c_str(), SDL_GetError());
        return;
    }
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(samples, SDL_FreeWAV);

    format.samples = kBufferFrames;
    format.callback = nullptr; // queued, not pulled by a callback
    SDL_AudioDeviceID device = 0;
    {
        // Opening and closing devices from two threads at once (the quitting
        // sound on the window's thread, the worker's sound) is kept in turn.
        std::lock_guard lock(m_mutex);
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (device == 0) {
            giveUp(SDL_GetError());
            return;
        }
    }
    if (SDL_QueueAudio(device, samples, bytes) == 0) {
        SDL_PauseAudioDevice(device, 0);
        waitUntilHeard(device, 1000 * kBufferFrames / format.freq + kServerSlackMs);
    }
    std::lock_guard lock(m_mutex);
    SDL_CloseAudioDevice(device); // stops at once if cut short
}

void SdlAudioPlayer::waitUntilHeard(unsigned device, int latencyMs) const
{
    // The queue empties when the last bytes have gone into the device's
    // buffer; they are heard one buffer (and the server's latency) later.
    while (SDL_GetQueuedAudioSize(device) > 0) {
        if (m_shutDown)
            return;
        SDL_Delay(kPollMs);
    }
    for (int waited = 0; waited < latencyMs && !m_shutDown; waited += kPollMs)
        SDL_Delay(kPollMs);
}
