// The built game started twice on one settings folder: the second copy ends
// at once without touching the settings, and a copy killed with SIGKILL
// leaves no lock behind; the copy that gets the lock tidies the temporaries
// a killed writer left.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "app/instance_lock.h"

namespace {

constexpr int kAlreadyRunning = 3; // the game's documented status for this

class SecondCopyTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = m_dir.filePath(QStringLiteral("config/vantoro-poker/settings.ini"));
    }
    void TearDown() override
    {
        for (QProcess* game : m_games) {
            game->kill();
            game->waitForFinished(5000);
            delete game;
        }
    }

    QProcess* startGame()
    {
        auto* game = new QProcess;
        m_games.push_back(game);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("VANTORO_DATA_DIR"), QStringLiteral(VANTORO_DATA_DIR));
        game->setProcessEnvironment(env);
        game->start(QStringLiteral(VANTORO_GAME), {});
        EXPECT_TRUE(game->waitForStarted(5000));
        return game;
    }

    // The lock as another copy would find it.
    InstanceLock::State lockState() const
    {
        return InstanceLock(lockFileFor(m_settings.toStdString())).state();
    }

    // A running copy has the lock and has stored its start-up sound counter.
    bool waitUntilRunning(QProcess* game)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            if (game->state() != QProcess::Running)
                return false;
            // The file first: the game writes it only once it holds the lock,
            // so this look at the lock can never take it from a starting copy.
            if (QFile::exists(m_settings) && lockState() == InstanceLock::State::HeldElsewhere)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QByteArray settingsBytes() const
    {
        QFile file(m_settings);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir m_dir;
    QString m_settings;
    std::vector<QProcess*> m_games;
};

TEST_F(SecondCopyTest, ASecondCopyEndsAtOnceAndLeavesTheSettingsAsTheyWere)
{
    QProcess* first = startGame();
    ASSERT_TRUE(waitUntilRunning(first)) << first->readAllStandardError().toStdString();
    QThread::msleep(300); // start-up writes nothing more after its counter
    const QByteArray before = settingsBytes();
    ASSERT_FALSE(before.isEmpty());

    QProcess* second = startGame();
    ASSERT_TRUE(second->waitForFinished(10000)) << "the second copy did not end";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), kAlreadyRunning);
    EXPECT_TRUE(second->readAllStandardError().contains("already running"));
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SecondCopyTest, ACopyKilledOutrightLeavesNoLockBehind)
{
    QProcess* first = startGame();
    ASSERT_TRUE(waitUntilRunning(first)) << first->readAllStandardError().toStdString();
    first->kill(); // SIGKILL: no clean-up runs
    ASSERT_TRUE(first->waitForFinished(5000));
    EXPECT_EQ(lockState(), InstanceLock::State::Held);

    QProcess* next = startGame();
    EXPECT_TRUE(waitUntilRunning(next)) << next->readAllStandardError().toStdString();
}

TEST_F(SecondCopyTest, TheCopyWithTheLockRemovesStaleTemporariesOnly)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(m_settings.toStdString()).parent_path();
    fs::create_directories(folder);
    // Of the settings file and of the additions file beside it.
    const fs::path stale[] = {folder / ".settings.ini.Ab12Cd", folder / ".additions.ini.Ef56Gh"}; // killed an hour ago
    const fs::path fresh[] = {folder / ".settings.ini.Xy34Zw", folder / ".additions.ini.Jk78Lm"}; // may be under way
    for (const fs::path& p : {stale[0], stale[1], fresh[0], fresh[1]})
        std::ofstream(p) << "[MOX50/Fsec]\nFset=1\n";
    for (const fs::path& p : stale)
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));

    QProcess* game = startGame();
    ASSERT_TRUE(waitUntilRunning(game)) << game->readAllStandardError().toStdString();
    for (const fs::path& p : stale)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : fresh)
        EXPECT_TRUE(fs::exists(p)) << p;
}

} // namespace
