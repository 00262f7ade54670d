// Game selection, Cash Out, the balance reset, the sound level and About.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "cards/games.h"
#include "images/card_manager.h"
#include "settings/settings_keys.h"
#include "support/table_fixture.h"
#include "ui/picture_box.h"

using namespace settings_keys;

namespace {

// The helpers compare what the window's card cache or pay-table box shows with the file read from
// the data folder.
class DeskTest : public TableTest {
protected:
    bool largeDeuce(int16_t slot, const char* file)
    {
        return samePicture(window().cardManager().getImage(slot), QPixmap::fromImage(pictureFile(file)));
    }
    bool smallDeuce(int16_t slot, const char* file)
    {
        return samePicture(window().cardManager().getSmallImage(slot), QPixmap::fromImage(pictureFile(file)));
    }
    // A folder ends in a slash, as in the cases below, so it joins with 5pay.gif directly.
    bool payTableShows(const char* folder)
    {
        return samePicture(picture("picPayTable")->picture(),
                           QPixmap::fromImage(pictureFile(QLatin1String(folder) + "5pay.gif")));
    }
};

// One row per game button gives the game it selects, the deck's last card index for that game, its
// pay-table folder, and whether its deuces are wild.
struct GameCase {
    const char* button;
    int32_t game;
    int16_t lastCardIndex;
    const char* folder;
    bool wild;
};

class GameSelectionTest : public DeskTest, public testing::WithParamInterface<GameCase> {};

TEST_P(GameSelectionTest, SetsGamePayTableAndDeuces)
{
    const GameCase& c = GetParam();
    // A balance of 777, stored before the table opens, must come through every game change
    // unchanged.
    storeBalance("777");
    ASSERT_TRUE(open());
    // From the other kind of deuces, so every case turns them.
    click(picture(c.wild ? "picJacksOrBetter" : "picDeucesWild"));
    click(picture(QLatin1String(c.button)));
    EXPECT_EQ(model().gameState().currentGame, c.game);
    EXPECT_EQ(model().gameState().lastCardIndex, c.lastCardIndex);
    EXPECT_EQ(window().payTableFolder(), c.folder);
    EXPECT_TRUE(payTableShows(c.folder));
    EXPECT_EQ(label("lblCredits")->text(), "777");
    // Wild games give the four deuce slots the value 16; the others keep 2.
    const int16_t value = c.wild ? 16 : 2;
    for (int16_t slot = 48; slot <= 51; ++slot)
        EXPECT_EQ(model().gameState().deck[slot].getValue(), value);
    EXPECT_TRUE(largeDeuce(49, c.wild ? "Cards/16h.gif" : "Cards/2h.gif"));
    EXPECT_TRUE(smallDeuce(49, c.wild ? "Cards/small cards/16h.gif" : "Cards/small cards/2h.gif"));
    EXPECT_TRUE(largeDeuce(51, c.wild ? "Cards/16c.gif" : "Cards/2c.gif"));
}

// Each case is named after its button, so a failing game shows by name.
INSTANTIATE_TEST_SUITE_P(
    Games, GameSelectionTest,
    testing::Values(GameCase{"picJacksOrBetter", 333, 51, "PayTables/JacksOrBetterPays/", false},
                    GameCase{"picTensOrBetter", 339, 51, "PayTables/TensOrBetterPays/", false},
                    GameCase{"picBonusPoker", 334, 51, "PayTables/BonusPays/", false},
                    GameCase{"picDoubleBonusPoker", 335, 51, "PayTables/DoubleBonusPays/", false},
                    GameCase{"picJokerPoker", 336, 52, "PayTables/JokerPokerPays/", false},
                    GameCase{"picDoubleJokerPoker", 337, 53, "PayTables/DoubleJokerPokerPays/", false},
                    GameCase{"picDeucesWild", 338, 51, "PayTables/DeucesWildPays/", true},
                    GameCase{"picDeucesAndJoker", 340, 52, "PayTables/DeucesAndJokerPays/", true}),
    [](const testing::TestParamInfo<GameCase>& info) { return std::string(info.param.button); });

// The pressed picture shows only while the mouse is down. The game changes on release, together
// with the up picture coming back.
TEST_F(DeskTest, GameButtonShowsItsPressedPictureWhileDown)
{
    ASSERT_TRUE(open());
    PictureBox* game = picture("picBonusPoker");
    QTest::mousePress(game, Qt::LeftButton);
    EXPECT_TRUE(samePicture(game->picture(), QPixmap::fromImage(pictureFile("buttons/BonusPoker-down.gif"))));
    QTest::mouseRelease(game, Qt::LeftButton);
    EXPECT_TRUE(samePicture(game->picture(), QPixmap::fromImage(pictureFile("buttons/BonusPoker.gif"))));
    EXPECT_EQ(model().gameState().currentGame, BONUS_POKER);
}

// Between deal and draw a game button ignores the mouse: the picture keeps its cache key, and the
// game, the deuce values and the pay table all stay at Jacks or Better.
TEST_F(DeskTest, SelectionIsLockedBetweenDealAndDraw)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    PictureBox* wild = picture("picDeucesWild");
    const qint64 up = wild->picture().cacheKey();
    QTest::mousePress(wild, Qt::LeftButton);
    EXPECT_EQ(wild->picture().cacheKey(), up);
    QTest::mouseRelease(wild, Qt::LeftButton);
    EXPECT_EQ(model().gameState().currentGame, JACKS_OR_BETTER);
    EXPECT_EQ(model().gameState().deck[49].getValue(), 2);
    EXPECT_TRUE(payTableShows("PayTables/JacksOrBetterPays/"));
    // Open again once the draw is over.
    fastest();
    drawAndWait();
    click(wild);
    EXPECT_EQ(model().gameState().currentGame, DEUCES_WILD);
}

// Cash Out writes the balance and sound level back to the store, plays its sound, hides the table
// and shuts the sound down once.
TEST_F(DeskTest, CashOutStoresBalanceAndLevelAndCloses)
{
    storeBalance("900");
    storeSoundLevel("4");
    ASSERT_TRUE(open());
    clickButton("cmdCashOut");
    EXPECT_EQ(sound.events.back(), "quitting");
    EXPECT_EQ(stored(kBalanceApp, kBalanceSection, kBalanceKey), "900");
    EXPECT_EQ(stored(kSoundApp, kSoundSection, kSoundLevelKey), "4");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(sound.shutDowns, 1);
}

// When the store refuses writes, Cash Out gives one prompt and leaves the table open, the credits
// untouched and the sound running. A second press goes through once writes work again.
TEST_F(DeskTest, CashOutThatCannotStoreKeepsTheTableOpen)
{
    storeBalance("900");
    ASSERT_TRUE(open());
    store.failWrites = true;
    clickButton("cmdCashOut");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("could not be saved")) << prompts[0].toStdString();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(model().play().credits(), 900);
    EXPECT_EQ(label("lblCredits")->text(), "900");
    EXPECT_EQ(sound.shutDowns, 0);
    // Once the store works again, Cash Out goes through.
    store.failWrites = false;
    clickButton("cmdCashOut");
    EXPECT_FALSE(window().isVisible());
}

// An empty writes means the dialog was cancelled and stored nothing.
struct ResetCase {
    const char* name;
    std::optional<std::string> writes; // what the dialog stores; nothing when cancelled
    int32_t credits;
    bool sound;
};

class ResetTest : public DeskTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, ReadsTheBalanceBackWhenAccepted)
{
    const ResetCase& c = GetParam();
    storeBalance("300");
    // resetAnswer answers the reset dialog. It returns false to cancel; otherwise it writes the
    // case's text as the stored balance and returns true.
    resetAnswer = [&c](ISettingsStore& settings) {
        if (!c.writes)
            return false;
        settings.write(kBalanceApp, kBalanceSection, kBalanceKey, *c.writes);
        return true;
    };
    ASSERT_TRUE(open());
    // The label is scribbled first, so the check below shows the table rewrites it from the model
    // even after a cancel.
    label("lblCredits")->setText("scribbled");
    clickButton("cmdReset");
    EXPECT_EQ(resetDialogs, 1);
    EXPECT_EQ(model().play().credits(), c.credits);
    EXPECT_EQ(label("lblCredits")->text(), QString::number(c.credits)); // rewritten even when cancelled
    EXPECT_EQ(sound.events.back() == "reset creds", c.sound);
}

// The text "lots" is not a number, and the case expects the credits to come out as 1000 with the
// reset sound still played.
INSTANTIATE_TEST_SUITE_P(Answers, ResetTest,
                         testing::Values(ResetCase{"Accepted", "250", 250, true},
                                         ResetCase{"AcceptedZero", "0", 0, true},
                                         ResetCase{"Cancelled", std::nullopt, 300, false},
                                         ResetCase{"StoredTextNotANumber", "lots", 1000, true}),
                         [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

// The table's own dialog, answered the way a player would.
class RealResetDialogTest : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        // Set after the base SetUp, so the table opens its own reset dialog.
        realResetDialog = true;
    }
    // Types text into the dialog once it is up and presses one of its buttons.
    void answerDialog(const QString& text, const char* buttonName)
    {
        // The click that opens the dialog blocks inside the modal dialog, so the answer is queued
        // with a zero timer. It runs once the dialog's event loop turns, finds the dialog as the
        // active modal widget, fills txtCreds and presses the named button.
        QTimer::singleShot(0, [text, buttonName] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("txtCreds");
            ASSERT_NE(edit, nullptr);
            edit->setText(text);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(buttonName)), Qt::LeftButton);
        });
    }
};

// Accepting stores 4321 and loads it as the credits. A cancelled 99 afterwards leaves both the
// credits and the label at 4321.
TEST_F(RealResetDialogTest, AcceptedAndCancelled)
{
    storeBalance("300");
    ASSERT_TRUE(open());
    answerDialog("4321", "cmdOK");
    window().findChild<QPushButton*>("cmdReset")->click();
    EXPECT_EQ(model().play().credits(), 4321);
    EXPECT_EQ(stored(kBalanceApp, kBalanceSection, kBalanceKey), "4321");
    EXPECT_EQ(sound.events.back(), "reset creds");

    answerDialog("99", "cmdCancel");
    window().findChild<QPushButton*>("cmdReset")->click();
    EXPECT_EQ(model().play().credits(), 4321);
    EXPECT_EQ(label("lblCredits")->text(), "4321");
}

// Typed text reaches the sound level only when the focus leaves the list. "loud please" and "5 -
// always!" both give -1, so only an exact entry, case included, is taken. Sound plays only for a
// level above zero, so mute and the refused texts both turn it off.
TEST_F(DeskTest, SoundLevelTakesEffectWhenTheFocusLeavesTheList)
{
    ASSERT_TRUE(open());
    auto* list = child<QComboBox>("cboPlaySounds");
    struct Choice {
        QString text;
        int16_t level;
    };
    for (const Choice& choice : {Choice{"0 - Mute", 0}, Choice{"4 - More", 4}, Choice{"loud please", -1},
                                 Choice{"5 - always!", -1}, Choice{"5 - Always!", 5}}) {
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitUntil([list] { return list->hasFocus(); }));
        const int16_t before = window().soundLevel();
        list->setEditText(choice.text);
        EXPECT_EQ(window().soundLevel(), before) << "not before the focus leaves";
        // Clicking Speed takes the focus away from the list, which is what applies the text.
        click(button("cmdSpeed")); // takes the focus
        EXPECT_EQ(window().soundLevel(), choice.level) << choice.text.toStdString();
        EXPECT_EQ(sound.playStatus.back(), choice.level > 0) << choice.text.toStdString();
    }
}

// The index is set while the list has the focus. Cash Out's click moves the focus first, so the
// chosen level, 0, is applied before it is stored.
TEST_F(DeskTest, MutedCashOutStoresTheChosenLevel)
{
    ASSERT_TRUE(open());
    auto* list = child<QComboBox>("cboPlaySounds");
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitUntil([list] { return list->hasFocus(); }));
    list->setCurrentIndex(0);
    clickButton("cmdCashOut"); // the click moves the focus first
    EXPECT_EQ(stored(kSoundApp, kSoundSection, kSoundLevelKey), "0");
}

// The About sound must already have played by the time the box has been opened once.
TEST_F(DeskTest, AboutPlaysItsSoundThenOpensTheBox)
{
    ASSERT_TRUE(open());
    clickButton("cmdAbout");
    EXPECT_EQ(sound.events.back(), "about");
    EXPECT_EQ(aboutBoxes, 1);
}

} // namespace
