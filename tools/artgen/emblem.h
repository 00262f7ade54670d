#pragma once
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class Output;

constexpr int kLogoWidth = 181;
constexpr int kLogoHeight = 195;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The game's marks: the gold name plate on the table's black band, the About
// box's logo (a fan of a royal flush over a chip, on the box's orange) and
// the window icon (two aces on felt).

// The logo's layout in its 1x pixels. A fan shows each card by its corner
// index, so every card but the top one carries only that; `ink` is where a
// card has anything drawn, which must stay clear of the cards above it, the
// chip and the ribbon, and inside the picture.
struct FanCard {
    QString rank;
    int suit = 0;
    QTransform place;     // the card's own coordinates to the logo's
    QPainterPath outline; // the card's edge, in the logo
    QPainterPath ink;     // its index (and on the top card its centre mark), in the logo
};
struct LogoLayout {
    std::vector<FanCard> fan; // bottom card first
    QPainterPath chip;
    QPainterPath ribbon;
};
LogoLayout logoLayout();
void drawBandLogo(QPainter& p, const QRectF& box);
QImage aboutLogo(qreal ratio = 1);
// `size` px square at 1x, drawn at the pixel density `ratio`.
QImage appIcon(int size, qreal ratio = 1);
// "art/logo.gif", "art/icon.png" (48 px) and "art/icons/<size>.png".
void generateEmblems(Output& out);
