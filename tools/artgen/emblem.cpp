#include "emblem.h"

#include "output.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using kit::Face;

namespace {

QLinearGradient goldMetal(qreal top, qreal bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(255, 248, 190));
    g.setColorAt(0.45, QColor(242, 198, 64));
    g.setColorAt(1, QColor(170, 112, 16));
    return g;
}

// A playing card in a w x h box at the origin: a corner index and a large
// centre mark, enough to read at icon sizes.
void miniCard(QPainter& p, qreal w, qreal h, const QString& rank, int suit, bool index)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, w, h), w * 0.1, w * 0.1);
    p.fillPath(card.translated(w * 0.03, w * 0.04), QColor(0, 0, 0, 70));
    p.fillPath(card, QColor(255, 255, 252));
    p.strokePath(card, QPen(QColor(110, 110, 110), std::max(0.6, w * 0.02)));
    const QColor ink = kit::suitColour(suit);
    if (index) {
        p.fillPath(kit::fittedText(rank, Face::SansBold, QRectF(w * 0.06, h * 0.06, w * 0.22, h * 0.12),
                                   Qt::AlignHCenter, 0.6),
                   ink);
        p.fillPath(kit::suitPath(suit, QRectF(w * 0.07, h * 0.22, w * 0.2, w * 0.2)), ink);
    }
    if (rank == QLatin1String("A") || !index)
        p.fillPath(kit::suitPath(suit, QRectF(w * 0.22, h * 0.3, w * 0.56, h * 0.42)), ink);
    else
        p.fillPath(kit::fittedText(rank, Face::SerifBold, QRectF(w * 0.25, h * 0.36, w * 0.5, h * 0.3),
                                   Qt::AlignHCenter, 0.6),
                   ink);
}

// The logo's fan: five cards of 50 x 72 turned about a point below them, 15
// degrees apart, each over the one to its left. The next card's edge crosses
// a card about 25 px from its left side at the height of the index, so the
// index (rank over suit, 17 px wide) shows whole on every card.
constexpr qreal kFanCardWidth = 50;
constexpr qreal kFanCardHeight = 72;
constexpr qreal kFanCardRadius = 5;
const QPointF kFanPivot(90.5, 150);
constexpr qreal kFanReach = 128; // from the pivot to the cards' top edge
const QRectF kFanRank(2.5, 4, 15, 12);
const QRectF kFanSuit(4, 19, 12, 12);
const QRectF kFanCentre(11, 24, 28, 30); // the top card's own large mark
const QPointF kFanShadow(1.5, 2);
const QPointF kChipCentre(90.5, 124);
constexpr qreal kChipRadius = 23;
const QRectF kRibbon(10, 160, 161, 26);

QPainterPath cardOutline()
{
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, kFanCardWidth, kFanCardHeight), kFanCardRadius, kFanCardRadius);
    return card;
}

QPainterPath ribbonPath(const QRectF& ribbon)
{
    QPainterPath band;
    band.moveTo(ribbon.left(), ribbon.top());
    band.lineTo(ribbon.right(), ribbon.top());
    band.lineTo(ribbon.right() - 8, ribbon.center().y());
    band.lineTo(ribbon.right(), ribbon.bottom());
    band.lineTo(ribbon.left(), ribbon.bottom());
    band.lineTo(ribbon.left() + 8, ribbon.center().y());
    band.closeSubpath();
    return band;
}

// One card of the fan in its own coordinates: paper, edge, the corner index
// and, on the top card alone, its large mark (on the others it would be cut).
void fanCard(QPainter& p, const QString& rank, int suit, bool top)
{
    const QPainterPath card = cardOutline();
    p.fillPath(card.translated(kFanShadow), QColor(0, 0, 0, 70));
    p.fillPath(card, QColor(255, 255, 252));
    p.strokePath(card, QPen(QColor(110, 110, 110), 1));
    const QColor ink = kit::suitColour(suit);
    p.fillPath(kit::fittedText(rank, Face::SansBold, kFanRank, Qt::AlignHCenter, 0.6), ink);
    p.fillPath(kit::suitPath(suit, kFanSuit), ink);
    if (top)
        p.fillPath(kit::suitPath(suit, kFanCentre), ink);
}

void chip(QPainter& p, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(c + QPointF(1.5, 2), r, r);
    p.setBrush(QColor(190, 20, 30));
    p.drawEllipse(c, r, r);
    // White inserts round the edge.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(-r * 0.13, -r, r * 0.26, r * 0.26));
        p.restore();
    }
    p.setBrush(QColor(230, 40, 50));
    p.drawEllipse(c, r * 0.68, r * 0.68);
    p.setPen(QPen(QColor(255, 230, 150), r * 0.05, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.6, r * 0.6);
    p.fillPath(kit::fittedText(QStringLiteral("BV"), Face::SerifBold,
                               QRectF(c.x() - r * 0.4, c.y() - r * 0.22, r * 0.8, r * 0.44), Qt::AlignHCenter),
               QColor(255, 236, 170));
}

} // namespace

void drawBandLogo(QPainter& p, const QRectF& box)
{
    // A gold-rimmed plate with the game's name between two suit marks.
    QPainterPath plate;
    plate.addRoundedRect(box.adjusted(1.2, 1.2, -1.2, -1.2), box.height() / 2 - 1, box.height() / 2 - 1);
    QLinearGradient dark(box.topLeft(), box.bottomLeft());
    dark.setColorAt(0, QColor(60, 10, 14));
    dark.setColorAt(1, QColor(20, 0, 4));
    p.fillPath(plate, dark);
    p.strokePath(plate, QPen(QBrush(goldMetal(box.top(), box.bottom())), 1.4));
    const qreal mid = box.center().y();
    p.fillPath(kit::suitPath(1, QRectF(box.left() + 10, mid - 6, 12, 12)), QColor(240, 240, 240));
    p.fillPath(kit::suitPath(2, QRectF(box.right() - 22, mid - 6, 12, 12)), QColor(235, 40, 50));
    const QPainterPath name = kit::fittedText(QStringLiteral("BRISKO  VANTORO"), Face::SerifBold,
                                              QRectF(box.left() + 28, mid - 6, box.width() - 56, 12),
                                              Qt::AlignHCenter, 0.8);
    p.fillPath(name, goldMetal(mid - 6, mid + 6));
}

LogoLayout logoLayout()
{
    LogoLayout layout;
    const QString ranks[] = {"10", "J", "Q", "K", "A"};
    for (int i = 0; i < 5; ++i) {
        FanCard card;
        card.rank = ranks[i];
        card.suit = 1; // a royal flush in spades
        card.place.translate(kFanPivot.x(), kFanPivot.y());
        card.place.rotate(-30 + i * 15);
        card.place.translate(-kFanCardWidth / 2, -kFanReach);
        card.outline = card.place.map(cardOutline());
        QPainterPath ink;
        ink.addRect(kFanRank);
        ink.addRect(kFanSuit);
        if (i == 4)
            ink.addRect(kFanCentre);
        card.ink = card.place.map(ink);
        layout.fan.push_back(card);
    }
    layout.chip.addEllipse(kChipCentre, kChipRadius, kChipRadius);
    layout.ribbon = ribbonPath(kRibbon);
    return layout;
}

QImage aboutLogo(qreal ratio)
{
    QImage img = kit::canvas(kLogoWidth, kLogoHeight, QColor(255, 192, 128), ratio);
    QPainter p(&img);
    kit::prepare(p, kLogoWidth, kLogoHeight);
    QRadialGradient glow(QPointF(90, 90), 90);
    glow.setColorAt(0, QColor(255, 236, 190));
    glow.setColorAt(1, QColor(255, 192, 128));
    p.fillRect(QRect(0, 0, kLogoWidth, kLogoHeight), glow);

    // A royal flush in spades, fanned about a point below the cards.
    const LogoLayout layout = logoLayout();
    for (const FanCard& card : layout.fan) {
        p.save();
        p.setTransform(card.place, true);
        fanCard(p, card.rank, card.suit, &card == &layout.fan.back());
        p.restore();
    }
    chip(p, kChipCentre, kChipRadius);

    // A red ribbon with the words.
    const QRectF& ribbon = kRibbon;
    const QPainterPath& band = layout.ribbon;
    QLinearGradient red(ribbon.topLeft(), ribbon.bottomLeft());
    red.setColorAt(0, QColor(220, 30, 40));
    red.setColorAt(1, QColor(130, 0, 10));
    p.fillPath(band.translated(1.5, 2), QColor(0, 0, 0, 80));
    p.fillPath(band, red);
    p.strokePath(band, QPen(kit::kGold, 1.2));
    const QPainterPath words = kit::fittedText(QStringLiteral("VIDEO POKER"), Face::SerifBold,
                                               ribbon.adjusted(18, 7, -18, -7), Qt::AlignHCenter, 0.8);
    p.fillPath(words, goldMetal(ribbon.top() + 7, ribbon.bottom() - 7));
    return img;
}

QImage appIcon(int size, qreal ratio)
{
    QImage img = kit::canvas(size, size, Qt::transparent, ratio);
    QPainter p(&img);
    kit::prepare(p);
    size = img.width(); // the detail suits the pixels there are
    p.scale(size / 64.0, size / 64.0); // drawn on a 64-unit grid
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    QRadialGradient felt(QPointF(30, 26), 44);
    felt.setColorAt(0, QColor(20, 130, 36));
    felt.setColorAt(1, QColor(0, 66, 6));
    p.fillPath(tile, felt);
    p.strokePath(tile, QPen(QBrush(goldMetal(1, 63)), size >= 32 ? 2.5 : 3.5));
    const bool detailed = size >= 32;
    p.save();
    p.translate(13, 16);
    p.rotate(-14);
    miniCard(p, 25, 36, QStringLiteral("A"), 2, detailed);
    p.restore();
    p.save();
    p.translate(28, 12);
    p.rotate(10);
    miniCard(p, 25, 36, QStringLiteral("A"), 1, detailed);
    p.restore();
    return img;
}

void generateEmblems(Output& out)
{
    out.gifs(QStringLiteral("art/logo.gif"), kLogoWidth, kLogoHeight, aboutLogo);
    out.pngs(QStringLiteral("art/icon.png"), 48, 48, [](qreal ratio) { return appIcon(48, ratio); });
    for (int size : kIconSizes)
        out.pngs(QStringLiteral("art/icons/%1.png").arg(size), size, size,
                 [size](qreal ratio) { return appIcon(size, ratio); });
}
