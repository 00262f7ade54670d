#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

// What a picture box shows of a picture file: the file's top-left pixels, as
// many as the box has device pixels, over the box's background colour.
QImage shownPart(const QString& path, QSize devicePixels, const QColor& background);
// The widget as the screen has it, in device pixels.
QImage grabbed(QWidget* widget);
// The first pixel where two pictures differ, or (-1, -1); a size mismatch is
// (-2, -2).
QPoint firstDifference(const QImage& a, const QImage& b);

// A copy of the game's picture folders in folder, with an @2x file beside
// every picture the table shows: the 1x picture doubled and its colours
// inverted, so a test can tell which file a box was painted from before the
// game's own density files exist. False when a file could not be written.
bool writeDoubleDensityCopy(const QString& dataDir, const QString& folder);
