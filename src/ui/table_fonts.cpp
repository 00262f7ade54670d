/*
 * Makes pixel-sized fonts from point sizes at a fixed 96 dpi, shrinks a font until a text fits,
 * and sets the application's DPI attribute and default font.
 */
#include "ui/table_fonts.h"

#include <QApplication>
#include <QFontMetrics>

namespace table_fonts {

int pixelsForPoints(int points)
{
    // Adding 36, half of 72, rounds to the nearest pixel: 10 pt gives 996 / 72 = 13 px.
    return (points * 96 + 36) / 72;
}

QFont font(const QString& family, int points, bool bold, bool underline)
{
    QFont f(family);
    f.setPixelSize(pixelsForPoints(points));
    f.setBold(bold);
    f.setUnderline(underline);
    // Never a faux-bold or another family's glyphs behind the player's back.
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

QFont fitted(QFont font, const QString& text, QSize box, int smallestPixels)
{
    // Steps down one pixel at a time. A point-sized font reports pixelSize() -1, so it skips the
    // loop and comes back unchanged.
    while (font.pixelSize() > smallestPixels) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

void applyApplicationFont()
{
    QApplication::setFont(font(kSans, 8));
}

} // namespace table_fonts
