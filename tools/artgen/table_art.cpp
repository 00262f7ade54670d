#include "table_art.h"

#include "emblem.h"
#include "output.h"
#include "paint_kit.h"

#include "images/pixel_density.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

using kit::Face;

namespace {

// A small fixed generator: the felt's grain is the same on every build.
struct Grain {
    uint32_t state = 0x2545f491u;
    int next(int range)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return int(state % uint32_t(range));
    }
};

// Green felt around RGB(0,76,7): a fine woven grain, a little lighter under
// the lamp in the middle of the table and darker towards the edges.
void paintFelt(QImage& img)
{
    Grain grain;
    const qreal cx = img.width() * 0.42, cy = img.height() * 0.45;
    const qreal reach = std::hypot(img.width() * 0.62, img.height() * 0.62);
    std::vector<int> previous(size_t(img.width()), 0);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        int left = 0;
        for (int x = 0; x < img.width(); ++x) {
            // Neighbouring noise is blended so the grain reads as cloth.
            const int noise = (grain.next(9) - 4 + left + previous[size_t(x)]) / 2;
            left = noise / 2;
            previous[size_t(x)] = noise / 2;
            const qreal d = std::hypot(x - cx, y - cy) / reach;
            const qreal light = 1.12 - 0.3 * d * d;
            const int g = std::clamp(int(76 * light) + noise, 0, 255);
            const int b = std::clamp(int(7 * light) + noise / 3, 0, 255);
            const int r = std::clamp(noise / 3, 0, 255);
            row[x] = qRgb(r, g, b);
        }
    }
}

void goldFrame(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.5));
    p.drawRoundedRect(r.translated(1, 1), 6, 6);
    p.setPen(QPen(QColor(214, 172, 62), 1.2));
    p.drawRoundedRect(r, 6, 6);
}

void paintedText(QPainter& p, const QString& text, const QRectF& box, Qt::Alignment align, Face face, QColor ink)
{
    const QPainterPath path = kit::fittedText(text, face, box, align, 0.72);
    p.fillPath(path.translated(1, 1), QColor(0, 0, 0, 170));
    p.fillPath(path, ink);
}

// A label whose right edge stands at pixel column `right` and whose capitals
// fill pixel rows `top` to `bottom`.
void labelRightTo(QPainter& p, const QString& text, int right, int top, int bottom)
{
    const qreal width = 160;
    paintedText(p, text, QRectF(right + 1 - width, top, width, bottom + 1 - top), Qt::AlignRight, Face::SansBold,
                QColor(255, 236, 160));
}

} // namespace

QImage tableBackground(qreal ratio)
{
    // The felt's grain is woven pixel by pixel at the picture's own density.
    QImage img(densitySize(kBackgroundWidth, ratio), densitySize(kBackgroundHeight, ratio), QImage::Format_RGB32);
    paintFelt(img);
    QPainter p(&img);
    kit::prepare(p, kBackgroundWidth, kBackgroundHeight);

    // Gold lines round the pay table, the game buttons and the player's
    // displays; the cards lie on plain felt.
    goldFrame(p, QRectF(690.5, 2.5, 171, 319));
    goldFrame(p, QRectF(701.5, 331.5, 163, 259));
    goldFrame(p, QRectF(3.5, 409.5, 173, 181));

    // CHOOSE A GAME and a double chevron pointing down at the buttons.
    const QColor gold(255, 214, 70);
    paintedText(p, QStringLiteral("CHOOSE A GAME"), QRectF(706, 338, 100, 10), Qt::AlignLeft, Face::SansBold, gold);
    QPainterPath chevrons;
    for (qreal y : {338.8, 343.8}) {
        chevrons.moveTo(810.8, y);
        chevrons.lineTo(815.5, y + 3.6);
        chevrons.lineTo(820.2, y);
    }
    const QPen chevronPen(gold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(chevrons.translated(1, 1), QPen(QColor(0, 0, 0, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(chevrons, chevronPen);

    // The title, in gold.
    {
        const QPainterPath title = kit::fittedText(QStringLiteral("Brisko Vantoro Poker"), Face::SerifBold,
                                                   QRectF(10, 417, 156, 13), Qt::AlignLeft, 0.7);
        QLinearGradient metal(0, 417, 0, 430);
        metal.setColorAt(0, QColor(255, 246, 180));
        metal.setColorAt(0.5, QColor(240, 196, 60));
        metal.setColorAt(1, QColor(180, 120, 20));
        p.fillPath(title.translated(1, 1), QColor(0, 0, 0, 190));
        p.fillPath(title, metal);
    }
    labelRightTo(p, QStringLiteral("BET:"), 90, 443, 450);
    labelRightTo(p, QStringLiteral("LAST WIN:"), 91, 463, 471);
    labelRightTo(p, QStringLiteral("BALANCE:"), 91, 485, 492);
    labelRightTo(p, QStringLiteral("PLAY SOUNDS:"), 165, 542, 550);

    // Two thin white lines, then the black band the command buttons stand on.
    p.fillRect(QRect(0, 596, kBackgroundWidth, 1), Qt::white);
    p.fillRect(QRect(0, 597, kBackgroundWidth, 1), QColor(0, 60, 5));
    p.fillRect(QRect(0, 598, kBackgroundWidth, 1), Qt::white);
    p.fillRect(QRect(0, 599, kBackgroundWidth, kBackgroundHeight - 599), Qt::black);
    drawBandLogo(p, QRectF(616, 605, 245, 23));
    return img;
}

QImage holdTag(qreal ratio)
{
    QImage img = kit::canvas(kHoldTagWidth, kHoldTagHeight, QColor(40, 30, 0), ratio);
    QPainter p(&img);
    kit::prepare(p, kHoldTagWidth, kHoldTagHeight);
    const QRectF plate(1, 1, kHoldTagWidth - 2, kHoldTagHeight - 2);
    QLinearGradient yellow(plate.topLeft(), plate.bottomLeft());
    yellow.setColorAt(0, QColor(255, 250, 150));
    yellow.setColorAt(0.5, QColor(255, 222, 0));
    yellow.setColorAt(1, QColor(230, 170, 0));
    p.fillRect(plate, yellow);
    p.setPen(QPen(QColor(255, 255, 220), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(kHoldTagWidth - 1.5, 1.5));
    const QPainterPath word =
        kit::fittedText(QStringLiteral("HOLD"), Face::SansBold, QRectF(6, 7, kHoldTagWidth - 12, 16), Qt::AlignHCenter);
    p.fillPath(word.translated(1, 1), QColor(255, 255, 200, 160));
    p.fillPath(word, QColor(10, 10, 10));
    return img;
}

void generateTableArt(Output& out)
{
    out.gifs(QStringLiteral("art/background.gif"), kBackgroundWidth, kBackgroundHeight, tableBackground);
    out.gifs(QStringLiteral("art/hold.gif"), kHoldTagWidth, kHoldTagHeight, holdTag);
}
