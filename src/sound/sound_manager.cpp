#include "sound/sound_manager.h"

#include "cards/random.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/stored_values.h"

#include <cstdio>
#include <system_error>

namespace {
// The highest file number of each rotation; the next number after it is 1,
// never 0, so file 0 plays at most once a run, as a rotation's random start.
constexpr int kBigWinBound = 35;
constexpr int kSmallWinBound = 50;
constexpr int kNothingBound = 70;
constexpr int kResetCredsBound = 31;
constexpr int kSuperBound = 5; // offset; the file number is offset + 2

int advanced(int index, int bound)
{
    return index + 1 > bound ? 1 : index + 1;
}

std::string numbered(std::string_view folder, int number)
{
    std::string name(folder);
    name += '/';
    name += std::to_string(number);
    name += ".wav";
    return name;
}
} // namespace

frmSoundManager::frmSoundManager(Random& random, ISettingsStore& settings, IAudioPlayer& player,
                                 std::filesystem::path dataFolder)
    : m_settings(settings), m_player(player), m_soundsFolder(std::move(dataFolder) / "Sounds"),
      pThread(std::make_unique<AsyncCaller>())
{
    // The order of the draws is fixed, so a seeded generator gives known starts.
    m_bigWinIndex = random.randomUpTo(kBigWinBound);
    m_smallWinIndex = random.randomUpTo(kSmallWinBound);
    m_nothingIndex = random.randomUpTo(kNothingBound);
    m_resetCredsIndex = random.randomUpTo(kResetCredsBound);
    m_superIndex = random.randomUpTo(kSuperBound);
}

frmSoundManager::~frmSoundManager()
{
    unload();
}

void frmSoundManager::pumpTheJam(std::string_view msg)
{
    if (!m_playStatus || !pThread) // off, or unloaded
        return;
    if (msg == "about") {
        m_currentSound = "misc/2.wav";
        requestCurrentSound();
    } else if (msg == "super") {
        m_currentSound = numbered("misc", m_superIndex + 2);
        requestCurrentSound();
        m_superIndex = advanced(m_superIndex, kSuperBound);
    } else if (msg == "big win") {
        playRotation("big win", m_bigWinIndex, kBigWinBound);
    } else if (msg == "small win") {
        playRotation("small win", m_smallWinIndex, kSmallWinBound);
    } else if (msg == "nothing") {
        playRotation("nothing", m_nothingIndex, kNothingBound);
    } else if (msg == "reset creds") {
        playRotation("reset creds", m_resetCredsIndex, kResetCredsBound);
    } else if (msg == "quitting") {
        playCounted(settings_keys::kQuittingKey, "quitting", m_quittingIndex, PlayOn::CallerThread);
    } else if (msg == "startup") {
        playCounted(settings_keys::kStartupKey, "startup", m_startupIndex, PlayOn::Worker);
    }
}

void frmSoundManager::playRotation(std::string_view folder, int& index, int bound)
{
    m_currentSound = numbered(folder, index);
    requestCurrentSound();
    index = advanced(index, bound);
}

void frmSoundManager::playCounted(std::string_view key, std::string_view folder, int& index, PlayOn where)
{
    // A counter that is not a whole number 1 to 35 (0 on the first run, or a
    // value edited by hand) starts the rotation again at 1.
    index = readCounter(m_settings, key).value;
    m_currentSound = numbered(folder, index);
    if (where == PlayOn::CallerThread)
        playMySound(m_currentSound); // to its end, before the counter moves
    else
        requestCurrentSound();
    index = advanced(index, kLastCounter);
    if (!writeCounter(m_settings, key, int16_t(index))) {
        // Only which file plays next is lost; the game goes on.
        std::fprintf(stderr, "vantoro: the %.*s sound counter was not stored: %s\n", int(folder.size()),
                     folder.data(), m_settings.lastError().c_str());
    }
}

void frmSoundManager::requestCurrentSound()
{
    // The job carries its own copy of the name: the worker never reads a
    // member that this thread may be rewriting.
    pThread->callAsync([this, sound = m_currentSound] { playMySound(sound); });
}

void frmSoundManager::playMySound(const std::filesystem::path& relative) const
{
    std::error_code error;
    std::filesystem::path file = m_soundsFolder / relative;
    if (!std::filesystem::is_regular_file(file, error)) {
        // There is no system sound to fall back to; the game ships its own.
        file = m_soundsFolder / "default.wav";
        if (!std::filesystem::is_regular_file(file, error))
            return;
    }
    m_player.playBlocking(file);
}

void frmSoundManager::unload()
{
    if (!pThread)
        return;
    m_playStatus = false;
    // Only this thread asks for sounds, so a worker that is idle here stays idle.
    if (pThread->isBusy())
        m_player.shutDown(); // the program is ending: cut the sound short
    pThread->stopCalls();
    pThread.reset();
}

frmSoundManager::Rotations frmSoundManager::rotations() const
{
    return {m_bigWinIndex, m_smallWinIndex, m_nothingIndex, m_resetCredsIndex, m_superIndex};
}

void frmSoundManager::setRotations(const Rotations& r)
{
    m_bigWinIndex = r.bigWin;
    m_smallWinIndex = r.smallWin;
    m_nothingIndex = r.nothing;
    m_resetCredsIndex = r.resetCreds;
    m_superIndex = r.super;
}

void frmSoundManager::waitUntilIdle()
{
    if (pThread)
        pThread->waitUntilIdle();
}
