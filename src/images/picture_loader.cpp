#include "images/picture_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

MissingPicture::MissingPicture(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path),
      m_reason(reason)
{
}

namespace {
// Ratios closer than this are one ratio (a screen's 1.25 may arrive as 1.2500001).
constexpr double kSameRatio = 1e-3;

QImage decode(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw MissingPicture(QDir::toNativeSeparators(path), reader.errorString());
    return image;
}
} // namespace

QString PictureLoader::densityPath(const QString& relativePath, double density)
{
    if (std::abs(density - 1.0) < kSameRatio)
        return relativePath;
    const int dot = relativePath.lastIndexOf(QLatin1Char('.'));
    const int slash = relativePath.lastIndexOf(QLatin1Char('/'));
    const QString suffix = QLatin1Char('@') + QString::number(density) + QLatin1Char('x');
    if (dot <= slash)
        return relativePath + suffix;
    return relativePath.left(dot) + suffix + relativePath.mid(dot);
}

std::vector<double> PictureLoader::densitiesFor(double ratio)
{
    if (ratio <= 1.0 + kSameRatio)
        return {};
    if (ratio <= 1.5 + kSameRatio)
        return {1.5, 2.0};
    return {2.0};
}

QPixmap PictureLoader::load(const QString& relativePath, double ratio) const
{
    const std::pair<QString, int> key{relativePath, int(std::lround(std::max(ratio, 1.0) * 1000))};
    const auto cached = m_cache->find(key);
    if (cached != m_cache->end())
        return cached->second;
    QPixmap picture = read(relativePath, ratio);
    m_cache->emplace(key, picture);
    return picture;
}

QPixmap PictureLoader::read(const QString& relativePath, double ratio) const
{
    const QDir data(m_dataDir);
    for (double density : densitiesFor(ratio)) {
        const QString path = data.filePath(densityPath(relativePath, density));
        if (!QFileInfo::exists(path))
            continue;
        QImage image = decode(path);
        double shownRatio = density;
        if (ratio < density - kSameRatio) {
            // Fewer pixels than the file has: shrink to round(1x size x ratio),
            // the 1x size read from its file's header (no decoding) where it is.
            QSize base = QImageReader(data.filePath(relativePath)).size();
            if (!base.isValid())
                base = QSize(int(std::lround(image.width() / density)), int(std::lround(image.height() / density)));
            const QSize target(int(std::lround(base.width() * ratio)), int(std::lround(base.height() * ratio)));
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shownRatio = ratio;
        }
        QPixmap picture = QPixmap::fromImage(std::move(image));
        picture.setDevicePixelRatio(shownRatio);
        return picture;
    }
    return QPixmap::fromImage(decode(data.filePath(relativePath)));
}
