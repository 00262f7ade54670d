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

void outlineFill(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 0.8)
{
    p.fillPath(path, fill);
    p.strokePath(path, QPen(kInk, width));
}

// One half of a court card, drawn in a w x h box whose lower edge is the
// card's middle line.
void drawHalf(QPainter& p, qreal w, qreal h, int rank, int suit)
{
    const Robe robe = robeFor(suit);
    const qreal cx = w / 2;

    // The prop behind the figure: sword, flower or halberd.
    if (rank == 13) {
        QPainterPath blade = polygon({{w - 9, h}, {w - 11, 10}, {w - 10, 6}, {w - 9, 10}, {w - 7, h}});
        outlineFill(p, blade, QColor(200, 205, 215), 0.6);
        outlineFill(p, polygon({{w - 15, 16}, {w - 4, 16}, {w - 4, 18}, {w - 15, 18}}), kCourtGold, 0.6);
    } else if (rank == 12) {
        p.setPen(QPen(QColor(40, 120, 40), 1.4));
        p.drawLine(QPointF(w - 10, h), QPointF(w - 12, 14));
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            QPainterPath petal;
            petal.addEllipse(QPointF(w - 12 + 3 * std::cos(a), 12 + 3 * std::sin(a)), 2.4, 2.4);
            outlineFill(p, petal, kCourtRed, 0.5);
        }
        QPainterPath heartOfFlower;
        heartOfFlower.addEllipse(QPointF(w - 12, 12), 1.6, 1.6);
        p.fillPath(heartOfFlower, kCourtGold);
    } else {
        p.setPen(QPen(QColor(120, 80, 40), 1.4));
        p.drawLine(QPointF(8, h), QPointF(9, 8));
        outlineFill(p, polygon({{9, 3}, {13, 9}, {9, 12}, {5, 9}}), QColor(200, 205, 215), 0.6);
    }

    // Hair behind the head.
    if (rank == 12) {
        QPainterPath hair;
        hair.addRoundedRect(QRectF(cx - 11, 14, 22, 24), 9, 9);
        outlineFill(p, hair, QColor(230, 180, 60));
    } else if (rank == 11) {
        QPainterPath hair;
        hair.addEllipse(QRectF(cx - 9.5, 13, 19, 19));
        outlineFill(p, hair, QColor(150, 90, 40));
    }

    // Shoulders and robe down to the middle line.
    QPainterPath body;
    body.moveTo(2, h);
    body.cubicTo(2, h - 14, 6, h - 20, cx - 9, h - 22);
    body.lineTo(cx + 9, h - 22);
    body.cubicTo(w - 6, h - 20, w - 2, h - 14, w - 2, h);
    body.closeSubpath();
    outlineFill(p, body, robe.main);
    // A patterned band down the middle and a collar.
    QPainterPath band = polygon({{cx - 5, h - 21}, {cx + 5, h - 21}, {cx + 6, h}, {cx - 6, h}});
    outlineFill(p, band, robe.stripe, 0.6);
    for (qreal y = h - 17; y < h - 1; y += 5) {
        QPainterPath dot = polygon({{cx, y - 2}, {cx + 2, y}, {cx, y + 2}, {cx - 2, y}});
        p.fillPath(dot, robe.main);
    }
    // Trim along the shoulders: ermine for the king, gold for the others.
    QPainterPath trim;
    trim.moveTo(3, h - 3);
    trim.cubicTo(4, h - 13, 8, h - 17, cx - 8, h - 19);
    p.strokePath(trim, QPen(rank == 13 ? QColor(250, 250, 250) : kCourtGold, 2.2));
    trim = QPainterPath();
    trim.moveTo(w - 3, h - 3);
    trim.cubicTo(w - 4, h - 13, w - 8, h - 17, cx + 8, h - 19);
    p.strokePath(trim, QPen(rank == 13 ? QColor(250, 250, 250) : kCourtGold, 2.2));
    QPainterPath collar = polygon({{cx - 8, h - 23}, {cx + 8, h - 23}, {cx + 5, h - 18}, {cx - 5, h - 18}});
    outlineFill(p, collar, rank == 11 ? QColor(250, 250, 250) : kCourtGold, 0.6);

    // The face.
    QPainterPath face;
    face.addEllipse(QPointF(cx, 24), 7, 8.5);
    outlineFill(p, face, kSkin);
    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(cx - 7, 24);
        beard.cubicTo(cx - 7, 33, cx - 3, 37, cx, 38);
        beard.cubicTo(cx + 3, 37, cx + 7, 33, cx + 7, 24);
        beard.cubicTo(cx + 4, 29, cx - 4, 29, cx - 7, 24);
        outlineFill(p, beard, QColor(235, 235, 240), 0.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 2.7, 22.5), 0.9, 0.9);
    p.drawEllipse(QPointF(cx + 2.7, 22.5), 0.9, 0.9);
    p.setPen(QPen(QColor(170, 60, 50), 0.9));
    p.drawLine(QPointF(cx - 1.6, rank == 13 ? 27.5 : 28.5), QPointF(cx + 1.6, rank == 13 ? 27.5 : 28.5));
    p.setPen(QPen(QColor(190, 140, 110), 0.7));
    p.drawLine(QPointF(cx, 23.5), QPointF(cx - 0.8, 26));

    // Headwear.
    if (rank == 13) {
        QPainterPath crown = polygon({{cx - 8, 17}, {cx - 9, 6}, {cx - 5, 11}, {cx - 2, 4}, {cx, 10}, {cx + 2, 4},
                                      {cx + 5, 11}, {cx + 9, 6}, {cx + 8, 17}});
        outlineFill(p, crown, kCourtGold);
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtRed);
        p.drawEllipse(QPointF(cx, 14), 1.5, 1.5);
        p.setBrush(kCourtBlue);
        p.drawEllipse(QPointF(cx - 5, 14.5), 1.1, 1.1);
        p.drawEllipse(QPointF(cx + 5, 14.5), 1.1, 1.1);
    } else if (rank == 12) {
        QPainterPath tiara;
        tiara.moveTo(cx - 8, 17);
        tiara.cubicTo(cx - 8, 11, cx - 5, 9, cx - 4, 12);
        tiara.cubicTo(cx - 3, 6, cx + 3, 6, cx + 4, 12);
        tiara.cubicTo(cx + 5, 9, cx + 8, 11, cx + 8, 17);
        tiara.closeSubpath();
        outlineFill(p, tiara, kCourtGold);
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtRed);
        p.drawEllipse(QPointF(cx, 11.5), 1.4, 1.4);
    } else {
        QPainterPath cap;
        cap.moveTo(cx - 9, 18);
        cap.cubicTo(cx - 10, 9, cx + 4, 6, cx + 10, 13);
        cap.lineTo(cx + 8, 18);
        cap.closeSubpath();
        outlineFill(p, cap, robe.main == kCourtBlue ? kCourtRed : kCourtBlue);
        QPainterPath feather;
        feather.moveTo(cx + 6, 12);
        feather.cubicTo(cx + 12, 4, cx + 16, 4, cx + 18, 2);
        feather.cubicTo(cx + 15, 8, cx + 11, 11, cx + 6, 12);
        outlineFill(p, feather, QColor(250, 250, 250), 0.6);
    }

    // The suit, small, in the panel's upper left corner.
    const QPainterPath pip = kit::suitPath(suit, QRectF(2, 2, 9, 9));
    p.fillPath(pip, kit::suitColour(suit));
}

} // namespace

void drawCourtFigure(QPainter& p, const QRectF& panel, int rank, int suit)
{
    const Robe robe = robeFor(suit);
    // Frame: a pale panel inside a line in the court's colour.
    p.fillRect(panel, QColor(255, 251, 236));
    const QRectF half(panel.left(), panel.top(), panel.width(), panel.height() / 2);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(panel.center());
            p.rotate(180);
            p.translate(-panel.center());
        }
        p.setClipRect(half);
        p.translate(half.topLeft());
        drawHalf(p, half.width(), half.height(), rank, suit);
        p.restore();
    }
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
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
    for (int row = 0; row < 12; ++row)
        for (int col = -1; col < 10; ++col) {
            const qreal x = cx - 24 + col * step + (row % 2) * step / 2;
            const qreal y = h * 0.58 + row * step / 2;
            QPainterPath d = polygon({{x, y - step / 2}, {x + step / 2, y}, {x, y + step / 2}, {x - step / 2, y}});
            p.fillPath(d, (row / 1 + col) % 2 ? a : b);
        }
    p.restore();
    p.strokePath(tunic, QPen(kInk, 0.8));

    // Ruff collar: a white star of points around the neck.
    QPainterPath ruff;
    const QPointF neck(cx, h * 0.56);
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
