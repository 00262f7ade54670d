/*
 * Zooms hand-placed widgets by keeping each control's written geometry and font size as dynamic
 * properties, and deriving the shown ones from them. place() and setWrittenFont() record the
 * written values and apply the control's current scale. rescale() stores a new scale and reapplies
 * every recorded value. zoomWindow() serves windows built without these calls: on the first zoom
 * it records their current fonts, geometries and size as written, so later zooms scale from those
 * rather than from the last rounded result.
 */
#include "ui/table_scale.h"

#include <QVariant>
#include <QWidget>
#include <QLayout>
#include <algorithm>
#include <cmath>

namespace table_scale {
namespace {
constexpr const char* kWrittenGeometry = "vantoroWrittenGeometry";
constexpr const char* kWrittenFontPixels = "vantoroWrittenFontPixels";
constexpr const char* kScale = "vantoroScale";
constexpr const char* kWrittenPoints = "vantoroWrittenFontPoints";
constexpr const char* kWrittenSize = "vantoroWrittenWindowSize";

// lround rounds halves away from zero: 17 at 1.5 is 25.5, shown as 26.
int times(int value, double scale)
{
    return int(std::lround(value * scale));
}
} // namespace

// Each part is rounded alone: x 8 and width 17 at 1.5 become 12 and 26, ending at 38 where the
// written end, 25, scales to 37.5.
QRect scaled(const QRect& written, double scale)
{
    return QRect(times(written.x(), scale), times(written.y(), scale), times(written.width(), scale),
                 times(written.height(), scale));
}

QSize scaled(const QSize& written, double scale)
{
    return QSize(times(written.width(), scale), times(written.height(), scale));
}

double scaleOf(const QWidget* control)
{
    const QVariant value = control->property(kScale);
    // Any control that rescale() has not reached reads as unzoomed.
    return value.isValid() ? value.toDouble() : 1.0;
}

void place(QWidget* control, const QRect& written)
{
    // Stored before scaling, so rescale() works from this rect rather than from the rounded shown
    // geometry.
    control->setProperty(kWrittenGeometry, written);
    control->setGeometry(scaled(written, scaleOf(control)));
}

void setWrittenSize(QWidget* control, const QSize& size)
{
    const QRect old = written(control);
    // Without a written rect, the present position is taken as the written one.
    place(control, QRect(old.isValid() ? old.topLeft() : control->pos(), size));
}

QRect written(const QWidget* control)
{
    const QVariant value = control->property(kWrittenGeometry);
    return value.isValid() ? value.toRect() : QRect();
}

void setWrittenFont(QWidget* control, const QFont& font)
{
    control->setProperty(kWrittenFontPixels, font.pixelSize());
    QFont shown = font;
    shown.setPixelSize(times(font.pixelSize(), scaleOf(control)));
    control->setFont(shown);
}

void rescale(QWidget* root, double scale)
{
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        const QRect geometry = written(control);
        const QVariant pixels = control->property(kWrittenFontPixels);
        // Controls with neither recorded value stay as they are; the root always gets the scale.
        if (!geometry.isValid() && !pixels.isValid() && control != root)
            continue;
        control->setProperty(kScale, scale);
        if (geometry.isValid())
            control->setGeometry(scaled(geometry, scale));
        if (pixels.isValid()) {
            QFont font = control->font();
            font.setPixelSize(times(pixels.toInt(), scale));
            control->setFont(font);
        }
        // The painted controls draw their written look under the scale.
        control->update();
    }
}

void zoomWindow(QWidget* window, double scale)
{
    // A window never zoomed and asked for 100 % is left alone, with nothing recorded.
    if (scale == 1.0 && !window->property(kScale).isValid())
        return;
    window->setProperty(kScale, scale);
    const bool placedByHand = window->layout() == nullptr;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (control->window() != window)
            continue; // a window of its own inside this one zooms by itself
        if (control == window || control->testAttribute(Qt::WA_SetFont)) {
            QFont font = control->font();
            // Recorded only on the first zoom, keeping pixel-sized and point-sized fonts apart.
            if (!control->property(kWrittenFontPixels).isValid() && !control->property(kWrittenPoints).isValid()) {
                if (font.pixelSize() > 0)
                    control->setProperty(kWrittenFontPixels, font.pixelSize());
                else
                    control->setProperty(kWrittenPoints, font.pointSizeF());
            }
            if (const QVariant pixels = control->property(kWrittenFontPixels); pixels.isValid())
                font.setPixelSize(std::max(1, times(pixels.toInt(), scale)));
            else
                font.setPointSizeF(control->property(kWrittenPoints).toDouble() * scale);
            control->setFont(font);
        }
        // Only hand-placed children move; where the window or the parent has a layout, that layout
        // places them.
        if (control == window || !placedByHand || control->parentWidget()->layout())
            continue;
        if (!written(control).isValid())
            control->setProperty(kWrittenGeometry, control->geometry());
        control->setGeometry(scaled(written(control), scale));
    }
    if (!placedByHand)
        return;
    if (!window->property(kWrittenSize).isValid())
        window->setProperty(kWrittenSize, window->size());
    const QSize size = scaled(window->property(kWrittenSize).toSize(), scale);
    // A fixed-size window stays fixed at the new size; any other is only resized.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

} // namespace table_scale
