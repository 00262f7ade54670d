#pragma once
#include <QPixmap>
#include <QString>
#include <stdexcept>

// A picture file that is missing or cannot be decoded. The table cannot run
// with holes where its cards or buttons belong, so start-up names the file to
// the player and stops.
class MissingPicture : public std::runtime_error {
public:
    MissingPicture(const QString& path, const QString& reason);
    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// Decodes dataDir/relativePath (relative paths use '/'). Throws MissingPicture.
QPixmap loadPicture(const QString& dataDir, const QString& relativePath);
