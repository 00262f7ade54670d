#pragma once
#include "sound/audio_player.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Stands in for the speakers: records every file it is asked to play and the
// thread that asked. Playback lasts until the gate is open (it is unless the
// test closes it) or the player is shut down.
class RecordingPlayer : public IAudioPlayer {
public:
    struct Play {
        std::filesystem::path file;
        std::thread::id thread;
    };

    void playBlocking(const std::filesystem::path& wav) override
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_shutDown)
                return;
            m_plays.push_back({wav, std::this_thread::get_id()});
            if (onPlay)
                onPlay(wav);
        }
        m_started.notify_all();
        std::unique_lock lock(m_mutex);
        m_gateChanged.wait(lock, [this] { return m_gateOpen || m_shutDown; });
    }

    void shutDown() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_shutDown = true;
        }
        m_gateChanged.notify_all();
    }

    void hold()
    {
        std::lock_guard lock(m_mutex);
        m_gateOpen = false;
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_gateOpen = true;
        }
        m_gateChanged.notify_all();
    }
    void waitForPlays(size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_started.wait(lock, [&] { return m_plays.size() >= count; });
    }
    std::vector<Play> plays()
    {
        std::lock_guard lock(m_mutex);
        return m_plays;
    }
    // The files asked for, relative to the given sounds folder ("big win/3.wav").
    std::vector<std::string> names(const std::filesystem::path& soundsFolder)
    {
        std::vector<std::string> out;
        for (const auto& p : plays())
            out.push_back(p.file.lexically_relative(soundsFolder).generic_string());
        return out;
    }

    // Runs on the playing thread as a sound starts (under the player's lock).
    std::function<void(const std::filesystem::path&)> onPlay;

private:
    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_gateChanged;
    std::vector<Play> m_plays;
    bool m_gateOpen = true;
    bool m_shutDown = false;
};
