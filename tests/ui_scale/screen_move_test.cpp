// A window moved to a screen of another ratio reads its pictures for that
// ratio, keeping what it shows. This program runs on two offscreen screens
// side by side, the left at ratio 1 and the right at ratio 2 (CMakeLists.txt).
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "images/card_manager.h"
#include <QLabel>

#include "support/table_fixture.h"
#include "ui/picture_box.h"

namespace {

class ScreenMoveTest : public TableTest {};

TEST_F(ScreenMoveTest, PicturesFollowTheScreensRatio)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run on the two offscreen screens (CMakeLists.txt)";
    ASSERT_TRUE(open());
    window().windowHandle()->setScreen(screens[0]);
    window().move(screens[0]->geometry().topLeft() + QPoint(10, 10));
    ASSERT_TRUE(waitUntil([this] { return window().pictureRatio() == 1.0; }));
    fastest();
    clickButton("cmdMaxBet");
    ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    const int16_t first = model().play().largeHand()[0];
    const QString credits = label("lblCredits")->text();

    window().windowHandle()->setScreen(screens[1]);
    window().move(screens[1]->geometry().topLeft() + QPoint(10, 10));
    ASSERT_TRUE(waitUntil([this] { return window().pictureRatio() == 2.0; }));
    EXPECT_DOUBLE_EQ(window().devicePixelRatioF(), 2.0);
    EXPECT_TRUE(model().play().dealt());
    EXPECT_EQ(label("lblCredits")->text(), credits);
    // The box shows the card the cache now holds for ratio 2.
    EXPECT_EQ(picture("hand1_0")->picture().cacheKey(), window().cardManager().getImage(first).cacheKey());
    EXPECT_DOUBLE_EQ(window().cardManager().ratio(), 2.0);

    window().windowHandle()->setScreen(screens[0]);
    window().move(screens[0]->geometry().topLeft() + QPoint(10, 10));
    ASSERT_TRUE(waitUntil([this] { return window().pictureRatio() == 1.0; }));
    EXPECT_EQ(picture("hand1_0")->picture().devicePixelRatio(), 1.0);
}

} // namespace
