/*
 * Helpers for the scaling tests, which compare what the table paints with what its picture files
 * hold. shownPart builds the expected image of a box from a file, grabbed turns a widget into
 * comparable RGB32 pixels, and firstDifference compares the two. writeDoubleDensityCopy copies the
 * picture folders and adds a made @2x file beside each .gif, so a test can tell which file a box
 * was painted from.
 */
#include "scale_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QWidget>

QImage shownPart(const QString& path, QSize devicePixels, const QColor& background)
{
    // Pixels as they are: Qt would give an "@2x" file a ratio of 2 of its own.
    QImage file(path);
    file.setDevicePixelRatio(1.0);
    QImage expected(devicePixels, QImage::Format_ARGB32);
    // An invalid colour leaves the pixels the file does not cover transparent before the RGB32
    // conversion.
    expected.fill(background.isValid() ? background : QColor(Qt::transparent));
    QPainter painter(&expected);
    painter.drawImage(0, 0, file);
    painter.end();
    return expected.convertToFormat(QImage::Format_RGB32);
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return {-2, -2};
    // Rows are scanned top to bottom, so the point returned is the topmost difference, and the
    // leftmost in its row.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return {x, y};
    return {-1, -1};
}

bool writeDoubleDensityCopy(const QString& dataDir, const QString& folder)
{
    const QDir from(dataDir);
    const QDir to(folder);
    for (const char* top : {"Cards", "buttons", "PayTables", "art"}) {
        QDirIterator it(from.filePath(QLatin1String(top)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = from.relativeFilePath(source);
            if (relative.contains(QLatin1Char('@')))
                continue; // the game's own denser copies: the copy has its own
            const QString target = to.filePath(relative);
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
                return false;
            // Only .gif files get a denser copy; anything else is copied as it is.
            if (!relative.endsWith(QLatin1String(".gif")))
                continue;
            QImage doubled = QImage(source).convertToFormat(QImage::Format_ARGB32);
            // Fast scaling turns each 1x pixel into a 2 x 2 block, so a 4 x 6 picture becomes 8 x
            // 12 with no blended pixels.
            doubled = doubled.scaled(doubled.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            doubled.invertPixels(QImage::InvertRgb);
            // PNG data under the .gif name: Qt reads a picture by its content.
            const QString denser = target.left(target.size() - 4) + QStringLiteral("@2x.gif");
            if (!doubled.save(denser, "PNG"))
                return false;
        }
    }
    return true;
}
