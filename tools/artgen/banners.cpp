/*
 * Draws the result banner for each winning hand category and passes each one to Output under its
 * file name. resultBanner paints layer on layer with one QPainter on a kit canvas: the blue
 * border, a gold line, the yellow plate, a pair of sparkles, then the category lettering fitted
 * into a box between them. generateBanners walks every category, skips the one whose text is
 * empty, and hands Output a callback that redraws the banner at whatever ratio it is given.
 */
#include "banners.h"

#include "output.h"
#include "paint_kit.h"

#include "eval/category.h"

#include <QLinearGradient>

#include <cmath>

namespace {

// A four-pointed star: eight corners 45 degrees apart starting straight up, the even ones at the
// full radius and the odd ones at 0.28 of it, so r = 10 gives points 10 px out with 2.8 px waists.
QPainterPath sparkle(QPointF c, qreal r)
{
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        const qreal radius = i % 2 ? r * 0.28 : r;
        const qreal a = -M_PI / 2 + i * M_PI / 4;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage resultBanner(const QString& category, qreal ratio)
{
    QImage img = kit::canvas(kBannerWidth, kBannerHeight, QColor(20, 40, 150), ratio);
    QPainter p(&img);
    kit::prepare(p, kBannerWidth, kBannerHeight);
    const QRectF all(0, 0, kBannerWidth, kBannerHeight);

    // Blue frame with a light edge, a gold line, then the yellow plate.
    QLinearGradient blue(all.topLeft(), all.bottomLeft());
    blue.setColorAt(0, QColor(70, 100, 220));
    blue.setColorAt(0.5, QColor(20, 40, 160));
    blue.setColorAt(1, QColor(10, 20, 100));
    p.fillRect(all, blue);
    // On the 332 x 57 banner the gold rectangle sits 5 px in (322 x 47) and the plate 2 px further
    // (318 x 43, x 7 to 325), so a 2 px gold line shows round the plate.
    const QRectF gold = all.adjusted(5, 5, -5, -5);
    p.fillRect(gold, kit::kGold);
    const QRectF plate = gold.adjusted(2, 2, -2, -2);
    QLinearGradient yellow(plate.topLeft(), plate.bottomLeft());
    yellow.setColorAt(0, QColor(255, 252, 170));
    yellow.setColorAt(0.45, QColor(255, 232, 40));
    yellow.setColorAt(1, QColor(246, 190, 0));
    p.fillRect(plate, yellow);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(plate.left(), plate.top() + 0.5), QPointF(plate.right(), plate.top() + 0.5));

    // Sparkles at both ends frame the words.
    for (qreal x : {plate.left() + 13, plate.right() - 13}) {
        // At x 20 and x 312 the 10 px sparkles end at x 30 and x 302, clear of the lettering box,
        // which runs from x 35 to x 297.
        p.fillPath(sparkle(QPointF(x, plate.center().y()), 10), QColor(200, 20, 30));
        p.fillPath(sparkle(QPointF(x, plate.center().y()), 5), QColor(255, 255, 255));
    }

    // Capitals 26 px high, with room below for descenders.
    const QRectF words(plate.left() + 28, plate.top() + 7, plate.width() - 56, 24);
    const QPainterPath text = kit::fittedText(category, kit::Face::SerifBold, words, Qt::AlignHCenter, 0.7);
    // Shadow first, then the 1.6 px outline, then the red fill, which hides the stroke's inner
    // half and leaves a 0.8 px dark rim outside each letter.
    p.fillPath(text.translated(1.5, 1.5), QColor(120, 60, 0, 130));
    p.strokePath(text, QPen(QColor(110, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient red(words.topLeft(), words.bottomLeft());
    red.setColorAt(0, QColor(240, 40, 40));
    red.setColorAt(1, QColor(180, 0, 10));
    p.fillPath(text, red);
    return img;
}

void generateBanners(Output& out)
{
    for (int i = 0; i < kCategoryCount; ++i) {
        const std::string_view name = categoryText(static_cast<Category>(i));
        if (name.empty())
            continue; // no win shows no banner
        const QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
        out.gifs(QStringLiteral("Cards/") + text + QStringLiteral(".gif"), kBannerWidth, kBannerHeight,
                 [&](qreal ratio) { return resultBanner(text, ratio); });
    }
}
