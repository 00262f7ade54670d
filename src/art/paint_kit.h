#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// The drawing tools the build's pictures and the window's drawn pay tables
// share: fonts, text laid into boxes, canvases at any density.
namespace kit {

enum class Face { Sans, SansBold, Serif, SerifBold };

// DejaVu first (always present on the build machines), then common fallbacks.
QFont font(Face face);

// A blank picture of `width` x `height` pixels at 1x, filled with one colour,
// at the pixel density `ratio` (each side densitySize(), pixel_density.h).
QImage canvas(int width, int height, QColor fill, qreal ratio = 1);
// A painter with antialiasing on, for every picture.
void prepare(QPainter& p);
// The same, drawing in the 1x coordinates of a `width` x `height` picture
// on a canvas of any density: each side is scaled on its own, so a side
// rounded to a whole pixel is still filled to its edge. At 1x it draws
// exactly as prepare(p).
void prepare(QPainter& p, int width, int height);

// Text as an outline whose capital letters fill `box` from its top to its
// bottom edge (the baseline lies on the bottom edge), placed by `align`
// (left, centre or right). Text too wide for the box is first condensed, down
// to `minCondense` of its natural width, then shrunk as a whole and centred
// vertically, so it always fits.
QPainterPath fittedText(const QString& text, Face face, const QRectF& box, Qt::Alignment align,
                        qreal minCondense = 0.75);

inline const QColor kGold(236, 190, 60);

} // namespace kit
