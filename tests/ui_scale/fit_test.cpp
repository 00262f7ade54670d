// A zoom the screen has no room for is refused: the player is told, and the
// table, its pictures and the stored zoom stay as they were. This program
// runs on the offscreen platform's own 800 x 600 screen, where the table
// already fills the screen at 100 %, which is never refused.
#include <QScreen>
#include <QTest>

#include "settings/view_values.h"
#include "support/table_fixture.h"
#include "ui/picture_box.h"

namespace {

using namespace settings_keys;

class FitTest : public TableTest {};

TEST_F(FitTest, AZoomThatDoesNotFitIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(open());
    ASSERT_LT(window().screen()->availableGeometry().width(), 1086) << "run on a small screen (CMakeLists.txt)";
    const double ratio = window().pictureRatio();
    const QRect card = picture("hand1_0")->geometry();
    const qint64 shown = picture("hand1_0")->picture().cacheKey();

    // By key and by the window's own call alike.
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_FALSE(window().setZoom(200));
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[0], "The table does not fit on this screen at 125 %, so it stays at 100 %.");
    EXPECT_EQ(prompts[1], "The table does not fit on this screen at 200 %, so it stays at 100 %.");
    EXPECT_EQ(window().zoom(), 100);
    EXPECT_EQ(window().size(), QSize(869, 641));
    EXPECT_EQ(picture("hand1_0")->geometry(), card);
    EXPECT_EQ(picture("hand1_0")->picture().cacheKey(), shown);
    EXPECT_DOUBLE_EQ(window().pictureRatio(), ratio);
    EXPECT_FALSE(storedAddition(kViewApp, kViewSection, kZoomKey));
    EXPECT_FALSE(stored(kViewApp, kViewSection, kZoomKey));
}

TEST_F(FitTest, AStoredZoomThatNoLongerFitsStartsAt100AndSaysSo)
{
    additions.write(kViewApp, kViewSection, kZoomKey, "150");
    ASSERT_TRUE(open());
    EXPECT_EQ(window().zoom(), 100);
    EXPECT_EQ(window().size(), QSize(869, 641));
    EXPECT_EQ(prompts, QStringList{"The table does not fit on this screen at 150 %, so it stays at 100 %."});
    // Kept for a larger screen next time.
    EXPECT_EQ(storedAddition(kViewApp, kViewSection, kZoomKey), "150");
}

TEST_F(FitTest, NoValueStoredUnlessThePlayerZooms)
{
    ASSERT_TRUE(open());
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier); // already 100: nothing to keep
    close();
    EXPECT_TRUE(additions.values.empty() || !storedAddition(kViewApp, kViewSection, kZoomKey));
    for (const auto& [key, value] : store.values)
        EXPECT_EQ(key.find("View"), std::string::npos) << key;
}

} // namespace
