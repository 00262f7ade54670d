#include "images/picture_loader.h"

#include <QDir>
#include <QImageReader>

MissingPicture::MissingPicture(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path),
      m_reason(reason)
{
}

QPixmap PictureLoader::load(const QString& relativePath) const
{
    const QString path = QDir(m_dataDir).filePath(relativePath);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw MissingPicture(QDir::toNativeSeparators(path), reader.errorString());
    return QPixmap::fromImage(std::move(image));
}
