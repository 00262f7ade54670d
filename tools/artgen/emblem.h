#pragma once
#include <QImage>
#include <QPainter>
#include <QRectF>

class Output;

constexpr int kLogoWidth = 181;
constexpr int kLogoHeight = 195;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The game's marks: the gold name plate on the table's black band, the About
// box's logo (a fan of a royal flush over a chip, on the box's orange) and
// the window icon (two aces on felt).
void drawBandLogo(QPainter& p, const QRectF& box);
QImage aboutLogo(qreal ratio = 1);
// `size` px square at 1x, drawn at the pixel density `ratio`.
QImage appIcon(int size, qreal ratio = 1);
// "art/logo.gif", "art/icon.png" (48 px) and "art/icons/<size>.png".
void generateEmblems(Output& out);
