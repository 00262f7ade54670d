#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Shared drawing tools: fonts, text laid into boxes, suit symbols, colours.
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

// Suits as the deck numbers them: 1 spades, 2 hearts, 3 diamonds, 4 clubs.
// The symbol is centred in `box` and as large as the box allows.
QPainterPath suitPath(int suit, const QRectF& box);
bool isRed(int suit);
QColor suitColour(int suit);

// Fills a path with a soft drop shadow offset down and right.
void fillWithShadow(QPainter& p, const QPainterPath& path, const QBrush& brush, QPointF offset = {1, 1},
                    QColor shadow = QColor(0, 0, 0, 140));

// Common colours of the table.
inline const QColor kFelt(0, 76, 7);
inline const QColor kCardRed(206, 18, 28);
inline const QColor kCardBlack(22, 22, 26);
inline const QColor kGold(236, 190, 60);

} // namespace kit
