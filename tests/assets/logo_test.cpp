// The About box's logo fans a royal flush the way a hand of cards is held:
// each card shows its corner index, whole. Checked on the layout the logo is
// drawn from, so a card moved, turned or given a mark where the card above
// covers it fails here by name.
#include "emblem.h"

#include <QPainterPathStroker>

#include <gtest/gtest.h>

namespace {

// `path` grown by `margin` on every side: an edge's stroke and its
// antialiasing reach about a pixel beyond the shape.
QPainterPath grown(const QPainterPath& path, qreal margin)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * margin);
    return stroker.createStroke(path).united(path);
}

std::string where(const QRectF& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

TEST(AboutLogo, EveryCardShowsItsWholeCornerIndex)
{
    const LogoLayout layout = logoLayout();
    ASSERT_EQ(layout.fan.size(), 5u);
    const QRectF picture(0, 0, kLogoWidth, kLogoHeight);
    for (size_t i = 0; i < layout.fan.size(); ++i) {
        const FanCard& card = layout.fan[i];
        SCOPED_TRACE(card.rank.toStdString() + " at " + where(card.ink.boundingRect()));
        ASSERT_FALSE(card.ink.isEmpty());
        EXPECT_TRUE(card.outline.contains(card.ink)) << "the index leaves its card";
        EXPECT_TRUE(picture.contains(card.ink.boundingRect())) << "the index leaves the picture";
        for (size_t above = i + 1; above < layout.fan.size(); ++above)
            EXPECT_FALSE(grown(layout.fan[above].outline, 1).intersects(card.ink))
                << "the " << layout.fan[above].rank.toStdString() << " covers it";
        EXPECT_FALSE(grown(layout.chip, 2).intersects(card.ink)) << "the chip covers it";
        EXPECT_FALSE(grown(layout.ribbon, 2).intersects(card.ink)) << "the ribbon covers it";
    }
}

// The fan itself stays in the picture, so no card is cut by the box's edge.
TEST(AboutLogo, TheFanLiesInsideThePicture)
{
    const QRectF picture(0, 0, kLogoWidth, kLogoHeight);
    for (const FanCard& card : logoLayout().fan)
        EXPECT_TRUE(picture.contains(grown(card.outline, 1).boundingRect()))
            << card.rank.toStdString() << " at " << where(card.outline.boundingRect());
}

} // namespace
