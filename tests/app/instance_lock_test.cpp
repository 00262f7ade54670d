// One table per settings file: the lock in one process, where two opens of
// the lock file conflict as two programs would.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>

#include "app/instance_lock.h"
#include "app/single_table.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own fresh temporary folder, and path() joins a relative name under it, so no
// two tests share a settings or lock file.
class InstanceLockTest : public testing::Test {
protected:
    // An ASSERT failing in SetUp ends the test before its body runs, so no test works in a folder
    // that was never made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    fs::path path(const char* relative) const { return fs::path(m_dir.path().toStdString()) / relative; }

private:
    QTemporaryDir m_dir;
};

TEST_F(InstanceLockTest, ASecondCopyFindsTheLockHeldUntilTheFirstEnds)
{
    const fs::path settings = path("vantoro-poker/settings.ini");
    // The optional lets this lock be destroyed in the middle of the test by reset() below, which
    // releases it while the test goes on.
    std::optional<InstanceLock> first(std::in_place, lockFileFor(settings));
    ASSERT_EQ(first->state(), InstanceLock::State::Held) << first->error();
    // lockFileFor adds ".lock" to the settings file's name in the same folder: settings.ini gives
    // settings.ini.lock.
    EXPECT_EQ(first->path(), path("vantoro-poker/settings.ini.lock"));
    {
        // The inner scope destroys the second lock before the checks below. Finding the lock taken
        // gives HeldElsewhere with an empty error, which is not the same as a failure.
        const InstanceLock second(lockFileFor(settings));
        EXPECT_EQ(second.state(), InstanceLock::State::HeldElsewhere);
        EXPECT_TRUE(second.error().empty());
    }
    // Neither touched the settings file; the folder was made for the lock.
    EXPECT_FALSE(fs::exists(settings));
    // Destroying the first lock must free it, or the third open below would still find it
    // HeldElsewhere.
    first.reset();
    const InstanceLock third(lockFileFor(settings));
    EXPECT_EQ(third.state(), InstanceLock::State::Held) << third.error();
}

TEST_F(InstanceLockTest, ALockThatCannotBeMadeSaysWhy)
{
    // Each path is set up so that no lock file can be opened there: a file where a folder is
    // needed, a folder, a link that names itself, and a FIFO.
    std::ofstream(path("plain")) << "a file where a folder should be";
    fs::create_directory(path("folder.lock"));
    fs::create_symlink("loop.lock", path("loop.lock"));
    ASSERT_EQ(::mkfifo(path("pipe.lock").c_str(), 0600), 0);
    struct Case {
        const char* what;
        fs::path lock;
        const char* named;
    };
    const Case cases[] = {
        {"folder in a file's place", path("plain/settings.ini.lock"), "plain"},
        {"a folder as the lock", path("folder.lock"), "folder.lock"},
        {"a link to itself", path("loop.lock"), "loop.lock"},
        {"a pipe as the lock", path("pipe.lock"), "pipe.lock"}, // and no waiting on it
    };
    for (const Case& c : cases) {
        const InstanceLock lock(c.lock);
        EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable) << c.what;
        // The error must name the part of the path that failed, such as "plain" in the first case,
        // and not just the lock file's own name.
        EXPECT_NE(lock.error().find(c.named), std::string::npos) << c.what << ": " << lock.error();
    }
}

TEST_F(InstanceLockTest, ASecondTableAsksTheFirstToComeForward)
{
    const fs::path settings = path("settings.ini");
    SingleTable first(settings);
    ASSERT_EQ(first.start(), InstanceLock::State::Held) << first.error();
    // The spy is attached before the second table starts, so a signal sent during start() is still
    // counted.
    QSignalSpy forward(&first, &SingleTable::comeForward);
    SingleTable second(settings);
    EXPECT_EQ(second.start(), InstanceLock::State::HeldElsewhere);
    // The signal may already have come during start(), or it may come later through the event
    // loop. wait() runs that loop for up to five seconds.
    EXPECT_TRUE(forward.count() == 1 || forward.wait(5000));
    EXPECT_EQ(forward.count(), 1);
}

TEST_F(InstanceLockTest, EachSettingsFolderHasItsOwnSocket)
{
    EXPECT_EQ(SingleTable::socketName(path("a/settings.ini")), SingleTable::socketName(path("a/settings.ini")));
    EXPECT_NE(SingleTable::socketName(path("a/settings.ini")), SingleTable::socketName(path("b/settings.ini")));
    // The bound holds even for names built from deep temporary folders.
    EXPECT_LE(SingleTable::socketName(path("a/settings.ini")).size(), 64);
}

} // namespace
