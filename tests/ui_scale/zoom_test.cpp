// The player's zoom on a screen large enough for every step (this program
// runs on an offscreen screen of 3840 x 2400, see CMakeLists.txt): every
// control at its written geometry times the zoom, pictures read for the
// zoom, nothing on the table lost, the zoom kept in the additions file only,
// and the keys that change it only between plays.
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "cards/hand_text.h"
#include "images/card_manager.h"
#include "scale_support.h"
#include "settings/view_values.h"
#include "support/table_fixture.h"
#include "zoom_fixture.h"
#include "ui/main_window_layout.h"

#include "images/pixel_density.h"
#include "ui/about_box.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"
#include "ui/table_look.h"
#include "ui/table_scale.h"

namespace {

using namespace settings_keys;

struct Place {
    const char* name;
    QRect written; // relative to the parent: the window, or a small-hand frame
};

// One of each kind of control, and the corners of the arrays.
const std::vector<Place> kPlaces{
    {"hand1_0", {184, 408, 93, 136}},       {"hand1_4", {592, 408, 93, 136}},
    {"picHold_2", {394, 520, 81, 30}},      {"cmdHold_0", {202, 558, 56, 32}},
    {"cmdHold_4", {610, 558, 56, 32}},      {"picPayTable", {696, 8, 160, 308}},
    {"picJacksOrBetter", {712, 368, 65, 48}}, {"picDeucesAndJoker", {792, 536, 65, 48}},
    {"frmSmallHand_0", {8, 344, 97, 57}},   {"frmSmallHand_6", {584, 344, 97, 57}},
    {"frmSmallHand_42", {8, 8, 97, 57}},    {"frmSmallHand_48", {584, 8, 97, 57}},
    {"pic1_0", {8, 16, 17, 33}},            {"pic5_20", {72, 16, 17, 33}},
    {"lblBet", {104, 441, 65, 13}},         {"lblCredits", {104, 481, 65, 13}},
    {"cboPlaySounds", {96, 560, 73, 21}},   {"cmdReset", {72, 504, 97, 25}},
    {"cmdCashOut", {8, 608, 73, 25}},       {"cmdMaxBet", {392, 608, 89, 25}},
    {"cmdDeal", {488, 608, 89, 25}},        {"cmdBetOne", {624, 784, 81, 25}},
    {"cmdTest", {664, 664, 81, 33}},
};

TEST_F(ZoomTest, ScreenIsLargeEnoughForEveryStep)
{
    ASSERT_TRUE(open());
    const QSize available = window().screen()->availableGeometry().size();
    EXPECT_GE(available.width(), 1738 + 40) << "run with the large offscreen screen (CMakeLists.txt)";
    EXPECT_GE(available.height(), 1282 + 80);
}

TEST_F(ZoomTest, EveryControlAtItsWrittenGeometryTimesTheZoom)
{
    ASSERT_TRUE(open());
    const int writtenFont = label("lblBet")->font().pixelSize();
    for (int zoom : {125, 150, 200, 100}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(window().setZoom(zoom));
        const double scale = zoom / 100.0;
        EXPECT_EQ(window().size(), table_scale::scaled(QSize(869, 641), scale));
        EXPECT_EQ(window().minimumSize(), window().maximumSize());
        for (const Place& place : kPlaces) {
            QWidget* w = child<QWidget>(QLatin1String(place.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), table_scale::scaled(place.written, scale)) << place.name;
        }
        EXPECT_EQ(label("lblBet")->font().pixelSize(), std::lround(writtenFont * scale));
        EXPECT_EQ(window().font().pixelSize(), std::lround(11 * scale));
        EXPECT_DOUBLE_EQ(window().pictureRatio(), window().devicePixelRatioF() * scale);
    }
}

TEST_F(ZoomTest, TheTableKeepsEverythingAndComesBackExactly)
{
    ASSERT_TRUE(open());
    playAWinningHand();
    click(picture("picBonusPoker"));
    const Shown before = shown();
    const QImage look = grabbed(&window());
    ASSERT_TRUE(before.banner);

    for (int zoom : {150, 125, 200}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(window().setZoom(zoom));
        EXPECT_EQ(shown(), before);
        // The banner keeps its 329 x 57 box, times the zoom.
        EXPECT_EQ(picture("hand1Results")->size(), table_scale::scaled(QSize(329, 57), zoom / 100.0));
        // The boxes show the table's pictures read for the new ratio.
        const int16_t first = model().lastOutcome().largeShown[0];
        EXPECT_EQ(picture("hand1_0")->picture().cacheKey(), window().cardManager().getImage(first).cacheKey());
    }
    ASSERT_TRUE(window().setZoom(100));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(firstDifference(grabbed(&window()), look), QPoint(-1, -1));
}

TEST_F(ZoomTest, PicturesAtTwiceTheZoomFromTheDoubleFileOnAOneTimesScreen)
{
    ASSERT_TRUE(open());
    ASSERT_DOUBLE_EQ(window().devicePixelRatioF(), 1.0);
    ASSERT_TRUE(window().setZoom(200));
    clickButton("cmdMaxBet");
    ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    const std::string code = model().gameState().deck[model().play().largeHand()[0]].toString();
    const QString file = dataDir + QStringLiteral("/Cards/%1@2x.gif").arg(QString::fromStdString(code));
    if (!QFile::exists(file))
        GTEST_SKIP() << "no @2x card pictures in this build yet: " << file.toStdString();
    EXPECT_EQ(firstDifference(grabbed(picture("hand1_0")), shownPart(file, {186, 272}, table_look::kFelt)),
              QPoint(-1, -1));
}

TEST_F(ZoomTest, KeptInTheAdditionsFileAndRestored)
{
    ASSERT_TRUE(open());
    const int writesBefore = store.writes;
    pressZoom(Qt::Key_Plus);
    EXPECT_EQ(window().zoom(), 125);
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "125");
    pressZoom(Qt::Key_Equal);
    EXPECT_EQ(window().zoom(), 150);
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "150");
    EXPECT_EQ(store.writes, writesBefore); // the table's own store hears nothing
    EXPECT_FALSE(stored(kViewApp, kViewSection, kZoomKey));

    ASSERT_TRUE(openAgain());
    EXPECT_EQ(window().zoom(), 150);
    EXPECT_EQ(window().size(), QSize(1304, 962));
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('\n').toStdString();
}

TEST_F(ZoomTest, AStoredValueThatIsNoZoomMeans100WithoutAWord)
{
    for (const char* text : {"", "0", "120", "150 ", "+150", "1e2", "200%", "99999999999999999999", "\xff"}) {
        SCOPED_TRACE(text);
        additions.write(kViewApp, kViewSection, kZoomKey, text);
        ASSERT_TRUE(open());
        EXPECT_EQ(window().zoom(), 100);
        EXPECT_EQ(window().size(), QSize(869, 641));
        EXPECT_TRUE(prompts.isEmpty());
        // Left as it was: the player's file is not rewritten for a value it ignores.
        EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), std::string(text));
        discard();
    }
}

TEST_F(ZoomTest, KeysStepThroughTheZoomsOnlyWhileTheTableWaitsForABet)
{
    ASSERT_TRUE(open());
    const std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, int>> steps{
        {Qt::Key_Plus, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150},
        {Qt::Key_Equal, Qt::ControlModifier, 200},
        {Qt::Key_Plus, Qt::ControlModifier, 200}, // no step beyond the largest
        {Qt::Key_Minus, Qt::ControlModifier, 150},
        {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 100}, // none below the smallest
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::NoModifier, 125},       // Plus alone is no zoom
        {Qt::Key_0, Qt::AltModifier, 125},
    };
    for (const auto& [key, modifiers, zoom] : steps) {
        pressZoom(key, modifiers);
        EXPECT_EQ(window().zoom(), zoom) << QKeySequence(int(key) | int(modifiers)).toString().toStdString();
    }

    // Dealt: the keys do nothing, and the cards stay dealt.
    clickButton("cmdMaxBet");
    ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    pressZoom(Qt::Key_Plus);
    pressZoom(Qt::Key_0);
    EXPECT_EQ(window().zoom(), 125);
    EXPECT_TRUE(model().play().dealt());
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "125");

    // Waiting again after the draw: they work again.
    drawAndWait();
    pressZoom(Qt::Key_0);
    EXPECT_EQ(window().zoom(), 100);
}

} // namespace

namespace {

// The About box, placed by hand, and a message box, laid out by Qt, open at
// the table's zoom: fonts and hand-placed geometry times the zoom.
TEST_F(ZoomTest, TheTablesOtherWindowsOpenAtItsZoom)
{
    ASSERT_TRUE(open());
    frmAbout written(dataDir, &window());
    const QSize writtenSize = written.size();
    const QRect writtenOk = written.findChild<QWidget*>("cmdClose")->geometry();
    const int writtenFont = written.font().pixelSize();

    ASSERT_TRUE(window().setZoom(150));
    frmAbout about(dataDir, &window());
    about.show();
    EXPECT_EQ(about.size(), table_scale::scaled(writtenSize, 1.5));
    EXPECT_EQ(about.findChild<QWidget*>("cmdClose")->geometry(), table_scale::scaled(writtenOk, 1.5));
    EXPECT_EQ(about.font().pixelSize(), std::lround(writtenFont * 1.5));
    // The logo is drawn from the artwork of the zoom's density, not enlarged.
    const double screen = about.devicePixelRatioF();
    const QPixmap logo = about.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap();
    EXPECT_EQ(logo.size(), QSize(densitySize(181, 1.5 * screen), densitySize(195, 1.5 * screen)));
    EXPECT_EQ(logo.devicePixelRatio(), screen);
    about.close();

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("text"), QMessageBox::Ok, &window());
    const int boxFont = box.font().pixelSize();
    box.show();
    EXPECT_EQ(box.font().pixelSize(), std::lround(boxFont * 1.5));
    box.close();

    // Back at 100 a new box is as written.
    ASSERT_TRUE(window().setZoom(100));
    frmAbout again(dataDir, &window());
    again.show();
    EXPECT_EQ(again.size(), writtenSize);
    EXPECT_EQ(again.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().deviceIndependentSize(), QSizeF(181, 195));
}

} // namespace
