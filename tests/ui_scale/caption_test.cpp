// The small hands' captions keep their colours and gain a one-pixel dark
// outline, because some of them (the red of a Flush) do not reach the 3:1
// contrast legible text needs on the felt. The contrast of every caption
// colour against the felt and against the outline, as WCAG 2 defines it, is
// printed for the record.
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "eval/category.h"
#include "support/table_fixture.h"
#include "ui/result_colours.h"
#include "ui/small_hand_frame.h"
#include "ui/table_look.h"

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CaptionContrastTest, EveryCaptionColourReadsAgainstItsOutline)
{
    // The WCAG formula itself, on its known end points.
    EXPECT_DOUBLE_EQ(contrast(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrast(Qt::red, Qt::red), 1.0);

    std::printf("%-24s %-12s %8s %8s\n", "caption", "colour", "felt", "outline");
    int belowOnFelt = 0;
    for (int c = 1; c < kCategoryCount; ++c) {
        const std::string_view text = categoryText(Category(c));
        const std::optional<QColor> colour = resultColour(text);
        ASSERT_TRUE(colour) << text;
        const double onFelt = contrast(*colour, table_look::kFelt);
        const double onOutline = contrast(*colour, SmallHandFrame::kCaptionOutline);
        std::printf("%-24.*s %-12s %8.2f %8.2f\n", int(text.size()), text.data(),
                    qPrintable(colour->name()), onFelt, onOutline);
        belowOnFelt += onFelt < 3.0;
        EXPECT_GE(onOutline, 3.0) << text;
    }
    // Why the outline is there at all.
    EXPECT_GT(belowOnFelt, 0);
}

class CaptionOutlineTest : public TableTest {};

// The text keeps its red; where it is mostly red (its thin strokes are
// antialiased, over the outline), no side of it touches the bare felt.
TEST_F(CaptionOutlineTest, TheTextStandsOnAOnePixelDarkOutline)
{
    ASSERT_TRUE(open());
    SmallHandFrame* f = frame(0);
    f->setCaption(QStringLiteral("Flush"));
    f->setCaptionColour(*resultColour("Flush"));
    const QImage shot = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shot.devicePixelRatio();
    const QRect space(QPoint(0, 0), (QSizeF(f->captionSpace().right() + 1, f->captionSpace().height()) * ratio).toSize());
    const auto mostlyRed = [](const QColor& pixel) {
        return pixel.red() >= 160 && pixel.green() <= 40 && pixel.blue() <= 40;
    };
    int red = 0, outline = 0;
    for (int y = 0; y < space.height(); ++y)
        for (int x = 0; x < space.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            red += mostlyRed(pixel);
            outline += pixel == SmallHandFrame::kCaptionOutline;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(outline, red / 2);
    // No pure text pixel touches the felt: the outline lies between them.
    for (int y = 1; y + 1 < space.height(); ++y)
        for (int x = 1; x + 1 < space.width(); ++x) {
            if (!mostlyRed(shot.pixelColor(x, y)))
                continue;
            for (const QPoint& step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                EXPECT_NE(shot.pixelColor(QPoint(x, y) + step), table_look::kFelt) << x << "," << y;
        }
}

} // namespace
