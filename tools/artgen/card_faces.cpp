/*
 * Draws every card picture the table uses, large and small faces plus the two backs, and writes
 * them through Output. largeFace lays the paper, then the body by kind (the jester for jokers, a
 * single large suit for aces, drawCourtFigure for 11 to 13, pips otherwise), a ribbon for wild
 * deuces, and last the corner index twice, the second copy turned about the card's centre.
 * smallFace draws a plain rank and suit, or its own joker and wild layouts. generateCards collects
 * the distinct (value, suit) pairs from the deck each game sets up and renders each in both sizes.
 */
#include "card_faces.h"

#include "court_art.h"
#include "output.h"
#include "paint_kit.h"

#include "cards/game_state.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using kit::Face;

namespace {

bool isJoker(int suit) { return suit == 14; }
// Suit 14 marks both jokers, so value 16 means a wild deuce only with suits 1 to 4.
bool isWildDeuce(int value, int suit) { return value == 16 && !isJoker(suit); }

// Aces and court cards get letters and 16 prints as 2; any other value prints as its number, so 2
// to 10 read as themselves.
QString rankText(int value)
{
    switch (value) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    case 16: return QStringLiteral("2"); // a wild deuce is still a two
    default: return QString::number(value);
    }
}

// The joker with value 15 is drawn red, the other black.
QColor jokerColour(int value) { return value == 15 ? kit::kCardRed : kit::kCardBlack; }

// A five-pointed star: ten corners 36 degrees apart from straight up, alternating between the
// outer and the inner radius.
QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Pip places for 2..10 in a unit box: x 0 left, 0.5 centre, 1 right; y 0 top,
// 1 bottom. Pips below the middle stand upside down, as on a printed deck.
std::vector<QPointF> pipLayout(int count)
{
    const qreal t = 1.0 / 3, tt = 2.0 / 3;
    switch (count) {
    case 2: return {{0.5, 0}, {0.5, 1}};
    case 3: return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5: return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case 6: return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 7: return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 8: return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}};
    case 9: return {{0, 0}, {1, 0}, {0, t}, {1, t}, {0.5, 0.5}, {0, tt}, {1, tt}, {0, 1}, {1, 1}};
    case 10:
        return {{0, 0}, {1, 0}, {0.5, 1.0 / 6}, {0, t}, {1, t}, {0, tt}, {1, tt}, {0.5, 5.0 / 6}, {0, 1}, {1, 1}};
    // Counts outside 2 to 10 have no layout, and drawPips then draws nothing.
    default: return {};
    }
}

// Draws once as placed, then again with the painter turned 180 degrees about the centre of a card
// of `size`, so a corner mark reappears upside down in the opposite corner; save and restore
// return the painter to its earlier transform.
void drawUpsideDownToo(QPainter& p, const QSizeF& size, const std::function<void()>& draw)
{
    draw();
    p.save();
    p.translate(size.width() / 2, size.height() / 2);
    p.rotate(180);
    p.translate(-size.width() / 2, -size.height() / 2);
    draw();
    p.restore();
}

void drawCardBlank(QPainter& p, const QRectF& card, QColor paper)
{
    QPainterPath outline;
    // Inset by half a pixel so the 1 px outline falls on whole pixels; a copy 0.8 px down and
    // right, filled first in translucent black, shows as a shadow along two edges.
    outline.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(outline.translated(0.8, 0.8), QColor(0, 0, 0, 90));
    p.fillPath(outline, paper);
    p.strokePath(outline, QPen(QColor(120, 120, 120), 1));
}

void drawLargeIndex(QPainter& p, int value, int suit)
{
    if (isJoker(suit)) {
        // "JOKER" spelt down the corner, a star beneath.
        const QString word = QStringLiteral("JOKER");
        // Letters 10 px apart from y 5 in 8 px boxes, so the K ends at y 53 and the star below
        // spans y 55 to 65.
        for (int i = 0; i < word.size(); ++i)
            p.fillPath(kit::fittedText(word.mid(i, 1), Face::SansBold, QRectF(3, 5 + i * 10.0, 10, 8), Qt::AlignHCenter),
                       jokerColour(value));
        p.fillPath(star(QPointF(8, 60), 5, 2.2), jokerColour(value));
        return;
    }
    const QColor colour = kit::suitColour(suit);
    p.fillPath(kit::fittedText(rankText(value), Face::SansBold, QRectF(2.5, 5, 13, 12), Qt::AlignHCenter, 0.62),
               colour);
    p.fillPath(kit::suitPath(suit, QRectF(3.5, 20, 11, 11)), colour);
}

void drawPips(QPainter& p, int count, int suit)
{
    // Pip centres span x 28 to 65 and y 24 to 112, a field centred on the 93 x 136 card at (46.5,
    // 68); a unit place (1, 0.5), for example, lands at (65, 68).
    const QRectF field(28, 24, 37, 88); // pip centres
    const QSizeF pip(17, 17);
    for (const QPointF& u : pipLayout(count)) {
        const QPointF c(field.left() + u.x() * field.width(), field.top() + u.y() * field.height());
        p.save();
        p.translate(c);
        // Only places strictly below the middle turn over, so a pip on the middle line stands
        // upright.
        if (u.y() > 0.5)
            p.rotate(180);
        p.fillPath(kit::suitPath(suit, QRectF(QPointF(-pip.width() / 2, -pip.height() / 2), pip)), kit::suitColour(suit));
        p.restore();
    }
}

void drawAce(QPainter& p, int suit)
{
    const QPointF c(46.5, 68);
    if (suit == 1) {
        // The ace of spades carries the deck's ornament.
        QPainterPath ring;
        // Two circles in one path fill as a 2.5 px ring between radii 27.5 and 30 under the path's
        // default odd-even rule, and the sixteen stars, 22.5 degrees apart at radius 28.7, sit
        // along that ring.
        ring.addEllipse(c, 30, 30);
        ring.addEllipse(c, 27.5, 27.5);
        p.fillPath(ring, QColor(200, 160, 50));
        for (int i = 0; i < 16; ++i) {
            const qreal a = i * M_PI / 8;
            p.fillPath(star(QPointF(c.x() + 28.7 * std::cos(a), c.y() + 28.7 * std::sin(a)), 2.4, 1.0),
                       QColor(150, 20, 30));
        }
        p.fillPath(kit::suitPath(1, QRectF(c.x() - 21, c.y() - 22, 42, 44)), kit::kCardBlack);
        return;
    }
    p.fillPath(kit::suitPath(suit, QRectF(c.x() - 19, c.y() - 20, 38, 40)), kit::suitColour(suit));
}

void drawWildRibbon(QPainter& p)
{
    // The band spans x 4 to 89 and y 56 to 80, centred on the card at (46.5, 68), and each end is
    // notched 6 px inward to its middle.
    const QRectF band(4, 56, 85, 24);
    QPainterPath ribbon;
    ribbon.moveTo(band.left(), band.top());
    ribbon.lineTo(band.right(), band.top());
    ribbon.lineTo(band.right() - 6, band.center().y());
    ribbon.lineTo(band.right(), band.bottom());
    ribbon.lineTo(band.left(), band.bottom());
    ribbon.lineTo(band.left() + 6, band.center().y());
    ribbon.closeSubpath();
    QLinearGradient gold(band.topLeft(), band.bottomLeft());
    gold.setColorAt(0, QColor(255, 236, 120));
    gold.setColorAt(0.5, QColor(246, 196, 30));
    gold.setColorAt(1, QColor(200, 140, 10));
    p.fillPath(ribbon.translated(1, 1.5), QColor(0, 0, 0, 90));
    p.fillPath(ribbon, gold);
    p.strokePath(ribbon, QPen(QColor(150, 20, 20), 1.2));
    const QPainterPath word = kit::fittedText(QStringLiteral("WILD"), Face::SerifBold, band.adjusted(14, 5, -14, -5),
                                              Qt::AlignHCenter);
    // The pale stroke goes under the red fill, leaving a light edge round the letters against the
    // gold.
    p.strokePath(word, QPen(QColor(255, 255, 230), 2.0));
    p.fillPath(word, QColor(190, 10, 20));
}

void drawJokerFace(QPainter& p, int value)
{
    const bool first = value == 15;
    drawJester(p, QRectF(18, 12, 58, 86), first);
    const QRectF label(18, 102, 58, 12);
    p.fillPath(kit::fittedText(QStringLiteral("JOKER"), Face::SerifBold, label, Qt::AlignHCenter), jokerColour(value));
}

} // namespace

QImage largeFace(int value, int suit, qreal ratio)
{
    QImage img = kit::canvas(kLargeCardWidth, kLargeCardHeight, kit::kFelt, ratio);
    QPainter p(&img);
    kit::prepare(p, kLargeCardWidth, kLargeCardHeight);
    const QRectF card(0, 0, kLargeCardWidth, kLargeCardHeight);
    drawCardBlank(p, card, isWildDeuce(value, suit) ? QColor(255, 252, 232) : QColor(255, 255, 253));
    // The court panel (18, 13, 57 x 110) is centred on the card like the pip field; a wild deuce,
    // value 16, gets the two pips of a natural two.
    if (isJoker(suit))
        drawJokerFace(p, value);
    else if (value == 1)
        drawAce(p, suit);
    else if (value >= 11 && value <= 13)
        drawCourtFigure(p, QRectF(18, 13, 57, 110), value, suit);
    else
        drawPips(p, value == 16 ? 2 : value, suit);
    // The ribbon comes after the pips so it lies across them, and the index comes last so nothing
    // covers it.
    if (isWildDeuce(value, suit))
        drawWildRibbon(p);
    drawUpsideDownToo(p, card.size(), [&] { drawLargeIndex(p, value, suit); });
    return img;
}

QImage smallFace(int value, int suit, qreal ratio)
{
    const bool wild = isWildDeuce(value, suit);
    // The small face has no felt margin: the canvas starts white and a 1 px grey frame is drawn on
    // its outermost pixels.
    QImage img = kit::canvas(kSmallCardWidth, kSmallCardHeight, Qt::white, ratio);
    QPainter p(&img);
    kit::prepare(p, kSmallCardWidth, kSmallCardHeight);
    if (wild)
        p.fillRect(QRectF(1, 1, kSmallCardWidth - 2, kSmallCardHeight - 2), QColor(255, 236, 140));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(QRectF(0.5, 0.5, kSmallCardWidth - 1, kSmallCardHeight - 1));

    // Jokers and wild deuces each return early with their own layout; only a natural card reaches
    // the plain rank and suit at the end.
    if (isJoker(suit)) {
        const QColor ink = jokerColour(value);
        p.fillPath(kit::fittedText(QStringLiteral("JK"), Face::SansBold, QRectF(1.5, 3, 14, 9), Qt::AlignHCenter, 0.6),
                   ink);
        p.fillPath(star(QPointF(8.5, 20.5), 7, 3), ink);
        // The first joker wears a gold centre, the second a plain one.
        p.fillPath(star(QPointF(8.5, 20.5), 3, 1.3), value == 15 ? kit::kGold : QColor(255, 255, 255));
        return img;
    }
    const QColor ink = kit::suitColour(suit);
    if (wild) {
        p.fillPath(kit::fittedText(rankText(value), Face::SansBold, QRectF(2, 2.5, 13, 9), Qt::AlignHCenter), ink);
        p.fillPath(kit::suitPath(suit, QRectF(3.5, 13, 10, 9)), ink);
        // A red strip from y 24 to 32 carries a yellow W below the rank and suit.
        p.fillRect(QRectF(1, 24, kSmallCardWidth - 2, 8), QColor(190, 10, 20));
        p.fillPath(kit::fittedText(QStringLiteral("W"), Face::SansBold, QRectF(2, 25, 13, 6), Qt::AlignHCenter),
                   QColor(255, 236, 140));
        return img;
    }
    p.fillPath(kit::fittedText(rankText(value), Face::SansBold, QRectF(1.5, 3, 14, 10), Qt::AlignHCenter, 0.6), ink);
    p.fillPath(kit::suitPath(suit, QRectF(2, 16, 13, 13)), ink);
    return img;
}

namespace {

// Fills a rounded panel with a red gradient and two crossing families of diagonal lines, all
// clipped to the panel. Each line moves as far across as the panel is high, so it slopes at 45
// degrees; d runs from -(width + height) to +(width + height) so the lines reach every corner, and
// the clip cuts away what falls outside. A step above 5 px gets a 1 px pen, a finer one 0.7 px;
// save and restore drop the clip and pen afterwards.
void latticePanel(QPainter& p, const QRectF& panel, qreal step, qreal radius)
{
    QPainterPath area;
    area.addRoundedRect(panel, radius, radius);
    p.save();
    p.setClipPath(area);
    QLinearGradient red(panel.topLeft(), panel.bottomRight());
    red.setColorAt(0, QColor(196, 22, 34));
    red.setColorAt(1, QColor(150, 10, 22));
    p.fillRect(panel, red);
    p.setPen(QPen(QColor(235, 90, 100), step > 5 ? 1.0 : 0.7));
    const qreal span = panel.width() + panel.height();
    for (qreal d = -span; d < span; d += step) {
        p.drawLine(QPointF(panel.left() + d, panel.top()), QPointF(panel.left() + d + panel.height(), panel.bottom()));
        p.drawLine(QPointF(panel.right() - d, panel.top()), QPointF(panel.right() - d - panel.height(), panel.bottom()));
    }
    p.restore();
}

} // namespace

QImage largeBack(qreal ratio)
{
    QImage img = kit::canvas(kLargeBackWidth, kLargeBackHeight, kit::kFelt, ratio);
    QPainter p(&img);
    kit::prepare(p, kLargeBackWidth, kLargeBackHeight);
    const QRectF card(0, 0, kLargeBackWidth, kLargeBackHeight);
    drawCardBlank(p, card, QColor(255, 255, 253));
    // The lattice sits 5 px in from the card edge, leaving a paper border, with a white frame 2.5
    // px inside it.
    const QRectF panel = card.adjusted(5, 5, -5, -5);
    latticePanel(p, panel, 7, 3);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);

    // The emblem: a gold ring round a white spade.
    const QPointF c = card.center();
    // An oval with half-axes 17 and 22, dark red inside and edged in gold, a lighter ring 3 px
    // within it, and a pale spade over the middle.
    QRadialGradient medal(c, 20);
    medal.setColorAt(0, QColor(170, 16, 28));
    medal.setColorAt(1, QColor(120, 6, 16));
    p.setPen(QPen(kit::kGold, 2.2));
    p.setBrush(medal);
    p.drawEllipse(c, 17, 22);
    p.setPen(QPen(QColor(255, 230, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 14, 19);
    p.fillPath(kit::suitPath(1, QRectF(c.x() - 10, c.y() - 11, 20, 22)), QColor(255, 250, 235));
    return img;
}

// The large back at a small hand's size: the same red lattice, white frame
// and gold-ringed white spade, with fewer, bolder strokes so that 17 x 33
// pixels still read as that back rather than as noise.
QImage smallBack(qreal ratio)
{
    QImage img = kit::canvas(kSmallCardWidth, kSmallCardHeight, Qt::white, ratio);
    QPainter p(&img);
    kit::prepare(p, kSmallCardWidth, kSmallCardHeight);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(QRectF(0.5, 0.5, kSmallCardWidth - 1, kSmallCardHeight - 1));
    // A 13 x 29 panel 2 px in; step 5 and corner radius 1 suit this size, where the large back
    // uses 7 and 3.
    const QRectF panel(2, 2, kSmallCardWidth - 4, kSmallCardHeight - 4);
    latticePanel(p, panel, 5, 1);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel.adjusted(1.4, 1.4, -1.4, -1.4));

    const QPointF c(kSmallCardWidth / 2.0, kSmallCardHeight / 2.0);
    QRadialGradient medal(c, 6);
    medal.setColorAt(0, QColor(170, 16, 28));
    medal.setColorAt(1, QColor(120, 6, 16));
    p.setPen(QPen(kit::kGold, 1.3));
    p.setBrush(medal);
    p.drawEllipse(c, 4.6, 6.6);
    p.fillPath(kit::suitPath(1, QRectF(c.x() - 3, c.y() - 3.4, 6, 6.8)), QColor(255, 250, 235));
    return img;
}

void generateCards(Output& out)
{
    // The names come from the deck itself as every game sets it up (natural
    // and wild deuces), so every picture the table can ask for is drawn.
    GameState state;
    // A set keeps each (value, suit) pair once however many games deal it, so each card is drawn
    // once per size.
    std::set<std::pair<int, int>> cards;
    for (const GameInfo& game : allGames()) {
        state.selectGame(game.id);
        for (int i = 0; i < kDeckSlots - 1; ++i)
            cards.emplace(state.deck[i].getValue(), state.deck[i].getSuit());
    }
    for (const auto& [value, suit] : cards) {
        cCard card;
        card.setValue(int16_t(value));
        card.setSuit(int16_t(suit));
        const QString name = QString::fromStdString(card.toString()) + QStringLiteral(".gif");
        // Each pair gives two files of the same name, one in "Cards/" and one in "Cards/small
        // cards/".
        out.gifs(QStringLiteral("Cards/") + name, kLargeCardWidth, kLargeCardHeight,
                 [&](qreal ratio) { return largeFace(value, suit, ratio); });
        out.gifs(QStringLiteral("Cards/small cards/") + name, kSmallCardWidth, kSmallCardHeight,
                 [&](qreal ratio) { return smallFace(value, suit, ratio); });
    }
    // The backs take only the ratio, so the functions themselves serve as the callbacks.
    out.gifs(QStringLiteral("Cards/card-back.gif"), kLargeBackWidth, kLargeBackHeight, largeBack);
    out.gifs(QStringLiteral("Cards/small cards/small-card-backs.gif"), kSmallCardWidth, kSmallCardHeight, smallBack);
}
