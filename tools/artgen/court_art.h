#pragma once
#include <QPainter>
#include <QRectF>

// The figures of the picture cards: a king, queen or jack (rank 13, 12, 11)
// drawn twice, head to head, inside `panel`; and the two jokers, told apart
// by colour (the first red and gold, the second black and violet).
void drawCourtFigure(QPainter& p, const QRectF& panel, int rank, int suit);
void drawJester(QPainter& p, const QRectF& area, bool firstJoker);
