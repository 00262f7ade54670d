// The card-picture cache.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cards/game_state.h"
#include "images/button_images.h"
#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "support/table_fixture.h"

namespace {

// Each pair names a slot and the file code of the picture it must hold. Both the large picture and
// the small-cards picture are compared with the file read straight from the data folder.
TEST(CardManagerTest, SlotsHoldTheirCardsPictures)
{
    GameState state;
    cCardManager manager(PictureLoader(QStringLiteral(VANTORO_DATA_DIR)));
    manager.init(state.deck);
    // The codes follow the order of a default GameState deck, so a change to that order breaks
    // this table. Slots 52 and 53 lie past the four deuce slots and get their own files.
    const std::vector<std::pair<int16_t, const char*>> pictures{
        {0, "3s"}, {44, "1s"}, {48, "2s"}, {49, "2h"}, {52, "15j"}, {53, "16j"}};
    for (const auto& [slot, code] : pictures) {
        EXPECT_TRUE(samePicture(manager.getImage(slot),
                                QPixmap::fromImage(pictureFile(QStringLiteral("Cards/%1.gif").arg(code)))))
            << code;
        EXPECT_TRUE(samePicture(manager.getSmallImage(slot),
                                QPixmap::fromImage(pictureFile(QStringLiteral("Cards/small cards/%1.gif").arg(code)))))
            << code;
    }
}

// reloadDeuces must re-read only the deuce slots, 48 to 51, from the deck's current values. Every
// other slot must keep its very pixmap, which the unchanged cacheKey shows; a re-read picture
// would carry a new key.
TEST(CardManagerTest, ReloadDeucesFollowsTheirValueAndTouchesNothingElse)
{
    GameState state;
    cCardManager manager(PictureLoader(QStringLiteral(VANTORO_DATA_DIR)));
    manager.init(state.deck);
    std::vector<qint64> before;
    for (int16_t i = 0; i < cCardManager::kSlots; ++i)
        before.push_back(manager.getImage(i).cacheKey());

    // Selecting deuces wild changes the deuces' values in the deck, so slot 49 must now show the
    // 16h files, large and small.
    state.selectGame(DEUCES_WILD);
    manager.reloadDeuces(state.deck);
    EXPECT_TRUE(samePicture(manager.getImage(49), QPixmap::fromImage(pictureFile("Cards/16h.gif"))));
    EXPECT_TRUE(samePicture(manager.getSmallImage(49), QPixmap::fromImage(pictureFile("Cards/small cards/16h.gif"))));
    for (int16_t i = 0; i < cCardManager::kSlots; ++i) {
        // The deuce slots are left out because their pictures are meant to change.
        if (i < 48 || i > 51) {
            EXPECT_EQ(manager.getImage(i).cacheKey(), before[i]) << i;
        }
    }

    // Switching back must bring the plain 2h file again, so the reload follows the values both
    // ways.
    state.selectGame(JACKS_OR_BETTER);
    manager.reloadDeuces(state.deck);
    EXPECT_TRUE(samePicture(manager.getImage(49), QPixmap::fromImage(pictureFile("Cards/2h.gif"))));
}

// With an empty folder, init must throw MissingPicture for the first file it wants, slot 0's
// 3s.gif.
TEST(CardManagerTest, MissingFileIsNamed)
{
    QTemporaryDir empty;
    GameState state;
    cCardManager manager(PictureLoader(empty.path()));
    try {
        manager.init(state.deck);
        FAIL() << "no pictures, yet init succeeded";
    } catch (const MissingPicture& missing) {
        EXPECT_TRUE(missing.path().endsWith("3s.gif")) << missing.path().toStdString();
    }
}

// startInit leaves the decoding to go on in the background. A reloadDeuces made before it ends
// must win over the pending work, and the getters must already return pictures that match the
// files. finish must then neither throw nor have anything left to do.
TEST(CardManagerTest, PicturesLeftToTheBackgroundAreTheSameAndFollowTheDeuces)
{
    GameState state;
    cCardManager manager(PictureLoader(QStringLiteral(VANTORO_DATA_DIR)));
    manager.startInit(state.deck);
    // A game change while the pictures still decode: the deuces' new faces win.
    state.selectGame(DEUCES_WILD);
    manager.reloadDeuces(state.deck);
    EXPECT_TRUE(samePicture(manager.getImage(49), QPixmap::fromImage(pictureFile("Cards/16h.gif"))));
    EXPECT_TRUE(samePicture(manager.getSmallImage(49), QPixmap::fromImage(pictureFile("Cards/small cards/16h.gif"))));
    EXPECT_TRUE(samePicture(manager.getImage(0), QPixmap::fromImage(pictureFile("Cards/3s.gif"))));
    EXPECT_TRUE(samePicture(manager.getSmallImage(53), QPixmap::fromImage(pictureFile("Cards/small cards/16j.gif"))));
    EXPECT_NO_THROW(manager.finish()); // nothing failed, and nothing is left to do
}

TEST(CardManagerTest, AFileThatIsThereButBrokenIsToldByFinishOnceAndShowsNothing)
{
    // The copy links to the real card files, leaving out names with '@', so only the plain
    // pictures are there.
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir source(QStringLiteral(VANTORO_DATA_DIR));
    for (const char* name : {"Cards", "Cards/small cards"}) {
        QDir().mkpath(copy.filePath(QLatin1String(name)));
        for (const QString& file : QDir(source.filePath(QLatin1String(name))).entryList({"*.gif"}, QDir::Files))
            if (!file.contains('@'))
                QFile::link(source.filePath(QLatin1String(name) + "/" + file),
                            copy.filePath(QLatin1String(name) + "/" + file));
    }
    // The link is removed first, so that the write below makes a new file in the copy and does not
    // go through the link into the data folder.
    ASSERT_TRUE(QFile::remove(copy.filePath("Cards/small cards/5c.gif")));
    QFile broken(copy.filePath("Cards/small cards/5c.gif"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file holds only a GIF header, so it exists but cannot be decoded.
    broken.write("GIF89a");
    broken.close();

    GameState state;
    cCardManager manager(PictureLoader(copy.path()));
    // An existing file passes startInit; its decode failure must come out only later.
    EXPECT_NO_THROW(manager.startInit(state.deck)); // the file is there
    int slot = -1;
    // The slot holding 5c is found from the deck, not assumed.
    for (int i = 0; i < cCardManager::kSlots; ++i)
        if (state.deck[i].toString() == "5c")
            slot = i;
    ASSERT_GE(slot, 0);
    // Only the broken small picture comes back null; the large picture of the same card still
    // loads.
    EXPECT_TRUE(manager.getSmallImage(int16_t(slot)).isNull()); // a getter never throws
    EXPECT_FALSE(manager.getImage(int16_t(slot)).isNull());
    // finish reports the decode failure as a MissingPicture that names the file.
    try {
        manager.finish();
        FAIL() << "a broken file went untold";
    } catch (const MissingPicture& missing) {
        EXPECT_TRUE(missing.path().endsWith("5c.gif")) << missing.path().toStdString();
    }
    EXPECT_NO_THROW(manager.finish()); // told once
}

// Each game button has an up picture, base.gif, and a pressed picture, base-down.gif. The hold
// picture's 56 x 32 size matches the written size of the cmdHold buttons.
TEST(ButtonImagesTest, LoadsUpAndPressedPictures)
{
    const ButtonImages images = loadButtonImages(PictureLoader(QStringLiteral(VANTORO_DATA_DIR)));
    for (int i = 0; i < kGameButtons; ++i) {
        const QString base = QStringLiteral("buttons/") + QLatin1String(gameButtons()[i].picture);
        EXPECT_TRUE(samePicture(images.gameUp[i], QPixmap::fromImage(pictureFile(base + ".gif")))) << i;
        EXPECT_TRUE(samePicture(images.gameDown[i], QPixmap::fromImage(pictureFile(base + "-down.gif")))) << i;
    }
    EXPECT_EQ(images.holdUp.size(), QSize(56, 32));
}

} // namespace
