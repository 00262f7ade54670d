/*
 * Tests frmSoundManager against a recording player and an in-memory settings store, over a scratch
 * data folder of empty numbered sound files. Each test gets one manager built from a fixed-seed
 * generator, the store and the player. Tests switch play on with setPlayStatus, send event names
 * through pumpTheJam and read back which files the player was asked for, named under the Sounds
 * folder. Most events are expected to play on a worker, so pump waits for it after each event;
 * quitting is expected to play on the caller's thread. Parameterised suites trace the wrap of
 * every rotation and the stored start-up and quitting counters, malformed stored text included.
 */
#include "sound/sound_manager.h"

#include "cards/random.h"
#include "recording_player.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using settings_keys::kQuittingKey;
using settings_keys::kSoundApp;
using settings_keys::kSoundSection;
using settings_keys::kStartupKey;
using Rotations = frmSoundManager::Rotations;

// The eight event names the game sends; the sounds-off test sends all of them, the worker test all
// but quitting, which plays on the caller's thread.
const std::vector<std::string> kEvents = {"startup", "big win", "small win", "nothing",
                                          "super",   "reset creds", "quitting", "about"};

// Every sound file the game can ask for, as empty files: the recording player
// never opens them, but the manager falls back to default.wav for a missing one.
class SoundManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_data = std::make_unique<ScratchFolder>("vantoro-sound-manager");
        const std::filesystem::path sounds = s_data->path() / "Sounds";
        // First and last file number per folder, matching the wrap points the rotation cases
        // expect: big win runs 0..35, so 35 is followed by 1; misc 2..7 serves both super and
        // about.
        const struct {
            const char* folder;
            int first, last;
        } folders[] = {{"startup", 1, 35},  {"quitting", 1, 35},    {"big win", 0, 35}, {"small win", 0, 50},
                       {"nothing", 0, 70},  {"reset creds", 0, 31}, {"misc", 2, 7}};
        for (const auto& f : folders)
            for (int n = f.first; n <= f.last; ++n)
                touch(sounds / f.folder / (std::to_string(n) + ".wav"));
        touch(sounds / "default.wav");
    }
    static void TearDownTestSuite() { s_data.reset(); }

    static std::filesystem::path soundsFolder() { return s_data->path() / "Sounds"; }

    // Sends one event and waits until its sound has been asked for, so that
    // no request replaces another that has not started yet.
    void pump(const std::string& event)
    {
        manager.pumpTheJam(event);
        manager.waitUntilIdle();
    }
    // The files the player was asked for, in order, as names under the Sounds folder such as "big
    // win/34.wav".
    std::vector<std::string> played() { return player.names(soundsFolder()); }
    std::optional<std::string> stored(std::string_view key)
    {
        // Looks in the map itself rather than through the store's read, with app, section and key
        // joined by the '\x1f' separator the in-memory store's map is keyed by.
        auto it = store.values.find(std::string(kSoundApp) + '\x1f' + std::string(kSoundSection) + '\x1f' +
                                    std::string(key));
        if (it == store.values.end())
            return std::nullopt;
        return it->second;
    }
    void putStored(std::string_view key, const std::string& text)
    {
        store.write(kSoundApp, kSoundSection, key, text);
        // The seeding write is not the code under test, so the counter goes back to zero; tests
        // then expect exactly zero or one write.
        store.writes = 0;
    }

    inline static std::unique_ptr<ScratchFolder> s_data;
    // The load test redraws from a second generator with this same seed to predict the manager's
    // start points.
    Random random{20070301};
    MemorySettingsStore store;
    RecordingPlayer player;
    // Declared last, so it is built after the generator, store and player it uses and destroyed
    // before them.
    frmSoundManager manager{random, store, player, s_data->path()};
};

// Construction is expected to draw five start points in this order, with bounds 35, 50, 70, 31 and
// 5, and to leave play switched off.
TEST_F(SoundManagerTest, LoadDrawsTheRandomStartsInOrderAndStartsSilent)
{
    Random same(20070301);
    Rotations expected;
    expected.bigWin = same.randomUpTo(35);
    expected.smallWin = same.randomUpTo(50);
    expected.nothing = same.randomUpTo(70);
    expected.resetCreds = same.randomUpTo(31);
    expected.super = same.randomUpTo(5);
    EXPECT_EQ(manager.rotations(), expected);
    EXPECT_FALSE(manager.playStatus());
}

// One rotation trace: the starting rotations, how many times the event is sent, the files expected
// in order, and the rotations afterwards.
struct RotationCase {
    std::string event;
    Rotations start;
    int times;
    std::vector<std::string> files;
    Rotations end;
};

class SoundRotation : public SoundManagerTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(SoundRotation, PlaysSuccessiveFilesAndWrapsToOne)
{
    const auto& c = GetParam();
    manager.setRotations(c.start);
    manager.setPlayStatus(true);
    for (int i = 0; i < c.times; ++i)
        pump(c.event);
    EXPECT_EQ(played(), c.files);
    EXPECT_EQ(manager.rotations(), c.end);
    // Rotations live in memory only; the store is left untouched by these events.
    EXPECT_EQ(store.reads + store.writes, 0) << "only start-up and quitting touch the store";
}

// Starts are {bigWin, smallWin, nothing, resetCreds, super}; 9 marks a rotation
// that must not move.
INSTANTIATE_TEST_SUITE_P(
    Events, SoundRotation,
    ::testing::Values(
        RotationCase{"big win", {34, 9, 9, 9, 9}, 4,
                     {"big win/34.wav", "big win/35.wav", "big win/1.wav", "big win/2.wav"}, {3, 9, 9, 9, 9}},
        RotationCase{"big win", {0, 9, 9, 9, 9}, 2, {"big win/0.wav", "big win/1.wav"}, {2, 9, 9, 9, 9}},
        RotationCase{"small win", {9, 50, 9, 9, 9}, 2, {"small win/50.wav", "small win/1.wav"}, {9, 2, 9, 9, 9}},
        RotationCase{"nothing", {9, 9, 69, 9, 9}, 3, {"nothing/69.wav", "nothing/70.wav", "nothing/1.wav"},
                     {9, 9, 2, 9, 9}},
        RotationCase{"reset creds", {9, 9, 9, 31, 9}, 2, {"reset creds/31.wav", "reset creds/1.wav"},
                     {9, 9, 9, 2, 9}},
        RotationCase{"super", {9, 9, 9, 9, 0}, 8,
                     {"misc/2.wav", "misc/3.wav", "misc/4.wav", "misc/5.wav", "misc/6.wav", "misc/7.wav",
                      "misc/3.wav", "misc/4.wav"},
                     {9, 9, 9, 9, 3}},
        RotationCase{"about", {9, 9, 9, 9, 4}, 3, {"misc/2.wav", "misc/2.wav", "misc/2.wav"}, {9, 9, 9, 9, 4}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "big win" at
        // index 0 becomes "big_win_from_0".
        std::string name = info.param.event + "_from_" + std::to_string(info.index);
        for (auto& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(SoundManagerTest, NamesMatchExactlyAndWithCase)
{
    manager.setPlayStatus(true);
    const Rotations before = manager.rotations();
    // Case changes, doubled, missing or extra spaces, a folder name and the empty name: none is an
    // event, so nothing plays and no rotation moves.
    for (const char* name : {"About", "ABOUT", "Super", "Big Win", "big  win", "bigwin", "startup ", " quitting",
                             "Quitting", "misc", ""}) {
        SCOPED_TRACE(name);
        pump(name);
    }
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(manager.rotations(), before);
    EXPECT_EQ(store.reads + store.writes, 0);
}

TEST_F(SoundManagerTest, SoundsOffReadsWritesAndPlaysNothing)
{
    putStored(kStartupKey, "12");
    const Rotations before = manager.rotations();
    // Once with play never switched on, and once after it went on and off again; neither should
    // reach the player or the store.
    for (bool everOn : {false, true}) {
        if (everOn) { // switched on and off again, as the sound level does
            manager.setPlayStatus(true);
            manager.setPlayStatus(false);
        }
        for (const auto& event : kEvents)
            pump(event);
    }
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(manager.rotations(), before);
    EXPECT_EQ(store.reads, 0);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(stored(kStartupKey), "12");
    EXPECT_EQ(stored(kQuittingKey), std::nullopt);
}

// Stored text (nothing stored when empty), the number expected to play, and the text expected to
// be stored afterwards.
struct CounterCase {
    std::optional<std::string> stored; // nothing stored yet when empty
    int plays;
    std::string next;
};

class StoredCounter : public SoundManagerTest,
                      public ::testing::WithParamInterface<std::tuple<std::string, CounterCase>> {};

TEST_P(StoredCounter, PlaysTheStoredNumberAndStoresTheNext)
{
    const auto& [event, c] = GetParam();
    // The counter of the other event must stay unwritten, and the single write checked below is
    // the one counter update.
    const std::string_view key = event == "startup" ? kStartupKey : kQuittingKey;
    const std::string_view other = event == "startup" ? kQuittingKey : kStartupKey;
    if (c.stored)
        putStored(key, *c.stored);
    manager.setPlayStatus(true);
    pump(event);
    EXPECT_EQ(played(), std::vector<std::string>{event + "/" + std::to_string(c.plays) + ".wav"});
    EXPECT_EQ(stored(key), c.next);
    EXPECT_EQ(stored(other), std::nullopt);
    EXPECT_EQ(store.writes, 1);
}

// Each case runs for both startup and quitting. Texts outside 1..35 or not whole numbers ("0",
// "99", "-3", "2.5", "abc", empty) play 1 and store 2; 35 plays 35 and stores 1.
INSTANTIATE_TEST_SUITE_P(
    Counters, StoredCounter,
    ::testing::Combine(::testing::Values("startup", "quitting"),
                       ::testing::Values(CounterCase{std::nullopt, 1, "2"}, CounterCase{"0", 1, "2"},
                                         CounterCase{"1", 1, "2"}, CounterCase{"17", 17, "18"},
                                         CounterCase{"35", 35, "1"}, CounterCase{"abc", 1, "2"},
                                         CounterCase{"99", 1, "2"}, CounterCase{"-3", 1, "2"},
                                         CounterCase{"2.5", 1, "2"}, CounterCase{"", 1, "2"})));

// Each start-up continues from the number the previous one stored: 34, 35, then wraps to 1,
// leaving 2 stored.
TEST_F(SoundManagerTest, CountersRotateAcrossEvents)
{
    putStored(kStartupKey, "34");
    manager.setPlayStatus(true);
    for (int i = 0; i < 3; ++i)
        pump("startup");
    EXPECT_EQ(played(), (std::vector<std::string>{"startup/34.wav", "startup/35.wav", "startup/1.wav"}));
    EXPECT_EQ(stored(kStartupKey), "2");
}

// onPlay runs while the sound plays; it sees the old "5" and no writes, so the counter is expected
// to be stored only after playing returns.
TEST_F(SoundManagerTest, QuittingPlaysOnTheCallersThreadBeforeTheCounterIsStored)
{
    putStored(kQuittingKey, "5");
    std::optional<std::string> storedWhilePlaying;
    int writesWhilePlaying = -1;
    player.onPlay = [&](const std::filesystem::path&) {
        storedWhilePlaying = stored(kQuittingKey);
        writesWhilePlaying = store.writes;
    };
    manager.setPlayStatus(true);
    manager.pumpTheJam("quitting"); // no wait: it must have played already
    const auto plays = player.plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].thread, std::this_thread::get_id());
    EXPECT_EQ(storedWhilePlaying, "5");
    EXPECT_EQ(writesWhilePlaying, 0);
    EXPECT_EQ(stored(kQuittingKey), "6");
}

TEST_F(SoundManagerTest, EveryOtherEventPlaysOnTheWorker)
{
    manager.setPlayStatus(true);
    for (const auto& event : kEvents)
        if (event != "quitting")
            pump(event);
    const auto plays = player.plays();
    ASSERT_EQ(plays.size(), kEvents.size() - 1);
    for (const auto& p : plays)
        EXPECT_NE(p.thread, std::this_thread::get_id()) << p.file;
}

// hold keeps the player inside its first play until release, and waitForPlays(1) makes sure that
// play began. The 40 requests are 20 nothing and 20 big win; big win moves 2 to 22 and nothing 1
// to 21, and the last request (i = 39, big win) plays 21.wav.
TEST_F(SoundManagerTest, ARequestWhileASoundPlaysWaitsAndANewerOneReplacesIt)
{
    manager.setRotations({1, 1, 1, 1, 1});
    manager.setPlayStatus(true);
    player.hold();
    manager.pumpTheJam("big win");
    player.waitForPlays(1);
    for (int i = 0; i < 40; ++i)
        manager.pumpTheJam(i % 2 ? "big win" : "nothing");
    player.release();
    manager.waitUntilIdle();
    // The sound that was playing, then only the last request; every rotation
    // still moved once per event.
    EXPECT_EQ(played(), (std::vector<std::string>{"big win/1.wav", "big win/21.wav"}));
    EXPECT_EQ(manager.rotations(), (Rotations{22, 1, 21, 1, 1}));
}

// The held sound is never released, so only unload can end it; super waits behind it and is
// expected to be dropped, leaving misc/2 alone.
TEST_F(SoundManagerTest, UnloadWithASoundPlayingCutsItDropsTheWaitingOneAndGoesSilent)
{
    manager.setPlayStatus(true);
    player.hold(); // would play for ever unless cut
    manager.pumpTheJam("about");
    player.waitForPlays(1);
    manager.pumpTheJam("super"); // waiting
    manager.unload();
    EXPECT_EQ(played(), std::vector<std::string>{"misc/2.wav"});
    EXPECT_FALSE(manager.playStatus());
    manager.setPlayStatus(true);
    manager.pumpTheJam("big win");
    manager.pumpTheJam("quitting");
    manager.unload(); // twice is harmless; so is the destructor's
    // After unload, the big win and quitting requests with play switched back on reach no player.
    EXPECT_EQ(played().size(), 1u);
}

// Direct playBlocking after unload still records: the about sound plus default.wav makes two.
TEST_F(SoundManagerTest, UnloadWhileIdleLeavesThePlayerUsable)
{
    manager.setPlayStatus(true);
    pump("about");
    manager.unload();
    player.playBlocking(soundsFolder() / "default.wav");
    EXPECT_EQ(played().size(), 2u);
}

// Folders that lack sound files: the game's own default sound stands in, and
// with no default either nothing plays; the rotation moves on regardless.
TEST(SoundManagerMissingFiles, FallBackToDefaultOrSilenceAndKeepRotating)
{
    // Each pass gets its own manager and a fresh folder, which the scratch folder empties on
    // creation and removes at the end of the pass.
    for (bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault ? "with default.wav" : "without default.wav");
        ScratchFolder data("vantoro-sound-missing");
        if (withDefault)
            touch(data.path() / "Sounds" / "default.wav");
        Random random(1);
        MemorySettingsStore store;
        RecordingPlayer player;
        frmSoundManager manager(random, store, player, data.path());
        // bigWin starts at 3 with no such file; two events move it to 5. Quitting, with nothing
        // stored, asks for 1 and stores "2". With default.wav the three requests all play it.
        manager.setRotations({3, 0, 0, 0, 0});
        manager.setPlayStatus(true);
        for (int i = 0; i < 2; ++i) {
            manager.pumpTheJam("big win");
            manager.waitUntilIdle();
        }
        manager.pumpTheJam("quitting");
        const std::vector<std::string> expected =
            withDefault ? std::vector<std::string>(3, "default.wav") : std::vector<std::string>{};
        EXPECT_EQ(player.names(data.path() / "Sounds"), expected);
        EXPECT_EQ(manager.rotations().bigWin, 5);
        EXPECT_EQ(store.read(kSoundApp, kSoundSection, kQuittingKey, ""), "2");
    }
}

// failWrites makes the store's writes fail; the failure is expected on stderr while the start-up
// sound still plays.
TEST(SoundManagerStore, AFailedCounterWriteIsReportedAndTheGameGoesOn)
{
    ScratchFolder data("vantoro-sound-store");
    touch(data.path() / "Sounds" / "startup" / "1.wav");
    Random random(1);
    MemorySettingsStore store;
    store.failWrites = true;
    RecordingPlayer player;
    frmSoundManager manager(random, store, player, data.path());
    manager.setPlayStatus(true);
    ::testing::internal::CaptureStderr();
    manager.pumpTheJam("startup");
    manager.waitUntilIdle();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("startup sound counter was not stored"), std::string::npos) << err;
    EXPECT_EQ(player.names(data.path() / "Sounds"), std::vector<std::string>{"startup/1.wav"});
}

} // namespace
