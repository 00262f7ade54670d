#include "sound/sdl_audio_player.h"

#include "sound_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// SDL reads the driver from the environment when a player first plays, so
// each test picks its own before it makes its player.
class SdlAudioPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_data = std::make_unique<ScratchFolder>("vantoro-sdl-player");
        writeSilentWav(longSound(), 20'000);
        writeSilentWav(shortSound(), 300);
        touch(s_data->path() / "broken.wav");
    }
    static void TearDownTestSuite() { s_data.reset(); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    static std::filesystem::path longSound() { return s_data->path() / "long.wav"; }
    static std::filesystem::path shortSound() { return s_data->path() / "short.wav"; }

    inline static std::unique_ptr<ScratchFolder> s_data;
};

// Stands for a machine without any audio device: the driver cannot open.
TEST_F(SdlAudioPlayerTest, WithoutAnAudioDeviceEveryRequestReturnsAtOnceAfterOneWarning)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioPlayer player;
    ::testing::internal::CaptureStderr();
    // Three 20-second sounds: had any of them waited for its sound, this
    // would take a minute. The bound only catches a hang.
    auto requests = std::async(std::launch::async, [&] {
        for (int i = 0; i < 3; ++i)
            player.playBlocking(longSound());
    });
    const bool returned = requests.wait_for(10s) == std::future_status::ready;
    requests.wait();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(player.isSilent());
    EXPECT_EQ(countOf(err, "\n"), 1) << err;
    EXPECT_EQ(countOf(err, "no audio device"), 1) << err;
}

TEST_F(SdlAudioPlayerTest, PlaysUntilTheSoundHasEnded)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1); // consumes the sound in real time, silently
    SdlAudioPlayer player;
    ::testing::internal::CaptureStderr();
    const auto start = Clock::now();
    player.playBlocking(shortSound());
    const auto took = Clock::now() - start;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(player.isSilent());
    // A lower bound only: returning before 300 ms of sound have gone through
    // the device would mean it did not wait for the end.
    EXPECT_GE(took, 290ms);
}

TEST_F(SdlAudioPlayerTest, ShutDownCutsASoundShortAndSilencesLaterRequests)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioPlayer player;
    auto playing = std::async(std::launch::async, [&] { player.playBlocking(longSound()); });
    std::this_thread::sleep_for(200ms); // let it start (if it has not, it simply never plays)
    player.shutDown();
    EXPECT_EQ(playing.wait_for(10s), std::future_status::ready) << "a 20-second sound was not cut";
    playing.wait();
    auto later = std::async(std::launch::async, [&] { player.playBlocking(longSound()); });
    EXPECT_EQ(later.wait_for(10s), std::future_status::ready);
}

TEST_F(SdlAudioPlayerTest, AFileThatIsNotASoundIsReportedAndSkipped)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioPlayer player;
    for (const auto& file : {s_data->path() / "broken.wav", s_data->path() / "absent.wav"}) {
        SCOPED_TRACE(file.string());
        ::testing::internal::CaptureStderr();
        player.playBlocking(file);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot play " + file.string()), std::string::npos) << err;
    }
    EXPECT_FALSE(player.isSilent()) << "a bad file says nothing about the device";
    ::testing::internal::CaptureStderr();
    player.playBlocking(shortSound());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The game's own default sound, where the build has generated it: SDL must
// read what the generator writes.
TEST_F(SdlAudioPlayerTest, PlaysTheGeneratedDefaultSound)
{
    const auto file = std::filesystem::path(VANTORO_DATA_DIR) / "Sounds" / "default.wav";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << "sounds not generated: " << file;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioPlayer player;
    ::testing::internal::CaptureStderr();
    player.playBlocking(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(player.isSilent());
}

} // namespace
