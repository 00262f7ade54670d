// The recall survives the end of the game: the real program plays a draw and
// is killed with SIGKILL once the play is kept, or closes its table the moment
// the draw is shown; either way the additions file then holds that play, and
// the table's settings file holds no recall.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cards/hand_text.h"
#include "recall/recall_store.h"
#include "settings/ini_settings_store.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* mode;
    const char* word; // the child's line once the play is kept or shown
    bool killed;
};

class KilledGameTest : public testing::TestWithParam<Case> {};

TEST_P(KilledGameTest, TheFileHoldsThePlay)
{
    const Case c = GetParam();
    ScratchFolder folder("vantoro-recall-killed");
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((folder.path() / "config").string()));
    env.insert(QStringLiteral("HOME"), QString::fromStdString((folder.path() / "home").string()));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("VANTORO_DATA_DIR"), QStringLiteral(VANTORO_DATA_DIR));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QStringLiteral(VANTORO_RECALL_PLAYER), {QString::fromLatin1(c.mode)});
    ASSERT_TRUE(game.waitForStarted(10000));

    QByteArray line;
    while (!line.endsWith('\n') && game.waitForReadyRead(30000))
        line += game.readLine();
    ASSERT_TRUE(line.startsWith(c.word)) << line.toStdString();
    if (c.killed) {
        game.kill(); // SIGKILL: no destructor, no flush
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitStatus(), QProcess::CrashExit);
    } else {
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
    }

    const fs::path dir = folder.path() / "config" / "vantoro-poker";
    IniSettingsStore additions(dir / "additions.ini");
    const StoredRecall recall = readRecall(additions);
    EXPECT_TRUE(recall.problems.empty());
    ASSERT_EQ(recall.plays.size(), 1u);
    const RecallPlay& play = recall.plays[0];
    GameState state;
    state.selectGame(play.gameId);
    const std::string expected = std::string(c.word) + "\t" + handText(state, play.large.cards.data()) + "\t" +
                                 std::to_string(play.win) + "\n";
    EXPECT_EQ(line.toStdString(), expected);

    std::ifstream settings(dir / "settings.ini");
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_EQ(text.str().find("Recall"), std::string::npos) << text.str();
}

INSTANTIATE_TEST_SUITE_P(Ends, KilledGameTest,
                         testing::Values(Case{"kill", "kept", true}, Case{"close", "drawn", false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.mode); });

} // namespace
