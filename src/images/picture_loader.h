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

// The one way the table reads a picture: from the game's data folder, whole
// or not at all. The card cache, the buttons and the table's other pictures
// all load through it, so a missing file is told the same way wherever it is.
class PictureLoader {
public:
    explicit PictureLoader(QString dataDir) : m_dataDir(std::move(dataDir)) {}

    // Decodes dataDir/relativePath (relative paths use '/'). Throws MissingPicture.
    QPixmap load(const QString& relativePath) const;
    const QString& dataDir() const { return m_dataDir; }

private:
    QString m_dataDir;
};
