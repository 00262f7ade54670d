#include "output.h"

#include "file_mode.h"
#include "gif_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString Output::prepare(const QString& relativePath)
{
    const QString path = QDir(m_root).filePath(relativePath);
    const QString folder = QFileInfo(path).absolutePath();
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
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(kGeneratedFileMode) &&
        file.write(content) == content.size() && file.commit())
        ++m_written;
    else
        m_errors << QStringLiteral("%1: cannot write").arg(path);
}
