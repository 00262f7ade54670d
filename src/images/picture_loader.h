#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "images/background_work.h"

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
//
// Densities: beside a picture's 1x file "Cards/13s.gif" the build may write
// "Cards/13s@1.5x.gif" and "Cards/13s@2x.gif", round(N x the 1x size) pixels.
// For a ratio (device pixels per layout pixel, the zoom included) the loader
// takes the smallest of those that has at least as many pixels as the ratio
// asks for, shrinks it smoothly to round(1x size x ratio) when it has more,
// and gives the pixmap that ratio as its devicePixelRatio, so it covers the
// 1x picture's layout size with sharp pixels. Above 2 the 2x file is as good
// as it gets (the painter enlarges it). A density file that is not there is
// no error: the 1x file is used, as before densities existed; one that is
// there but cannot be decoded is a MissingPicture, like a broken 1x file.
class PictureLoader {
public:
    explicit PictureLoader(QString dataDir) : m_dataDir(std::move(dataDir)) {}

    // Decodes dataDir/relativePath (relative paths use '/') for ratio().
    // Throws MissingPicture.
    QPixmap load(const QString& relativePath) const { return load(relativePath, m_ratio); }
    QPixmap load(const QString& relativePath, double ratio) const;
    const QString& dataDir() const { return m_dataDir; }

    // Decodes the files load() will be asked for next, at ratio(), on worker
    // threads, and returns when all are decoded: load() then only makes each
    // pixmap (which only the GUI thread may). Nothing is thrown here; a file
    // that fails is told by the load() that asks for it, so the order of loads
    // still decides which missing file is named.
    void prefetch(const QStringList& relativePaths) const;
    // The same, but returns at once: worker threads decode the files while
    // the caller goes on (the window shows itself), and a load() of one of
    // them waits for just that file.
    void prefetchInBackground(const QStringList& relativePaths) const;
    // Whether load() at ratio() finds a file to read for the path (not
    // whether that file can be decoded): the cheap check start-up makes
    // before it leaves pictures to the background.
    bool exists(const QString& relativePath) const;

    // The ratio load() reads for; 1 unless set. Ratios at or below 1 read the
    // 1x files.
    void setRatio(double ratio) { m_ratio = ratio; }
    double ratio() const { return m_ratio; }

    // The file of a density beside a 1x file: ("Cards/13s.gif", 2) ->
    // "Cards/13s@2x.gif", 1.5 -> "Cards/13s@1.5x.gif"; density 1 -> the file itself.
    static QString densityPath(const QString& relativePath, double density);
    // The density files worth trying for a ratio, best first (the 1x file is
    // always the last resort): none at or below 1, {1.5, 2} up to 1.5, {2} above.
    static std::vector<double> densitiesFor(double ratio);

private:
    // A file decoded off the GUI thread, or why it could not be.
    struct Decoded {
        QImage image;
        double shownRatio = 1.0;
        QString failedPath, reason;
    };
    using Key = std::pair<QString, int>;
    static Key key(const QString& relativePath, double ratio);
    // Thread-safe: reads only the files, never the loader's maps.
    static Decoded read(const QString& dataDir, const QString& relativePath, double ratio);
    // The keys neither loaded, decoded nor being decoded, each once.
    std::vector<QString> notYetRead(const QStringList& relativePaths) const;

    QString m_dataDir;
    double m_ratio = 1.0;
    // Decoded pictures by file and ratio (in thousandths), shared by the
    // copies of one loader: a window that goes back to a ratio it had, or a
    // screen it was on, reads no file again.
    std::shared_ptr<std::map<Key, QPixmap>> m_cache = std::make_shared<std::map<Key, QPixmap>>();
    // Prefetched files waiting for their load(), shared the same way.
    std::shared_ptr<std::map<Key, Decoded>> m_decoded = std::make_shared<std::map<Key, Decoded>>();
    // Files being decoded in the background, and the threads doing it (the
    // last copy of the loader to go waits for them).
    std::shared_ptr<std::map<Key, std::shared_future<Decoded>>> m_inFlight =
        std::make_shared<std::map<Key, std::shared_future<Decoded>>>();
    // One core is left to the window, which paints while they decode.
    std::shared_ptr<BackgroundWork> m_background = std::make_shared<BackgroundWork>(BackgroundWork::allButOneCore());
};
