/*
 * Sets up the shared drawing helpers: a fallback font chain fixed at 100 pixels, canvases and
 * painters at any density, and fittedText. fittedText measures both the text and a capital H in
 * that same 100-pixel font, then maps the outline into its box with one transform.
 */
#include "art/paint_kit.h"

#include "images/pixel_density.h"

#include <QFontDatabase>
#include <QTransform>

#include <algorithm>

namespace kit {

QFont font(Face face)
{
    const bool serif = face == Face::Serif || face == Face::SerifBold;
    QFont f;
    f.setFamilies(serif ? QStringList{"DejaVu Serif", "Liberation Serif", "FreeSerif", "serif"}
                        : QStringList{"DejaVu Sans", "Liberation Sans", "FreeSans", "sans-serif"});
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    f.setBold(face == Face::SansBold || face == Face::SerifBold);
    // Outlines are drawn at a large size and scaled into their boxes.
    f.setPixelSize(100);
    f.setKerning(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage canvas(int width, int height, QColor fill, qreal ratio)
{
    QImage img(densitySize(width, ratio), densitySize(height, ratio), QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void prepare(QPainter& p, int width, int height)
{
    prepare(p);
    const QPaintDevice* device = p.device();
    // Each side is scaled on its own. For example, a 100 x 50 picture on a 250 x 100 canvas draws
    // with factors 2.5 and 2.
    if (device->width() != width || device->height() != height)
        p.scale(qreal(device->width()) / width, qreal(device->height()) / height);
}

QPainterPath fittedText(const QString& text, Face face, const QRectF& box, Qt::Alignment align, qreal minCondense)
{
    const QFont f = font(face);
    QPainterPath cap;
    cap.addText(0, 0, f, QStringLiteral("H"));
    // The H is drawn with its baseline at y 0, so its top is negative and negating it gives the
    // cap height.
    const qreal capHeight = -cap.boundingRect().top();
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    // Text with no ink, such as empty or blank text, gives an empty path.
    if (ink.isEmpty() || capHeight <= 0)
        return {};

    qreal scale = box.height() / capHeight;
    qreal condense = 1.0;
    // The text is condensed first; only if minCondense is still too wide does the whole scale
    // shrink. Take ink 300 at scale 0.5 (150 wide). A box 120 wide gets condense 0.8. A box 90
    // wide clamps condense to 0.75, and the scale becomes 90 / 225 = 0.4.
    if (ink.width() * scale > box.width()) {
        condense = std::max(minCondense, box.width() / (ink.width() * scale));
        if (ink.width() * scale * condense > box.width())
            scale = box.width() / (ink.width() * condense);
    }
    const qreal width = ink.width() * scale * condense;
    qreal left = box.left();
    if (align & Qt::AlignRight)
        left = box.right() - width;
    else if (align & Qt::AlignHCenter)
        left = box.center().x() - width / 2;
    // A shrunk line keeps its middle on the box's middle.
    const qreal baseline = box.center().y() + capHeight * scale / 2;

    QTransform t;
    t.translate(left, baseline);
    t.scale(scale * condense, scale);
    // Removing ink.left() first drops the left bearing, so the ink starts exactly at left.
    t.translate(-ink.left(), 0);
    return t.map(path);
}

} // namespace kit
