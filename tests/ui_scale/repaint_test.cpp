// What the screen has after a deal and a draw, painted piece by piece as the
// table updates only what changed, equals a whole paint of the window. The
// table skips painting under boxes that cover their pixels and repaints only
// a caption's band; a box that claims too much, or a band too narrow, leaves
// stale pixels that only the screen's own copy shows (a grab paints afresh).
// Run on every screen of this program: 1x, 2x, and zooms on the large one.
#include <QBackingStore>
#include <QImage>
#include <QTest>

#include "scale_support.h"
#include "support/table_fixture.h"
#include "support/wait_until.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace {

class RepaintTest : public TableTest {
protected:
    // The window as it is on the screen: the backing store's own pixels.
    QImage onScreen()
    {
        QBackingStore* store = window().backingStore();
        if (!store)
            return {};
        const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
        return image ? image->copy(QRect(QPoint(0, 0), window().size() * window().devicePixelRatioF()))
                           .convertToFormat(QImage::Format_RGB32)
                     : QImage();
    }

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void expectScreenIsAWholePaint(const char* when)
    {
        settle();
        const QImage screen = onScreen();
        ASSERT_FALSE(screen.isNull()) << "no backing store image to compare";
        EXPECT_EQ(firstDifference(screen, grabbed(&window())), QPoint(-1, -1))
            << when << " at zoom " << window().zoom() << ", ratio " << window().devicePixelRatioF();
    }

    void playWithHolds()
    {
        for (int play = 0; play < 4; ++play) {
            clickButton("cmdMaxBet");
            ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
            expectScreenIsAWholePaint("after the deal");
            // Different holds each play: some hands keep cards, some change all.
            click(picture(QStringLiteral("hand1_%1").arg(play)));
            if (play % 2 == 0)
                click(picture(QStringLiteral("hand1_4")));
            drawAndWait();
            expectScreenIsAWholePaint("after the draw");
        }
    }
};

TEST_F(RepaintTest, WhatIsOnScreenIsAWholePaintAtEveryZoomThatFits)
{
    storeBalance("1000000"); // a play of fifty hands at the largest bet costs 250
    ASSERT_TRUE(open());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    fastest();
    for (int zoom : {100, 125, 150, 200}) {
        if (zoom != 100 && !window().setZoom(zoom, false))
            continue; // not room for it on this screen
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        expectScreenIsAWholePaint("after the zoom");
        playWithHolds();
    }
}

} // namespace
