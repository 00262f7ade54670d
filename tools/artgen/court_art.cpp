/*
 * Draws the picture panel of the jacks, queens and kings and the jester on the jokers, in flat
 * vector shapes with a dark outline. drawCourtFigure fills the panel, then draws the same half
 * figure twice with drawHalf, once upright and once turned 180 degrees about the panel centre,
 * each clipped to its side of a slanted middle line, and finishes with the dividing line and
 * frames. drawHalf paints back to front inside its own w x h box, taking its colours from robeFor
 * by suit; drawJester builds its figure the same way in the area it is given.
 */
#include "court_art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kSkin(248, 214, 176);
const QColor kInk(30, 24, 20);
const QColor kCourtRed(200, 24, 36);
const QColor kCourtBlue(32, 64, 160);
const QColor kCourtGold(240, 190, 40);

// A court figure's two robe colours: main for the robe body and the marks on its front panel,
// stripe for that panel and the sleeve.
struct Robe {
    QColor main;
    QColor stripe;
};

// Each suit dresses its court in its own colours, so that the twelve picture
// cards differ at a glance even beyond their corners.
Robe robeFor(int suit)
{
    switch (suit) {
    case 1: return {kCourtBlue, kCourtGold};
    case 2: return {kCourtRed, kCourtBlue};
    case 3: return {kCourtRed, kCourtGold};
    default: return {QColor(40, 40, 70), kCourtRed};
    }
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Fills, then strokes in the dark ink, so the outline lies on top of the fill.
void outlineFill(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 0.8)
{
    p.fillPath(path, fill);
    p.strokePath(path, QPen(kInk, width));
}

// Small gold flecks over a robe's cloth, clipped to it: brocade.
void brocade(QPainter& p, const QPainterPath& cloth, QColor fleck)
{
    p.save();
    // IntersectClip keeps any clip already set, so under drawCourtFigure the flecks stay both
    // inside the cloth and on their own side of the middle line.
    p.setClipPath(cloth, Qt::IntersectClip);
    const QRectF r = cloth.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(fleck);
    int row = 0;
    // Dots every 4 px, with odd rows shifted 2 px, fill the cloth's bounding box in a staggered
    // grid; the clip removes those outside the cloth.
    for (qreal y = r.top() + 2; y < r.bottom(); y += 4, ++row)
        for (qreal x = r.left() + (row % 2 ? 2 : 0); x < r.right(); x += 4)
            p.drawEllipse(QPointF(x, y), 0.6, 0.6);
    p.restore();
}

// One half of a court card, drawn in a w x h box; the caller clips it along
// the card's diagonal middle line.
void drawHalf(QPainter& p, qreal w, qreal h, int rank, int suit)
{
    const Robe robe = robeFor(suit);
    // In the 57 x 65 box that drawCourtFigure gives for its 57 x 110 panel, cx is 26.5 and the
    // hand holding the prop is at x 44.
    const qreal cx = w / 2 - 2; // the figure stands a little left; its prop is on the right
    const QColor trimColour = rank == 13 ? QColor(250, 250, 250) : kCourtGold;

    // Hair behind the head.
    if (rank == 12) {
        QPainterPath hair;
        hair.addRoundedRect(QRectF(cx - 11.5, 11, 23, 27), 10, 10);
        outlineFill(p, hair, QColor(236, 184, 60));
    } else if (rank == 11) {
        QPainterPath hair;
        hair.addEllipse(QRectF(cx - 10, 10, 20, 21));
        outlineFill(p, hair, QColor(150, 90, 40));
    } else {
        QPainterPath hair;
        hair.addEllipse(QRectF(cx - 10, 11, 20, 20));
        outlineFill(p, hair, QColor(225, 225, 232));
    }

    // Body: shoulders, then straight down past the middle line.
    QPainterPath body;
    // Running the robe to the box's bottom edge h leaves no gap where the caller's slanted clip
    // cuts it.
    body.moveTo(4, h);
    body.lineTo(4, 45);
    body.cubicTo(4, 37, 11, 33, cx - 7, 32);
    body.lineTo(cx + 7, 32);
    body.cubicTo(w - 13, 33, w - 6, 37, w - 6, 45);
    body.lineTo(w - 6, h);
    body.closeSubpath();
    outlineFill(p, body, robe.main);
    brocade(p, body, QColor(255, 220, 120, 150));

    // The front panel of the robe in the second colour, with suit marks.
    QPainterPath front = polygon({{cx - 6, 33}, {cx + 6, 33}, {cx + 8, h}, {cx - 8, h}});
    outlineFill(p, front, robe.stripe, 0.7);
    // Suit marks every 7 px from y 38 while they start above h; with h at 65 they sit at 38, 45,
    // 52 and 59.
    for (qreal y = 38; y < h; y += 7) {
        const QPainterPath mark = kit::suitPath(suit, QRectF(cx - 2.5, y - 2.5, 5, 5));
        p.fillPath(mark, robe.main);
    }
    // Trim down the edges of the front panel and along the shoulders.
    p.setPen(QPen(trimColour, 1.6));
    p.drawLine(QPointF(cx - 6.5, 34), QPointF(cx - 8.5, h));
    p.drawLine(QPointF(cx + 6.5, 34), QPointF(cx + 8.5, h));
    QPainterPath shoulders;
    shoulders.moveTo(5, 46);
    shoulders.cubicTo(5, 38, 11, 34.5, cx - 6, 33.5);
    shoulders.moveTo(w - 7, 46);
    shoulders.cubicTo(w - 7, 38, w - 13, 34.5, cx + 6, 33.5);
    p.strokePath(shoulders, QPen(trimColour, 2.4, Qt::SolidLine, Qt::RoundCap));
    if (rank == 13) { // ermine spots
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const QPointF& pt : {QPointF(7, 41), QPointF(11, 36.5), QPointF(w - 9, 41), QPointF(w - 13, 36.5)})
            p.drawEllipse(pt, 0.7, 0.7);
    }

    // The arm and hand holding the prop, on the right.
    QPainterPath sleeve;
    sleeve.moveTo(w - 8, 40);
    sleeve.cubicTo(w - 4, 46, w - 6, 52, w - 12, 54);
    sleeve.lineTo(w - 17, 50);
    sleeve.cubicTo(w - 13, 48, w - 13, 45, w - 14, 41);
    sleeve.closeSubpath();
    outlineFill(p, sleeve, robe.stripe, 0.7);
    const QPointF hand(w - 13, 51);
    if (rank == 13) { // a sceptre
        // A 2.6 px dark line under a 1.6 px gold one leaves a gold shaft with 0.5 px dark edges,
        // running from the box bottom up into the orb centred at y 11.
        p.setPen(QPen(kInk, 2.6));
        p.drawLine(QPointF(hand.x(), h), QPointF(hand.x(), 13));
        p.setPen(QPen(kCourtGold, 1.6));
        p.drawLine(QPointF(hand.x(), h), QPointF(hand.x(), 13));
        QPainterPath orb;
        orb.addEllipse(QPointF(hand.x(), 11), 3, 3);
        outlineFill(p, orb, kCourtGold, 0.7);
        p.setPen(QPen(kCourtRed, 1));
        p.drawLine(QPointF(hand.x(), 5), QPointF(hand.x(), 9));
        p.drawLine(QPointF(hand.x() - 2, 6.5), QPointF(hand.x() + 2, 6.5));
    } else if (rank == 12) { // a flower
        // The stem rises from the hand to y 17, under five petals 72 degrees apart on a 3.2 px
        // circle round (hand.x + 1, 14) and a gold centre.
        p.setPen(QPen(QColor(40, 120, 40), 1.3));
        p.drawLine(hand, QPointF(hand.x() + 1, 17));
        outlineFill(p, polygon({{hand.x() + 1, 28}, {hand.x() + 6, 24}, {hand.x() + 1.5, 26}}), QColor(60, 150, 60),
                    0.4);
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            QPainterPath petal;
            petal.addEllipse(QPointF(hand.x() + 1 + 3.2 * std::cos(a), 14 + 3.2 * std::sin(a)), 2.5, 2.5);
            outlineFill(p, petal, kCourtRed, 0.5);
        }
        QPainterPath centre;
        centre.addEllipse(QPointF(hand.x() + 1, 14), 1.7, 1.7);
        p.fillPath(centre, kCourtGold);
    } else { // a halberd
        // The same shaft build as the sceptre in brown, topped by a steel point from y 2 to 8 and
        // a curved blade on the right from y 9 to about 16.
        p.setPen(QPen(kInk, 2.4));
        p.drawLine(QPointF(hand.x(), h), QPointF(hand.x(), 8));
        p.setPen(QPen(QColor(160, 110, 50), 1.4));
        p.drawLine(QPointF(hand.x(), h), QPointF(hand.x(), 8));
        outlineFill(p, polygon({{hand.x(), 2}, {hand.x() + 2, 8}, {hand.x() - 2, 8}}), QColor(205, 210, 220), 0.5);
        QPainterPath axe;
        axe.moveTo(hand.x() + 1, 9);
        axe.cubicTo(hand.x() + 8, 8, hand.x() + 8, 18, hand.x() + 1, 16);
        axe.closeSubpath();
        outlineFill(p, axe, QColor(205, 210, 220), 0.6);
    }
    // The fist is drawn after every prop so it covers the shaft or stem where the hand grips it.
    QPainterPath fist;
    fist.addEllipse(hand, 2.8, 2.6);
    outlineFill(p, fist, kSkin, 0.6);

    // Collar.
    QPainterPath collar = polygon({{cx - 8, 30}, {cx + 8, 30}, {cx + 5, 35}, {cx - 5, 35}});
    outlineFill(p, collar, rank == 11 ? QColor(250, 250, 250) : kCourtGold, 0.6);

    // The face.
    QPainterPath face;
    // The face oval, 15 x 18 px round (cx, 20.5), goes over the hair, collar and body drawn before
    // it.
    face.addEllipse(QPointF(cx, 20.5), 7.5, 9);
    outlineFill(p, face, kSkin);
    if (rank == 13) {
        QPainterPath beard;
        // The outline runs from one cheek at y 20 down to the chin at y 35 and up the other side,
        // then back along a shallower curve that dips to y 24.5 under the nose, so the skin above
        // that curve stays clear.
        beard.moveTo(cx - 7.5, 20);
        beard.cubicTo(cx - 7.5, 30, cx - 3, 34, cx, 35);
        beard.cubicTo(cx + 3, 34, cx + 7.5, 30, cx + 7.5, 20);
        beard.cubicTo(cx + 4, 26, cx - 4, 26, cx - 7.5, 20);
        outlineFill(p, beard, QColor(236, 236, 242), 0.6);
        QPainterPath moustache;
        moustache.moveTo(cx - 4, 25.5);
        moustache.cubicTo(cx - 2, 23.5, cx + 2, 23.5, cx + 4, 25.5);
        p.strokePath(moustache, QPen(QColor(170, 170, 180), 1.1, Qt::SolidLine, Qt::RoundCap));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 2.9, 19), 0.95, 1.05);
    p.drawEllipse(QPointF(cx + 2.9, 19), 0.95, 1.05);
    p.setPen(QPen(QColor(120, 80, 60), 0.6));
    p.drawLine(QPointF(cx - 4.3, 17), QPointF(cx - 1.8, 16.8));
    p.drawLine(QPointF(cx + 1.8, 16.8), QPointF(cx + 4.3, 17));
    p.setPen(QPen(QColor(190, 140, 110), 0.7));
    p.drawLine(QPointF(cx, 20), QPointF(cx - 0.9, 22.8));
    // The mouth line at y 25.3 would fall inside a king's beard, so only jacks and queens get a
    // mouth and pink cheeks.
    if (rank != 13) {
        p.setPen(QPen(QColor(190, 50, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 1.8, 25.3), QPointF(cx + 1.8, 25.3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 150, 140, 150));
        p.drawEllipse(QPointF(cx - 4.5, 22.5), 1.6, 1.1);
        p.drawEllipse(QPointF(cx + 4.5, 22.5), 1.6, 1.1);
    }

    // Headwear.
    if (rank == 13) {
        // Headwear comes last so it overlaps the hair and forehead; the crown's outline rises to
        // four points, the outer pair at y 2.5 and the inner pair at y 0.8.
        QPainterPath crown = polygon({{cx - 8.5, 13.5}, {cx - 9.5, 2.5}, {cx - 5, 7.5}, {cx - 2.2, 0.8}, {cx, 6.5},
                                      {cx + 2.2, 0.8}, {cx + 5, 7.5}, {cx + 9.5, 2.5}, {cx + 8.5, 13.5}});
        outlineFill(p, crown, kCourtGold);
        p.fillRect(QRectF(cx - 8.5, 11, 17, 2.5), QColor(200, 150, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtRed);
        p.drawEllipse(QPointF(cx, 10), 1.5, 1.5);
        p.setBrush(kCourtBlue);
        p.drawEllipse(QPointF(cx - 5, 10.5), 1.1, 1.1);
        p.drawEllipse(QPointF(cx + 5, 10.5), 1.1, 1.1);
    } else if (rank == 12) {
        // The tiara rises from the temples to a central arch peaking near y 4.1, with a lower lobe
        // on each side.
        QPainterPath tiara;
        tiara.moveTo(cx - 8, 14);
        tiara.cubicTo(cx - 8, 8, cx - 5, 6, cx - 4, 9);
        tiara.cubicTo(cx - 3, 2.5, cx + 3, 2.5, cx + 4, 9);
        tiara.cubicTo(cx + 5, 6, cx + 8, 8, cx + 8, 14);
        tiara.closeSubpath();
        outlineFill(p, tiara, kCourtGold);
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtRed);
        p.drawEllipse(QPointF(cx, 8), 1.4, 1.4);
        p.setBrush(QColor(250, 250, 250));
        for (qreal x : {cx - 5.5, cx + 5.5})
            p.drawEllipse(QPointF(x, 11.5), 0.9, 0.9);
    } else {
        QPainterPath cap;
        cap.moveTo(cx - 9.5, 14.5);
        cap.cubicTo(cx - 11, 5, cx + 5, 2, cx + 11, 10);
        cap.lineTo(cx + 8.5, 14.5);
        cap.closeSubpath();
        // The jack's cap is red on a blue robe and blue otherwise, so it stands apart from the
        // robe.
        outlineFill(p, cap, robe.main == kCourtBlue ? kCourtRed : kCourtBlue);
        p.fillRect(QRectF(cx - 9.5, 12.5, 18, 2.2), kCourtGold);
        QPainterPath feather;
        feather.moveTo(cx + 5, 9);
        feather.cubicTo(cx + 10, 0, cx + 14, 0.5, cx + 17, -0.5);
        feather.cubicTo(cx + 14, 5, cx + 10, 8, cx + 5, 9);
        outlineFill(p, feather, QColor(250, 250, 250), 0.6);
    }

    // The suit, small, in the panel's upper left corner.
    p.fillPath(kit::suitPath(suit, QRectF(2, 2, 9, 9)), kit::suitColour(suit));
}

} // namespace

void drawCourtFigure(QPainter& p, const QRectF& panel, int rank, int suit)
{
    const Robe robe = robeFor(suit);
    p.fillRect(panel, QColor(255, 251, 236));
    // The two figures meet on a slanted line through the middle, as on a
    // printed deck; each is drawn a little past it and clipped.
    const qreal slant = 9;
    const QPointF c = panel.center();
    // The dividing line runs from (left, centre y - 9) to (right, centre y + 9); `upper` is
    // everything above it.
    QPainterPath upper = polygon({panel.topLeft(), panel.topRight(), {panel.right(), c.y() + slant},
                                  {panel.left(), c.y() - slant}});
    // Each half gets a box as wide as the panel and half its height plus the slant plus 1 px,
    // reaching below the line's lowest end; for the 110 px panel that is 65 px.
    const QRectF box(panel.left(), panel.top(), panel.width(), panel.height() / 2 + slant + 1);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        // On the second turn the rotation is set before the clip, so the same `upper` polygon is
        // taken in turned coordinates and covers the lower part of the panel; the slanted line
        // passes through the centre and maps onto itself, so the two clips meet exactly.
        if (turn == 1) {
            p.translate(c);
            p.rotate(180);
            p.translate(-c);
        }
        p.setClipPath(upper);
        p.translate(box.topLeft());
        drawHalf(p, box.width(), box.height(), rank, suit);
        p.restore();
    }
    // The seam line and both frames go on after the two halves so they cover the clipped edges.
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(panel.left(), c.y() - slant), QPointF(panel.right(), c.y() + slant));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(robe.main, 1.2));
    p.drawRect(panel);
    p.setPen(QPen(kCourtGold, 0.8));
    p.drawRect(panel.adjusted(1.6, 1.6, -1.6, -1.6));
}

void drawJester(QPainter& p, const QRectF& area, bool firstJoker)
{
    const QColor a = firstJoker ? kCourtRed : QColor(28, 28, 32);
    const QColor b = firstJoker ? kCourtGold : QColor(120, 60, 170);
    const QColor c = firstJoker ? QColor(30, 140, 60) : QColor(180, 185, 195);
    p.save();
    // From here coordinates are relative to the area's top left; the outer save and restore undo
    // this at the end.
    p.translate(area.topLeft());
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal cx = w / 2;

    // Harlequin tunic: a diamond check between the collar and the bottom.
    QPainterPath tunic;
    tunic.moveTo(cx - 22, h);
    tunic.cubicTo(cx - 24, h * 0.72, cx - 16, h * 0.62, cx, h * 0.6);
    tunic.cubicTo(cx + 16, h * 0.62, cx + 24, h * 0.72, cx + 22, h);
    tunic.closeSubpath();
    p.save();
    p.setClipPath(tunic);
    const qreal step = 8;
    // Diamonds 8 px wide and tall on rows 4 px apart from 0.58 of the height, odd rows shifted
    // half a diamond so they interlock; in an 86 px area the twelve rows run from about y 49.9
    // past the bottom, and eleven columns from cx - 32 cover the tunic's width, with the clip
    // trimming the rest.
    for (int row = 0; row < 12; ++row)
        for (int col = -1; col < 10; ++col) {
            const qreal x = cx - 24 + col * step + (row % 2) * step / 2;
            const qreal y = h * 0.58 + row * step / 2;
            QPainterPath d = polygon({{x, y - step / 2}, {x + step / 2, y}, {x, y + step / 2}, {x - step / 2, y}});
            p.fillPath(d, (row / 1 + col) % 2 ? a : b);
        }
    p.restore();
    // The outline is stroked after the clip is lifted so its full width shows along the tunic's
    // edge.
    p.strokePath(tunic, QPen(kInk, 0.8));

    // Ruff collar: a white star of points around the neck.
    QPainterPath ruff;
    const QPointF neck(cx, h * 0.56);
    // Fifteen corners over half a turn alternate between 15 and 8 px from the neck, with their
    // heights squashed to 0.45, giving a flat zigzag collar below the neck; closing the path joins
    // the two 15 px ends straight across the neck line.
    for (int i = 0; i <= 14; ++i) {
        const qreal ang = M_PI * i / 14;
        const qreal r = i % 2 ? 8 : 15;
        const QPointF pt(neck.x() - r * std::cos(ang), neck.y() + r * std::sin(ang) * 0.45);
        i == 0 ? ruff.moveTo(pt) : ruff.lineTo(pt);
    }
    ruff.closeSubpath();
    outlineFill(p, ruff, QColor(252, 252, 252));

    // Face.
    QPainterPath face;
    // In an 86 px area the face's bottom is at about y 49.5, just past the neck line at about
    // 48.2, so it overlaps the ruff's top edge.
    face.addEllipse(QPointF(cx, h * 0.43), 11, 12.5);
    outlineFill(p, face, kSkin);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 4, h * 0.41), 1.3, 1.6);
    p.drawEllipse(QPointF(cx + 4, h * 0.41), 1.3, 1.6);
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(cx, h * 0.45), 2.0, 2.0);
    p.setBrush(QColor(240, 150, 150));
    p.drawEllipse(QPointF(cx - 7, h * 0.46), 2.2, 1.5);
    p.drawEllipse(QPointF(cx + 7, h * 0.46), 2.2, 1.5);
    QPainterPath smile;
    smile.moveTo(cx - 5.5, h * 0.475);
    smile.cubicTo(cx - 3, h * 0.52, cx + 3, h * 0.52, cx + 5.5, h * 0.475);
    p.strokePath(smile, QPen(QColor(150, 30, 30), 1.1, Qt::SolidLine, Qt::RoundCap));

    // Three-pronged hat with bells.
    const qreal band = h * 0.33;
    struct Prong {
        QPointF tip;
        QColor colour;
    };
    // The prongs rise from the band at 0.33 of the height to tips 24 px left, straight up at 0.02
    // of the height, and 24 px right; the middle one takes the second colour, the outer ones the
    // first.
    const Prong prongs[3] = {{{cx - 24, h * 0.17}, a}, {{cx, h * 0.02}, b}, {{cx + 24, h * 0.17}, a}};
    const qreal baseLeft[3] = {cx - 12, cx - 6, cx + 2};
    for (int i = 0; i < 3; ++i) {
        QPainterPath prong;
        const qreal l = baseLeft[i];
        prong.moveTo(l, band);
        prong.cubicTo(l, band - 10, prongs[i].tip.x() + (i == 1 ? -3 : 4), prongs[i].tip.y() + 10,
                      prongs[i].tip.x(), prongs[i].tip.y());
        prong.cubicTo(prongs[i].tip.x() + (i == 1 ? 6 : -2), prongs[i].tip.y() + 12, l + 10, band - 8, l + 10,
                      band);
        prong.closeSubpath();
        outlineFill(p, prong, prongs[i].colour);
    }
    // The band in the third colour covers the prongs' bases, and the bells go last so each tip
    // ends in a gold ball of radius 3.
    QPainterPath hatBand;
    hatBand.addRoundedRect(QRectF(cx - 13, band - 2, 26, 5), 2, 2);
    outlineFill(p, hatBand, c);
    for (const Prong& pr : prongs) {
        QPainterPath bell;
        bell.addEllipse(pr.tip, 3, 3);
        outlineFill(p, bell, kCourtGold, 0.7);
    }
    p.restore();
}
