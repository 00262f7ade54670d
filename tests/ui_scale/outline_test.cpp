// The small hands' etched border, a grey line with a white one beside it,
// at every zoom that fits the screen this program runs on (1x, 1.5x, 2x and
// the large screen, CMakeLists.txt): each line a whole number of device
// pixels of exactly its colour, as thick on all four sides and in every
// frame, and felt, not a blend, on both sides of it.
#include <QScreen>
#include <cmath>

#include "scale_support.h"
#include "settings/view_values.h"
#include "support/table_fixture.h"
#include "ui/main_window_layout.h"
#include "ui/small_hand_frame.h"
#include "ui/table_look.h"

namespace {

const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kWhite = qRgb(255, 255, 255);

// The colours met walking from a pixel in one direction: runs of one colour.
struct Run {
    QRgb colour;
    int length;
};
std::vector<Run> runs(const QImage& image, QPoint from, QPoint step, int count)
{
    std::vector<Run> found;
    for (QPoint at = from; count > 0 && image.rect().contains(at); at += step, --count) {
        const QRgb colour = image.pixel(at);
        if (!found.empty() && found.back().colour == colour)
            ++found.back().length;
        else
            found.push_back({colour, 1});
    }
    return found;
}

// One side of the border as met walking inwards: felt (none on the near
// sides, where the border starts at the frame's edge, at most a line's worth
// on the far ones), then the two lines, then felt again. Empty when the walk
// meets anything else.
struct Side {
    int outer = 0, inner = 0; // device pixels of the outer and the inner line
    bool operator==(const Side&) const = default;
};
std::optional<Side> side(const std::vector<Run>& walked, QRgb outer, QRgb inner)
{
    const QRgb felt = table_look::kFelt.rgb();
    size_t i = 0;
    if (i < walked.size() && walked[i].colour == felt)
        ++i;
    if (walked.size() < i + 3 || walked[i].colour != outer || walked[i + 1].colour != inner ||
        walked[i + 2].colour != felt)
        return std::nullopt;
    return Side{walked[i].length, walked[i + 1].length};
}

std::string described(const std::vector<Run>& walked)
{
    std::string text;
    for (const Run& run : walked)
        text += QColor(run.colour).name().toStdString() + " x" + std::to_string(run.length) + " ";
    return text;
}

class OutlineTest : public TableTest {
protected:
    // The four sides of frame k's border, every row and column of each side's
    // straight stretch walked; failures name the frame and the place.
    void expectEvenBorder(int k, std::optional<int>& line)
    {
        SCOPED_TRACE("frmSmallHand_" + std::to_string(k));
        const QImage image = grabbed(frame(k));
        const int w = image.width(), h = image.height();
        const int depth = 12; // device pixels walked inwards: the lines and some felt, short of the cards
        // The middle of each side tells where the straight stretches lie.
        const auto left = side(runs(image, {0, h / 2}, {1, 0}, depth), kGrey, kWhite);
        const auto top = side(runs(image, {w / 2, 0}, {0, 1}, depth + 12), kGrey, kWhite);
        const auto right = side(runs(image, {w - 1, h / 2}, {-1, 0}, depth), kWhite, kGrey);
        const auto bottom = side(runs(image, {w / 2, h - 1}, {0, -1}, depth), kWhite, kGrey);
        ASSERT_TRUE(left && top && right && bottom)
            << "left " << described(runs(image, {0, h / 2}, {1, 0}, depth)) << "\ntop "
            << described(runs(image, {w / 2, 0}, {0, 1}, depth + 12)) << "\nright "
            << described(runs(image, {w - 1, h / 2}, {-1, 0}, depth)) << "\nbottom "
            << described(runs(image, {w / 2, h - 1}, {0, -1}, depth));
        // One line, grey or white, is as thick as any other.
        if (!line)
            line = left->outer;
        for (const Side& s : {*left, *top, *right, *bottom}) {
            EXPECT_EQ(s.outer, *line);
            EXPECT_EQ(s.inner, *line);
        }
        // Every row of the upright sides and every column of the level ones
        // between the corners, each meeting the same lines.
        const int topEnd = [&] {
            int y = 0;
            while (image.pixel(w / 2, y) != kWhite)
                ++y;
            return y + *line;
        }();
        const int bottomStart = h - 1 - [&] {
            int y = 0;
            while (image.pixel(w / 2, h - 1 - y) != kGrey)
                ++y;
            return y;
        }() - *line + 1;
        for (int y = topEnd; y < bottomStart; ++y) {
            ASSERT_EQ(side(runs(image, {0, y}, {1, 0}, depth), kGrey, kWhite), left) << "row " << y << " on the left";
            ASSERT_EQ(side(runs(image, {w - 1, y}, {-1, 0}, depth), kWhite, kGrey), right) << "row " << y << " on the right";
        }
        for (int x = 2 * *line; x < w - 1 - 3 * *line; ++x) {
            ASSERT_EQ(side(runs(image, {x, 0}, {0, 1}, depth + 12), kGrey, kWhite), top) << "column " << x << " at the top";
            ASSERT_EQ(side(runs(image, {x, h - 1}, {0, -1}, depth), kWhite, kGrey), bottom)
                << "column " << x << " at the bottom";
        }
    }
};

TEST_F(OutlineTest, EtchedBorderLinesAreWholeDevicePixelsOfOneColourAndEvenAllRound)
{
    ASSERT_TRUE(open());
    int zoomsSeen = 0;
    for (int zoom : view_zoom::kSteps) {
        if (zoom != 100 && !window().setZoom(zoom))
            continue; // no room for it on this screen
        ++zoomsSeen;
        const double ratio = window().devicePixelRatioF() * zoom / 100.0;
        SCOPED_TRACE("zoom " + std::to_string(zoom) + ", device pixels per written pixel " + std::to_string(ratio));
        std::optional<int> line; // the same in every frame
        for (int k = 0; k < kSmallHands; ++k) {
            expectEvenBorder(k, line);
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(line);
        // A whole ratio keeps the written pixel: the pixels of the table as drawn.
        if (ratio == std::floor(ratio))
            EXPECT_EQ(*line, int(ratio));
        else
            EXPECT_LE(*line, std::ceil(ratio));
    }
    EXPECT_GE(zoomsSeen, 1);
}

} // namespace
