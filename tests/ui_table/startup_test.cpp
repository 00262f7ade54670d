// Start-up from the stored settings, good, missing and bad.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "cards/games.h"
#include "images/card_manager.h"
#include "support/table_fixture.h"
#include "support/wait_until.h"
#include "ui/picture_box.h"
#include "ui/data_paths.h"
#include "ui/small_hand_frame.h"

namespace {

// expectWaitingTable holds the state every finished start-up shares, whatever was stored: speed
// 100, Jacks or Better with lastCardIndex 51 and its pay table, a waiting table with only Deal and
// the hold controls off, and "startup" as the latest sound. The list has six sound levels, whose
// index equals the level.
class StartupTest : public TableTest {
protected:
    // Start-up ran to its end, whatever the settings were.
    void expectWaitingTable()
    {
        EXPECT_EQ(button("cmdSpeed")->text(), "&Speed >>   ");
        EXPECT_EQ(window().speedDelay(), 100);
        EXPECT_EQ(model().gameState().currentGame, JACKS_OR_BETTER);
        EXPECT_EQ(model().gameState().lastCardIndex, 51);
        EXPECT_EQ(window().payTableFolder(), "PayTables/JacksOrBetterPays/");
        EXPECT_TRUE(samePicture(picture("picPayTable")->picture(),
                                QPixmap::fromImage(pictureFile("PayTables/JacksOrBetterPays/5pay.gif"))));
        EXPECT_EQ(model().phase(), TablePhase::WaitingForBet);
        EXPECT_FALSE(button("cmdDeal")->isEnabled());
        for (const char* name : {"cmdMaxBet", "cmdCashOut", "cmdReset", "cmdAbout", "cmdSpeed"})
            EXPECT_TRUE(button(QLatin1String(name))->isEnabled()) << name;
        EXPECT_TRUE(child<QComboBox>("cboPlaySounds")->isEnabled());
        for (int p = 0; p < 5; ++p) {
            EXPECT_FALSE(picture(QStringLiteral("cmdHold_%1").arg(p))->isEnabled());
            EXPECT_FALSE(picture(QStringLiteral("picHold_%1").arg(p))->isVisible());
        }
        EXPECT_FALSE(picture("hand1Results")->isVisible());
        EXPECT_FALSE(model().play().canHold());
        EXPECT_EQ(model().play().totalBet(), 0);
        EXPECT_EQ(child<QComboBox>("cboPlaySounds")->count(), 6);
        ASSERT_FALSE(sound.events.empty());
        EXPECT_EQ(sound.events.back(), "startup");
    }
};

// With nothing stored, start-up gives 1000 credits and sound level 1. It calls setPlayStatus once
// with true, shows no prompt, and leaves every small hand blank with card backs.
TEST_F(StartupTest, FirstRunStartsWithAThousandCreditsAndCardBacks)
{
    ASSERT_TRUE(open());
    expectWaitingTable();
    EXPECT_EQ(model().play().credits(), 1000);
    EXPECT_EQ(label("lblCredits")->text(), "1000");
    EXPECT_EQ(child<QComboBox>("cboPlaySounds")->currentText(), "1 - Little");
    EXPECT_EQ(window().soundLevel(), 1);
    EXPECT_EQ(sound.playStatus, std::vector<bool>{true});
    EXPECT_TRUE(prompts.isEmpty());
    const qint64 back = window().smallCardBack().cacheKey();
    for (int k = 0; k < 49; ++k) {
        EXPECT_TRUE(frame(k)->caption().isEmpty());
        for (int n = 0; n < 5; ++n)
            ASSERT_EQ(smallCard(k, n)->picture().cacheKey(), back) << k << "," << n;
    }
    // The large hand shows the card back the window is designed with.
    EXPECT_TRUE(samePicture(picture("hand1_2")->picture(), QPixmap::fromImage(pictureFile("Cards/card-back.gif"))));
}

// An empty balance or level means nothing is stored for it. The other fields are what start-up
// must show, and name becomes the suffix of the test's name.
struct StoredCase {
    const char* name;
    std::optional<std::string> balance;
    std::optional<std::string> level;
    int32_t credits;
    int16_t soundLevel;
    const char* listText;
    int prompts; // a stored value that could not be used is told to the player
};

class StoredSettingsTest : public StartupTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSettingsTest, StartsWithWhatWasStored)
{
    const StoredCase& c = GetParam();
    // An unset optional leaves that value unstored, as on a first run.
    if (c.balance)
        storeBalance(*c.balance);
    if (c.level)
        storeSoundLevel(*c.level);
    ASSERT_TRUE(open());
    expectWaitingTable();
    EXPECT_EQ(model().play().credits(), c.credits);
    EXPECT_EQ(label("lblCredits")->text(), QString::number(c.credits));
    EXPECT_EQ(window().soundLevel(), c.soundLevel);
    EXPECT_EQ(child<QComboBox>("cboPlaySounds")->currentText(), QLatin1String(c.listText));
    // The list index equals the sound level, so level -1 selects no entry and shows empty text.
    EXPECT_EQ(child<QComboBox>("cboPlaySounds")->currentIndex(), c.soundLevel);
    // setPlayStatus is called exactly once, with true only for a level above 0; level -1 therefore
    // gives false.
    EXPECT_EQ(sound.playStatus, std::vector<bool>{c.soundLevel > 0});
    EXPECT_EQ(prompts.size(), c.prompts) << prompts.join(" | ").toStdString();
}

// A stored 0 starts afresh at 1000 without a prompt, while -20 is kept. Letters for a balance, and
// a level of 6 or x, fall back to 1000 or level 1 with one prompt each. A stored -1 is kept, and
// selects nothing, without a prompt.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredSettingsTest,
    testing::Values(StoredCase{"Good", "250", "3", 250, 3, "3 - Some", 0},
                    StoredCase{"ZeroBalanceIsAFreshStart", "0", std::nullopt, 1000, 1, "1 - Little", 0},
                    StoredCase{"NegativeBalanceKept", "-20", "5", -20, 5, "5 - Always!", 0},
                    StoredCase{"LettersForBalance", "abc", "2", 1000, 2, "2 - A Bit", 1},
                    StoredCase{"LevelAboveFive", "500", "6", 500, 1, "1 - Little", 1},
                    StoredCase{"LevelNotANumber", "500", "x", 500, 1, "1 - Little", 1},
                    StoredCase{"LevelMinusOneSelectsNothing", "500", "-1", 500, -1, "", 0},
                    StoredCase{"LevelZeroIsMute", std::nullopt, "0", 1000, 0, "0 - Mute", 0}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, BadSettingsAreNamedToThePlayer)
{
    storeBalance("abc");
    storeSoundLevel("6");
    ASSERT_TRUE(open());
    ASSERT_EQ(prompts.size(), 2);
    // The balance is reported first, then the level. Each message quotes the stored text and names
    // what replaced it.
    EXPECT_TRUE(prompts[0].contains("\"abc\"") && prompts[0].contains("1000")) << prompts[0].toStdString();
    EXPECT_TRUE(prompts[1].contains("\"6\"") && prompts[1].contains("1 - Little")) << prompts[1].toStdString();
}

// Settings that exist but cannot be read: the player is asked before
// anything is written, and Quit leaves them untouched.
TEST_F(StartupTest, UnreadableSettingsAskAndQuitWritesNothing)
{
    // Setting unreadable makes the store report this text when start-up reads it. With startAfresh
    // false, the player answers the question with Quit, so open() fails.
    store.unreadable = "/home/p/.config/vantoro/settings.ini is a folder, not a file";
    startAfresh = false;
    EXPECT_FALSE(open());
    ASSERT_EQ(startQuestions.size(), 1);
    EXPECT_TRUE(startQuestions[0].contains("/home/p/.config/vantoro/settings.ini is a folder, not a file"))
        << startQuestions[0].toStdString();
    // The question quotes the store's reason and offers a fresh start with 1000 credits.
    EXPECT_TRUE(startQuestions[0].contains("1000 credits")) << startQuestions[0].toStdString();
    EXPECT_TRUE(window().playerQuit());
    // Quitting writes nothing, leaves replacing off and never reaches the start-up sound.
    EXPECT_EQ(store.writes, 0);
    EXPECT_FALSE(store.replacingAllowed);
    EXPECT_TRUE(sound.events.empty());
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(StartupTest, UnreadableSettingsStartAfreshWithAThousandAndSaveOverThem)
{
    store.unreadable = "settings.ini cannot be read: permission denied";
    ASSERT_TRUE(open());
    ASSERT_EQ(startQuestions.size(), 1);
    EXPECT_FALSE(window().playerQuit());
    // With the default yes, the store is allowed to replace the unreadable settings, and start-up
    // continues as a first run.
    EXPECT_TRUE(store.replacingAllowed);
    expectWaitingTable();
    EXPECT_EQ(model().play().credits(), 1000);
    EXPECT_EQ(label("lblCredits")->text(), "1000");
    clickButton("cmdCashOut");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("\n").toStdString();
    // Cashing out writes the 1000 credits without any prompt.
    EXPECT_EQ(stored("MOX50", "Fsec", "Fset"), "1000");
}

TEST_F(StartupTest, ReadableSettingsAskNothing)
{
    storeBalance("600");
    ASSERT_TRUE(open());
    EXPECT_TRUE(startQuestions.isEmpty());
    EXPECT_FALSE(window().playerQuit());
}

// An empty data folder fails at the first picture. The one prompt names the background's full path
// in the platform's separators, and no sound has started.
TEST_F(StartupTest, MissingPictureIsNamedAndTheTableDoesNotOpen)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    dataDir = empty.path();
    EXPECT_FALSE(open());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(QDir::toNativeSeparators(empty.path() + "/art/background.gif")))
        << prompts[0].toStdString();
    EXPECT_TRUE(sound.events.empty());
}

TEST_F(StartupTest, MissingCardPictureIsNamed)
{
    // A copy of the pictures without one small card.
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir source(QStringLiteral(VANTORO_DATA_DIR));
    // QFile::link makes symbolic links, so the copy shares the real files without copying their
    // data.
    for (const char* name : {"Cards", "Cards/small cards", "art", "art/icons", "buttons"}) {
        const QString folder = QLatin1String(name);
        QDir().mkpath(copy.filePath(folder));
        for (const QString& file : QDir(source.filePath(folder)).entryList(QDir::Files))
            QFile::link(source.filePath(folder + "/" + file), copy.filePath(folder + "/" + file));
    }
    // Removing the link leaves one small card missing, and start-up must name that file.
    QFile::remove(copy.filePath("Cards/small cards/7h.gif"));
    dataDir = copy.path();
    EXPECT_FALSE(open());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("7h.gif")) << prompts[0].toStdString();
}

TEST_F(StartupTest, DamagedCardPictureIsNamedOnceTheTableIsShownAndTheTableCloses)
{
    // The card faces decode while the window shows itself: a file that is
    // there but cannot be decoded is found then, and told as a missing one.
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir source(QStringLiteral(VANTORO_DATA_DIR));
    for (const char* name : {"Cards", "Cards/small cards", "art", "art/icons", "buttons", "PayTables"}) {
        const QString folder = QLatin1String(name);
        QDir().mkpath(copy.filePath(folder));
        for (const QString& file : QDir(source.filePath(folder)).entryList(QDir::Files))
            QFile::link(source.filePath(folder + "/" + file), copy.filePath(folder + "/" + file));
    }
    // The pay table subfolders are linked one level deep, file by file.
    for (const QString& folder : QDir(source.filePath("PayTables")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir().mkpath(copy.filePath("PayTables/" + folder));
        for (const QString& file : QDir(source.filePath("PayTables/" + folder)).entryList(QDir::Files))
            QFile::link(source.filePath("PayTables/" + folder + "/" + file),
                        copy.filePath("PayTables/" + folder + "/" + file));
    }
    // Every density of the card, so whatever ratio this screen has reads a broken file.
    for (const QString& name : {QStringLiteral("9d.gif"), QStringLiteral("9d@1.5x.gif"), QStringLiteral("9d@2x.gif")}) {
        const QString path = copy.filePath("Cards/" + name);
        QFile::remove(path);
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // The bytes begin with a GIF header but hold no image data, so the file opens but cannot
        // be decoded.
        broken.write("GIF89a and then nothing a picture is made of");
    }
    dataDir = copy.path();
    storeBalance("600");
    // Loading succeeds because these cards decode only when the window is shown. The failure then
    // comes through startFailed, hides the window and leaves the stored 600.
    ASSERT_TRUE(open());
    EXPECT_TRUE(waitUntil([this] { return window().startFailed(); }));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("9d")) << prompts[0].toStdString();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(stored("MOX50", "Fsec", "Fset"), "600");
}

TEST_F(StartupTest, ClosingStoresNothingAndStopsTheSound)
{
    storeBalance("600");
    ASSERT_TRUE(open());
    fastest();
    clickButton("cmdMaxBet");
    drawAndWait();
    // Writes are counted after the draw, so close must add none. shutDown runs once, and the
    // stored balance still reads 600.
    const int writes = store.writes;
    window().close();
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(sound.shutDowns, 1);
    EXPECT_EQ(stored("MOX50", "Fsec", "Fset"), "600");
}

TEST(DataPathsTest, EnvironmentWinsElseBesideTheProgram)
{
    const QByteArray saved = qgetenv("VANTORO_DATA_DIR");
    qputenv("VANTORO_DATA_DIR", "/somewhere/else");
    // A set VANTORO_DATA_DIR is returned as it is.
    EXPECT_EQ(dataDirectory(), "/somewhere/else");
    // The tests live beside the generated pictures, as the game does in the build tree.
    qunsetenv("VANTORO_DATA_DIR");
    // Without it, the data folder is the program's own folder.
    EXPECT_EQ(QDir(dataDirectory()), QDir(QCoreApplication::applicationDirPath()));
    qputenv("VANTORO_DATA_DIR", saved);
}

} // namespace
