/*
 * Builds the four suit symbols as paths in a 100 x 100 design square, fits them into any box, and
 * gives each suit its red or black colour. suitPath() picks the unit shape by suit number, scales
 * it uniformly by the tighter of the two fits and centres the shape's own bounding box in the
 * target box. fillWithShadow() paints a shifted copy of a path in the shadow colour before the
 * path itself.
 */
#include "paint_kit.h"

#include <QTransform>

#include <algorithm>

namespace kit {

namespace {

// Each symbol is drawn in a 100 x 100 square.
QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(50, 98);
    p.cubicTo(40, 84, 0, 62, 0, 30);
    p.cubicTo(0, 12, 12, 1, 27, 1);
    p.cubicTo(38, 1, 46, 8, 50, 19);
    p.cubicTo(54, 8, 62, 1, 73, 1);
    p.cubicTo(88, 1, 100, 12, 100, 30);
    p.cubicTo(100, 62, 60, 84, 50, 98);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(60, 16, 100, 36, 100, 62);
    p.cubicTo(100, 78, 88, 88, 74, 88);
    p.cubicTo(64, 88, 57, 84, 53, 77);
    p.cubicTo(54, 88, 59, 95, 70, 100);
    p.lineTo(30, 100);
    p.cubicTo(41, 95, 46, 88, 47, 77);
    p.cubicTo(43, 84, 36, 88, 26, 88);
    p.cubicTo(12, 88, 0, 78, 0, 62);
    p.cubicTo(0, 36, 40, 16, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath club()
{
    QPainterPath p;
    // Three lobes and a centre disc overlap; united() merges them with the stem into one outline,
    // so the overlaps leave no holes under a path's default odd-even fill.
    p.addEllipse(QPointF(50, 24), 23, 23);
    p.addEllipse(QPointF(24, 58), 23, 23);
    p.addEllipse(QPointF(76, 58), 23, 23);
    p.addEllipse(QPointF(50, 54), 12, 12);
    QPainterPath stem;
    stem.moveTo(46, 50);
    stem.lineTo(54, 50);
    stem.cubicTo(55, 80, 60, 94, 70, 100);
    stem.lineTo(30, 100);
    stem.cubicTo(40, 94, 45, 80, 46, 50);
    stem.closeSubpath();
    return p.united(stem);
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(62, 19, 73, 35, 86, 50);
    p.cubicTo(73, 65, 62, 81, 50, 100);
    p.cubicTo(38, 81, 27, 65, 14, 50);
    p.cubicTo(27, 35, 38, 19, 50, 0);
    p.closeSubpath();
    return p;
}

} // namespace

QPainterPath suitPath(int suit, const QRectF& box)
{
    QPainterPath unit;
    switch (suit) {
    case 1: unit = spade(); break;
    case 2: unit = heart(); break;
    case 3: unit = diamond(); break;
    case 4: unit = club(); break;
    // Any other suit number gives an empty path.
    default: return {};
    }
    const QRectF ink = unit.boundingRect();
    // Example: the diamond's ink is 72 x 100, so a 36 x 60 box gives s = min(0.5, 0.6) = 0.5: the
    // width fills the box and the height is centred.
    const qreal s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    // The transform applies these steps in reverse order: the ink centre moves to the origin, is
    // scaled, then moves to the box centre.
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(unit);
}

bool isRed(int suit)
{
    // Hearts and diamonds are red; every other number, including an invalid one, gets kCardBlack.
    return suit == 2 || suit == 3;
}

QColor suitColour(int suit)
{
    return isRed(suit) ? kCardRed : kCardBlack;
}

void fillWithShadow(QPainter& p, const QPainterPath& path, const QBrush& brush, QPointF offset, QColor shadow)
{
    // The shadow is painted first so the path covers all but its offset edge.
    p.fillPath(path.translated(offset), shadow);
    p.fillPath(path, brush);
}

} // namespace kit
