/*
 * Paints the table's bevelled grey buttons, raised and pressed, and writes them out through
 * Output. gameButton and holdButton both call key with their own size and capital height; key
 * draws the dark rim, the gradient face, the highlight of a raised key, and then centres the lines
 * of lettering on the face as one block. generateButtons writes each of the eight game captions
 * and the HOLD key in both states, giving Output a callback per file that redraws at the ratio it
 * is given.
 */
#include "buttons.h"

#include "output.h"
#include "paint_kit.h"

#include <QLinearGradient>

namespace {

// Both kinds of button: a bevelled grey key on the felt. Pressed, the key
// sinks, darkens and its lettering lights up.
QImage key(int width, int height, const QStringList& lines, bool pressed, qreal capHeight, qreal ratio)
{
    QImage img = kit::canvas(width, height, kit::kFelt, ratio);
    QPainter p(&img);
    kit::prepare(p, width, height);
    const QRectF all(0, 0, width, height);
    const qreal radius = 7;

    QPainterPath rim;
    rim.addRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(rim, QColor(24, 24, 24));
    // The face leaves a wider strip of rim on the right and bottom when raised and on the top and
    // left when pressed, so pressing moves it 1 px right and 1.5 px down.
    const QRectF face = pressed ? all.adjusted(2.5, 3, -1.5, -1) : all.adjusted(1.5, 1.5, -2.5, -3);
    QPainterPath body;
    body.addRoundedRect(face, radius - 1.5, radius - 1.5);
    QLinearGradient grey(face.topLeft(), face.bottomLeft());
    if (pressed) {
        grey.setColorAt(0, QColor(70, 70, 74));
        grey.setColorAt(0.5, QColor(104, 104, 110));
        grey.setColorAt(1, QColor(132, 132, 138));
    } else {
        grey.setColorAt(0, QColor(246, 246, 248));
        grey.setColorAt(0.45, QColor(200, 200, 206));
        grey.setColorAt(1, QColor(140, 140, 148));
    }
    p.fillPath(body, grey);
    // A highlight along the upper edge of a raised key.
    if (!pressed) {
        QPainterPath shine;
        shine.addRoundedRect(face.adjusted(2, 1.5, -2, -face.height() * 0.55), radius - 3, radius - 3);
        p.fillPath(shine, QColor(255, 255, 255, 90));
    }
    p.strokePath(body, QPen(pressed ? QColor(40, 40, 44) : QColor(90, 90, 96), 1));

    // Lines are cap-high boxes with 0.55 of a cap between them, centred as one block on the face:
    // two 8 px lines make 8 + 4.4 + 8 = 20.4 px, so on a raised 65 x 48 game button, whose face
    // centre is at y 23.25, the first box starts at y 13.05.
    const qreal gap = capHeight * 0.55;
    const qreal block = lines.size() * capHeight + (lines.size() - 1) * gap;
    qreal top = face.center().y() - block / 2;
    const QColor ink = pressed ? QColor(255, 222, 60) : QColor(20, 28, 90);
    for (const QString& line : lines) {
        const QRectF box(face.left() + 3, top, face.width() - 6, capHeight);
        const QPainterPath text = kit::fittedText(line, kit::Face::SansBold, box, Qt::AlignHCenter, 0.62);
        // A copy 0.7 px down and right under the ink: white on a raised key, dark on a pressed
        // one.
        p.fillPath(text.translated(0.7, 0.7), pressed ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 170));
        p.fillPath(text, ink);
        top += capHeight + gap;
    }
    return img;
}

// One game button: the base of its file name and the caption lines passed to gameButton.
struct GameButton {
    const char* file;
    QStringList lines;
};

} // namespace

QImage gameButton(const QStringList& lines, bool pressed, qreal ratio)
{
    return key(kGameButtonWidth, kGameButtonHeight, lines, pressed, 8, ratio);
}

QImage holdButton(bool pressed, qreal ratio)
{
    return key(kHoldButtonWidth, kHoldButtonHeight, {QStringLiteral("HOLD")}, pressed, 11, ratio);
}

void generateButtons(Output& out)
{
    const GameButton buttons[] = {
        {"JacksOrBetter", {"JACKS OR", "BETTER"}}, {"TensOrBetter", {"TENS OR", "BETTER"}},
        {"BonusPoker", {"BONUS", "POKER"}},        {"2xBonusPoker", {"2x BONUS", "POKER"}},
        {"JokerPoker", {"JOKER", "POKER"}},        {"2xJokerPoker", {"2x JOKER", "POKER"}},
        {"DeucesWild", {"DEUCES", "WILD"}},        {"2sAndJokers", {"2s AND", "JOKER"}},
    };
    for (const GameButton& b : buttons) {
        const QString base = QStringLiteral("buttons/") + QLatin1String(b.file);
        for (const bool pressed : {false, true})
            out.gifs(base + (pressed ? QStringLiteral("-down.gif") : QStringLiteral(".gif")), kGameButtonWidth,
                     kGameButtonHeight, [&](qreal ratio) { return gameButton(b.lines, pressed, ratio); });
    }
    for (const bool pressed : {false, true})
        out.gifs(pressed ? QStringLiteral("buttons/holdbutton-down.gif") : QStringLiteral("buttons/holdbutton-up.gif"),
                 kHoldButtonWidth, kHoldButtonHeight, [&](qreal ratio) { return holdButton(pressed, ratio); });
}
