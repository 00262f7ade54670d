// A window moved to a screen without room for the player's zoom takes the
// largest step that fits there, without a word, and gets the chosen zoom back
// on a screen with room; the choice and the table stay as they were. This
// program runs on two offscreen screens side by side at ratio 1: a small one
// (the primary, where the window opens) with room for 125 % but not 150 %,
// and a large one with room for every step (CMakeLists.txt).
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "images/card_manager.h"
#include "scale_support.h"
#include "settings/view_values.h"
#include "ui/table_scale.h"
#include "zoom_fixture.h"

namespace {

using namespace settings_keys;

class ScreenFitTest : public ZoomTest {
protected:
    enum Screen { Small, Large };

    QScreen* screen(Screen which)
    {
        const QString name = which == Small ? QStringLiteral("small") : QStringLiteral("large");
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == name)
                return s;
        return nullptr;
    }
    // The small screen has room for 125 % (1086 x 801 and a frame) and not
    // for 150 % (962 high); the large one for every step.
    bool screensAreAsNeeded()
    {
        return screen(Small) && screen(Large) && screen(Small)->availableGeometry().height() < 962 &&
               screen(Small)->availableGeometry().height() >= 801 + 8 &&
               screen(Large)->availableGeometry().height() >= 1282 + 80;
    }
    // As the player drags it: onto the other screen, near its top-left corner.
    void moveTo(Screen which)
    {
        window().windowHandle()->setScreen(screen(which));
        window().move(screen(which)->geometry().topLeft() + QPoint(10, 10));
    }
    // Moves the window and waits until it shows zoom there.
    bool moveAndSettle(Screen which, int zoom)
    {
        moveTo(which);
        return waitUntil([&] { return window().screen() == screen(which) && window().zoom() == zoom; });
    }
    void expectAt(int zoom)
    {
        EXPECT_EQ(window().zoom(), zoom);
        EXPECT_EQ(window().size(), table_scale::scaled(QSize(869, 641), zoom / 100.0));
        EXPECT_DOUBLE_EQ(window().pictureRatio(), zoom / 100.0);
        EXPECT_TRUE(window().screen()->availableGeometry().contains(window().frameGeometry()))
            << "the window is off its screen";
    }
};

TEST_F(ScreenFitTest, TheChosenZoomGivesWayOnASmallScreenAndComesBackOnALargeOne)
{
    ASSERT_TRUE(screensAreAsNeeded()) << "run on the small and the large offscreen screens (CMakeLists.txt)";
    ASSERT_TRUE(open());
    ASSERT_TRUE(moveAndSettle(Large, 100));
    ASSERT_TRUE(window().setZoom(200));
    playAWinningHand();
    click(picture("picBonusPoker"));
    const Shown before = shown();
    ASSERT_TRUE(before.banner);
    const QImage look = grabbed(&window());
    const int writes = additions.writes;
    const int16_t first = model().lastOutcome().largeShown[0];

    ASSERT_TRUE(moveAndSettle(Small, 125));
    expectAt(125);
    EXPECT_EQ(window().chosenZoom(), 200);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(picture("hand1_0")->picture().cacheKey(), window().cardManager().getImage(first).cacheKey());
    EXPECT_DOUBLE_EQ(window().cardManager().ratio(), 1.25);

    ASSERT_TRUE(moveAndSettle(Large, 200));
    expectAt(200);
    EXPECT_EQ(window().chosenZoom(), 200);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(firstDifference(grabbed(&window()), look), QPoint(-1, -1));

    // Moves are no choice: nothing said, nothing written.
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('\n').toStdString();
    EXPECT_EQ(additions.writes, writes);
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "200");
}

TEST_F(ScreenFitTest, AChangeOfRoomOnTheScreenItIsOnIsFollowedAndOnlyThatScreens)
{
    // This platform cannot shrink a screen, so the window is put where the
    // screen's room ends and the screen says its room changed: the window
    // comes back inside it. The screen it left says nothing to it any more.
    ASSERT_TRUE(screensAreAsNeeded()) << "run on the small and the large offscreen screens (CMakeLists.txt)";
    ASSERT_TRUE(open());
    const auto overhang = [this](Screen which) {
        const QRect room = screen(which)->availableGeometry();
        // Over the bottom edge, where no other screen is: still on this one.
        window().move(room.left() + 10, room.bottom() - 100);
        return waitUntil([&] { return !room.contains(window().frameGeometry()); });
    };
    ASSERT_TRUE(overhang(Small));
    emit screen(Small)->availableGeometryChanged(screen(Small)->availableGeometry());
    EXPECT_TRUE(waitUntil([&] { return screen(Small)->availableGeometry().contains(window().frameGeometry()); }));

    ASSERT_TRUE(moveAndSettle(Large, 100));
    QTest::qWait(50); // the window takes up its new screen once the move is done
    ASSERT_TRUE(overhang(Large));
    const QPoint left = window().pos();
    emit screen(Small)->availableGeometryChanged(screen(Small)->availableGeometry());
    QCoreApplication::processEvents();
    EXPECT_EQ(window().pos(), left);
    emit screen(Large)->availableGeometryChanged(screen(Large)->availableGeometry());
    EXPECT_TRUE(waitUntil([&] { return screen(Large)->availableGeometry().contains(window().frameGeometry()); }));
}

TEST_F(ScreenFitTest, AMoveInTheMiddleOfAPlayKeepsThePlay)
{
    ASSERT_TRUE(screensAreAsNeeded()) << "run on the small and the large offscreen screens (CMakeLists.txt)";
    ASSERT_TRUE(open());
    ASSERT_TRUE(moveAndSettle(Large, 100));
    ASSERT_TRUE(window().setZoom(150));
    fastest();
    clickButton("cmdMaxBet");
    ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    click(picture("hand1_1"));
    click(picture("hand1_3"));
    const uint8_t held = heldMask();
    const QString credits = label("lblCredits")->text();
    const int16_t first = model().play().largeHand()[0];

    ASSERT_TRUE(moveAndSettle(Small, 125));
    EXPECT_TRUE(model().play().dealt());
    EXPECT_EQ(heldMask(), held);
    EXPECT_EQ(label("lblCredits")->text(), credits);
    EXPECT_EQ(picture("hand1_0")->picture().cacheKey(), window().cardManager().getImage(first).cacheKey());

    // The draw goes on at the zoom in effect, and the next move brings 150 back.
    drawAndWait();
    ASSERT_TRUE(moveAndSettle(Large, 150));
    expectAt(150);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('\n').toStdString();
}

// Ctrl+Plus, Ctrl+Minus and Ctrl+0 step from the zoom in effect, and what
// they set is the player's new choice, kept and followed on every screen.
TEST_F(ScreenFitTest, KeysStepFromTheZoomInEffectAndSetTheChoice)
{
    ASSERT_TRUE(screensAreAsNeeded()) << "run on the small and the large offscreen screens (CMakeLists.txt)";
    ASSERT_TRUE(open());
    ASSERT_TRUE(moveAndSettle(Large, 100));
    ASSERT_TRUE(window().setZoom(200));
    ASSERT_TRUE(moveAndSettle(Small, 125));

    // A step up the screen has no room for is refused as ever, and told.
    pressZoom(Qt::Key_Plus);
    EXPECT_EQ(prompts, QStringList{"The table does not fit on this screen at 150 %, so it stays at 125 %."});
    EXPECT_EQ(window().zoom(), 125);
    EXPECT_EQ(window().chosenZoom(), 200);
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "200");
    prompts.clear();

    struct Step {
        Screen on;
        Qt::Key key;
        int zoom;   // in effect after the key
        int chosen; // and kept
        Screen then;
        int there; // in effect after a move to then
    };
    const std::vector<Step> steps{
        {Small, Qt::Key_Minus, 100, 100, Large, 100}, // 100 is the choice now: no 200 on the large screen
        {Large, Qt::Key_Plus, 125, 125, Small, 125},
        {Small, Qt::Key_0, 100, 100, Large, 100},
        {Large, Qt::Key_Plus, 125, 125, Large, 125},
        {Large, Qt::Key_Plus, 150, 150, Small, 125},
        {Small, Qt::Key_Minus, 100, 100, Large, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString() + " to " + std::to_string(step.zoom));
        ASSERT_EQ(window().screen(), screen(step.on));
        pressZoom(step.key);
        EXPECT_EQ(window().zoom(), step.zoom);
        EXPECT_EQ(window().chosenZoom(), step.chosen);
        EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), std::to_string(step.chosen));
        ASSERT_TRUE(moveAndSettle(step.then, step.there));
        EXPECT_EQ(window().chosenZoom(), step.chosen);
    }
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('\n').toStdString();
}

// The zoom in effect asked for by name (as the window's own call does) is the
// player's choice from then on, though it changes nothing on this screen.
TEST_F(ScreenFitTest, ChoosingTheZoomInEffectKeepsItAsTheChoice)
{
    ASSERT_TRUE(screensAreAsNeeded()) << "run on the small and the large offscreen screens (CMakeLists.txt)";
    ASSERT_TRUE(open());
    ASSERT_TRUE(moveAndSettle(Large, 100));
    ASSERT_TRUE(window().setZoom(200));
    ASSERT_TRUE(moveAndSettle(Small, 125));
    const QImage look = grabbed(&window());

    ASSERT_TRUE(window().setZoom(125));
    EXPECT_EQ(window().chosenZoom(), 125);
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "125");
    EXPECT_EQ(firstDifference(grabbed(&window()), look), QPoint(-1, -1));
    ASSERT_TRUE(moveAndSettle(Large, 125));
    expectAt(125);
}

// A stored zoom the screen at start has no room for: the largest step that
// fits, the note start-up has always given, and the stored choice kept for
// a screen with room, which brings it back without being chosen again.
TEST_F(ScreenFitTest, AStoredZoomStartsAtTheLargestStepThatFitsAndComesBackOnRoom)
{
    ASSERT_TRUE(screensAreAsNeeded()) << "run on the small and the large offscreen screens (CMakeLists.txt)";
    additions.write(kViewApp, kViewSection, kZoomKey, "200");
    const int writes = additions.writes;
    ASSERT_TRUE(open());
    ASSERT_EQ(window().screen(), screen(Small));
    expectAt(125);
    EXPECT_EQ(window().chosenZoom(), 200);
    EXPECT_EQ(prompts, QStringList{"The table does not fit on this screen at 200 %, so it stays at 125 %."});

    ASSERT_TRUE(moveAndSettle(Large, 200));
    expectAt(200);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(additions.writes, writes);
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "200");
}

} // namespace
