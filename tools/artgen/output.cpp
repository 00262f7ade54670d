/*
 * Writes generated pictures and texts under a root folder. It counts each file written and
 * collects one message per failure rather than stopping. gifs() and pngs() pass a member pointer
 * to eachDensity(), which draws the picture once per density, checks its size and hands it to
 * gif() or png(). Those two and text() first call prepare() to create the folder; png() and text()
 * then write through a QSaveFile, so nothing replaces the target unless every step succeeds.
 */
#include "output.h"

#include "file_mode.h"
#include "gif_writer.h"

#include "images/pixel_density.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

// An empty density list falls back to every entry of kPictureDensities; a non-empty list is used
// as given, in its own order.
Output::Output(QString root, std::vector<qreal> densities)
    : m_root(std::move(root)),
      m_densities(densities.empty() ? std::vector<qreal>(kPictureDensities.begin(), kPictureDensities.end())
                                    : std::move(densities))
{
}

void Output::eachDensity(const QString& relativePath, int width, int height, const Drawing& draw,
                         void (Output::*write)(const QString&, const QImage&))
{
    for (qreal ratio : m_densities) {
        // densityPath() derives this ratio's file name from the 1x path, and the expected size
        // comes from densitySize() of the 1x width and height, so a drawing of any other size is
        // reported and not written.
        const QString path = QString::fromStdString(densityPath(relativePath.toStdString(), ratio));
        const QImage image = draw(ratio);
        const QSize want(densitySize(width, ratio), densitySize(height, ratio));
        if (image.size() != want)
            m_errors << QStringLiteral("%1: drawn %2 x %3, not %4 x %5")
                            .arg(path)
                            .arg(image.width())
                            .arg(image.height())
                            .arg(want.width())
                            .arg(want.height());
        else
            (this->*write)(path, image);
    }
}

void Output::gifs(const QString& relativePath, int width, int height, const Drawing& draw)
{
    eachDensity(relativePath, width, height, draw, &Output::gif);
}

void Output::pngs(const QString& relativePath, int width, int height, const Drawing& draw)
{
    eachDensity(relativePath, width, height, draw, &Output::png);
}

QString Output::prepare(const QString& relativePath)
{
    const QString path = QDir(m_root).filePath(relativePath);
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists; the empty return tells the writers the
    // failure is already recorded.
    if (!QDir().mkpath(folder)) {
        m_errors << QStringLiteral("%1: cannot create the folder").arg(folder);
        return {};
    }
    return path;
}

void Output::gif(const QString& relativePath, const QImage& image)
{
    const QString path = prepare(relativePath);
    if (path.isEmpty())
        return;
    const QString problem = writeGif(image, path);
    if (problem.isEmpty())
        ++m_written;
    else
        m_errors << problem;
}

void Output::png(const QString& relativePath, const QImage& image)
{
    const QString path = prepare(relativePath);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // The chain stops at the first failing step; without commit() the QSaveFile discards what it
    // wrote, so an existing file stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(kGeneratedFileMode) && image.save(&file, "PNG") &&
        file.commit())
        ++m_written;
    else
        m_errors << QStringLiteral("%1: cannot write the PNG picture").arg(path);
}

void Output::text(const QString& relativePath, const QByteArray& content)
{
    const QString path = prepare(relativePath);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // A short write counts as a failure: the byte count returned must equal content.size().
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(kGeneratedFileMode) &&
        file.write(content) == content.size() && file.commit())
        ++m_written;
    else
        m_errors << QStringLiteral("%1: cannot write").arg(path);
}
