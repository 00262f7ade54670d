#pragma once
#include <QFont>
#include <QSize>
#include <QString>

// The fonts the game draws with. The layout was drawn for classic Windows
// fonts at 96 dpi; these stand-ins ship with Debian (the project's font
// packages, see packaging/font-packages.txt) and are sized in pixels, so a
// text looks the same at any logical DPI of the screen.
namespace table_fonts {
inline const QString kSans = QStringLiteral("Liberation Sans");          // for "MS Sans Serif"
inline const QString kSerif = QStringLiteral("Liberation Serif");        // for "MS Serif"
inline const QString kNarrow = QStringLiteral("Liberation Sans Narrow"); // captions and the sound list
inline const QString kMono = QStringLiteral("DejaVu Sans Mono");         // for "Terminal"

// A size in points as pixels on the 96-dpi screen the layout was drawn for,
// rounded the way that platform rounds it (8 pt -> 11 px).
int pixelsForPoints(int points);

// The family at a written point size, as a pixel-sized font.
QFont font(const QString& family, int points, bool bold = false, bool underline = false);

// The largest pixel size, from the font's own down to smallestPixels, at which
// text fits width (its advance) and height (its line); smallestPixels when
// none does.
QFont fitted(QFont font, const QString& text, QSize box, int smallestPixels);

// Called before the application object exists: style metrics (frame widths,
// arrow sizes) as at 96 dpi, whatever the screen's logical DPI.
void prepareApplication();
// Called once the application object exists: the default font of every
// window and dialog, the 8-point interface font.
void applyApplicationFont();
} // namespace table_fonts
