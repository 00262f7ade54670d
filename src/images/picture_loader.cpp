/*
 * Turns a picture's relative path and a ratio into a pixmap. It picks the least dense density file
 * that covers the ratio, decodes it (a fast GIF path first, then QImageReader), shrinks it when it
 * has more pixels than the ratio asks for, and tags the pixmap with the ratio it covers. The
 * decoding is in the static read(), which touches none of the loader's maps. That lets prefetch()
 * run it on std::threads and prefetchInBackground() hand it to the background work, both leaving
 * results keyed by path and ratio in thousandths. load() tries its pixmap cache, then those
 * results, then reads the file itself; it throws MissingPicture on failure and caches a success.
 */
#include "images/picture_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "images/gif_reader.h"
#include "images/pixel_density.h"

MissingPicture::MissingPicture(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path),
      m_reason(reason)
{
}

namespace {
// Ratios closer than this are one ratio (a screen's 1.25 may arrive as 1.2500001).
constexpr double kSameRatio = 1e-3;

// An empty image and the reason when the file cannot be decoded.
QImage decode(const QString& path, QString& reason)
{
    // A file that cannot be opened, or that readOpaque answers null for, goes on to QImageReader,
    // so an image the fast path does not take, and its failure reason, come from Qt.
    if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QImage fast = gif_reader::readOpaque(file.readAll());
            if (!fast.isNull())
                return fast;
        }
    }
    QImageReader reader(path);
    QImage image = reader.read();
    // reason is written only on failure; on success the caller's string keeps what it had.
    if (image.isNull())
        reason = reader.errorString();
    return image;
}

// The pixel format a pixmap keeps a GIF's colours in, reached where the image
// is decoded, so that a worker thread does the conversion and not the GUI
// thread's QPixmap::fromImage(). Converting first gives the same pixels.
QImage toPixmapFormat(QImage image)
{
    // A paletted GIF with no alpha becomes Format_RGB32, and one with alpha becomes premultiplied
    // ARGB32.
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() == format)
        return image;
    return std::move(image).convertToFormat(format);
}
} // namespace

QString PictureLoader::densityPath(const QString& relativePath, double density)
{
    return QString::fromStdString(::densityPath(relativePath.toStdString(), density));
}

std::vector<double> PictureLoader::densitiesFor(double ratio)
{
    // kSameRatio lets 1.0005 count as 1 and 1.5004 as 1.5, so a ratio just above a density does
    // not move to the next file.
    if (ratio <= 1.0 + kSameRatio)
        return {};
    // For 1.25 the 1.5x file is tried first and the 2x file only when the 1.5x file is absent;
    // read() walks this order and stops at the first file that exists.
    if (ratio <= 1.5 + kSameRatio)
        return {1.5, 2.0};
    return {2.0};
}

PictureLoader::Key PictureLoader::key(const QString& relativePath, double ratio)
{
    // Ratios below 1 are keyed as 1, since they read the same 1x files, and ratios are rounded to
    // thousandths: 1.25 and 1.2500001 both give 1250 and share one entry.
    return {relativePath, int(std::lround(std::max(ratio, 1.0) * 1000))};
}

std::vector<QString> PictureLoader::notYetRead(const QStringList& relativePaths) const
{
    std::vector<QString> wanted;
    for (const QString& path : relativePaths) {
        const Key k = key(path, m_ratio);
        // A path that is already cached, decoded, in flight or earlier in this list is skipped, so
        // no file is decoded twice and no stored result is overwritten.
        if (m_cache->count(k) == 0 && m_decoded->count(k) == 0 && m_inFlight->count(k) == 0 &&
            std::find(wanted.begin(), wanted.end(), path) == wanted.end())
            wanted.push_back(path);
    }
    return wanted;
}

void PictureLoader::prefetch(const QStringList& relativePaths) const
{
    const std::vector<QString> wanted = notYetRead(relativePaths);
    if (wanted.empty())
        return;
    // There is one slot per file, so each worker writes only its own index and needs no lock; the
    // map is filled only after every thread has joined.
    std::vector<Decoded> results(wanted.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // next++ on the atomic hands each index to exactly one thread; a thread stops when the
        // index it draws is past the end.
        for (size_t i = next++; i < wanted.size(); i = next++)
            results[i] = read(m_dataDir, wanted[i], m_ratio);
    };
    // There are never more threads than files, and at least one even if idealThreadCount() reports
    // 0. The loop starts at 1 because the calling thread is the last worker: 3 files on 8 cores
    // give 2 extra threads.
    const size_t workers = std::min(wanted.size(), size_t(std::max(1, QThread::idealThreadCount())));
    std::vector<std::thread> threads;
    for (size_t t = 1; t < workers; ++t)
        threads.emplace_back(work);
    work(); // this thread decodes too rather than only wait
    for (std::thread& thread : threads)
        thread.join();
    // Failures are stored too, with a null image, so the load() that asks for that path throws in
    // its own turn.
    for (size_t i = 0; i < wanted.size(); ++i)
        m_decoded->emplace(key(wanted[i], m_ratio), std::move(results[i]));
}

void PictureLoader::prefetchInBackground(const QStringList& relativePaths) const
{
    for (const QString& path : notYetRead(relativePaths)) {
        auto task = std::make_shared<std::packaged_task<Decoded()>>(
            [dataDir = m_dataDir, path, ratio = m_ratio] { return read(dataDir, path, ratio); });
        // The future is stored before the task is queued, so a load() of the path finds it and
        // waits instead of reading the file a second time.
        m_inFlight->emplace(key(path, m_ratio), task->get_future().share());
        m_background->add([task] { (*task)(); });
    }
}

bool PictureLoader::exists(const QString& relativePath) const
{
    const QDir data(m_dataDir);
    for (double density : densitiesFor(m_ratio))
        if (QFileInfo::exists(data.filePath(densityPath(relativePath, density))))
            return true;
    // Checks files in the same order as read(): any existing density file first, else the 1x file.
    return QFileInfo::exists(data.filePath(relativePath));
}

QPixmap PictureLoader::load(const QString& relativePath, double ratio) const
{
    const Key k = key(relativePath, ratio);
    const auto cached = m_cache->find(k);
    if (cached != m_cache->end())
        return cached->second;
    Decoded decoded;
    const auto ready = m_decoded->find(k);
    if (ready != m_decoded->end()) {
        // A used decoded or in-flight entry is erased, and the pixmap cache holds the picture from
        // then on.
        decoded = std::move(ready->second);
        m_decoded->erase(ready);
    } else if (const auto busy = m_inFlight->find(k); busy != m_inFlight->end()) {
        decoded = busy->second.get(); // waits while a worker still decodes it
        m_inFlight->erase(busy);
    } else {
        decoded = read(m_dataDir, relativePath, ratio);
    }
    // failedPath names the density file when that file exists but is broken, not the 1x file.
    if (decoded.image.isNull())
        throw MissingPicture(QDir::toNativeSeparators(decoded.failedPath), decoded.reason);
    QPixmap picture = QPixmap::fromImage(std::move(decoded.image));
    // At ratio 1.25 with the 1.5x file, shownRatio is 1.25, so the pixmap lays out at the 1x size.
    if (decoded.shownRatio != 1.0)
        picture.setDevicePixelRatio(decoded.shownRatio);
    m_cache->emplace(k, picture);
    return picture;
}

PictureLoader::Decoded PictureLoader::read(const QString& dataDir, const QString& relativePath, double ratio)
{
    Decoded out;
    const QDir data(dataDir);
    const auto decodeFile = [&out](const QString& path) {
        out.image = decode(path, out.reason);
        if (out.image.isNull())
            out.failedPath = path;
    };
    // A missing density file is passed over. The first one that exists decides the result, even
    // when it fails to decode, and the 1x file is not tried after it.
    for (double density : densitiesFor(ratio)) {
        const QString path = data.filePath(densityPath(relativePath, density));
        if (!QFileInfo::exists(path))
            continue;
        decodeFile(path);
        if (out.image.isNull())
            return out;
        out.shownRatio = density;
        // Example: ratio 1.25 with a 93 px wide 1x file reads the 1.5x file (140 px) and scales it
        // to densitySize(93, 1.25) = int(116.25 + 0.5) = 116 px. A ratio of 2.5 reads the 2x file
        // unscaled, with shownRatio 2.
        if (ratio < density - kSameRatio) {
            // Fewer pixels than the file has: shrink to round(1x size x ratio),
            // the 1x size read from its file's header (no decoding) where it is.
            QSize base = QImageReader(data.filePath(relativePath)).size();
            // When the 1x size cannot be read from its file, it is estimated from this one: 140 /
            // 1.5 ≈ 93.3, which rounds to 93.
            if (!base.isValid())
                base = QSize(int(std::lround(out.image.width() / density)),
                             int(std::lround(out.image.height() / density)));
            const QSize target(densitySize(base.width(), ratio), densitySize(base.height(), ratio));
            out.image = out.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            out.shownRatio = ratio;
        }
        out.image = toPixmapFormat(std::move(out.image));
        return out;
    }
    // Reached when the ratio is at or below 1 or no density file exists; shownRatio stays 1.
    decodeFile(data.filePath(relativePath));
    if (!out.image.isNull())
        out.image = toPixmapFormat(std::move(out.image));
    return out;
}
