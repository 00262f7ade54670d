#pragma once
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "art/paint_kit.h"

// The generator's own drawing tools on top of the shared ones: suit symbols,
// shadows, the table's colours.
namespace kit {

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

} // namespace kit
