#include "ui/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
bool holdsPictures(const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral("Cards"))).isDir();
}
} // namespace

QString dataDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("VANTORO_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString beside = QCoreApplication::applicationDirPath();
    if (holdsPictures(beside))
        return beside;
    const QString installed = QDir::cleanPath(beside + QStringLiteral("/../share/vantoro-poker"));
    if (holdsPictures(installed))
        return installed;
    // Neither has the pictures; start-up will name the first missing file
    // under the executable's folder.
    return beside;
}
