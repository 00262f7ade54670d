/*
 * Writes one image as a single-frame GIF through giflib. `writeGif` turns the image into an
 * `Indexed` palette plus one index per pixel, using the exact colours when it can and `quantize`
 * otherwise. `encode` then streams it into a ".part" file beside the target. Only after that file
 * is complete and readable by all is it renamed over the final name, so a failure leaves no
 * half-written GIF under the real path.
 */
#include "gif_writer.h"

#include "file_mode.h"
#include "quantize.h"

#include <QFile>
#include <QHash>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {

struct Indexed {
    std::vector<GifColorType> palette;
    std::vector<GifByteType> pixels; // row after row
};

// Pictures drawn from a few flat colours (most buttons, the small cards) keep
// their exact colours; only when there are more than 256 do we quantize.
bool exactPalette(const QImage& img, Indexed& out)
{
    QHash<QRgb, int> index;
    out.pixels.resize(size_t(img.width()) * img.height());
    size_t k = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Alpha is forced opaque so that pixels differing only in their unused alpha byte
            // share one palette entry.
            const QRgb c = row[x] | 0xff000000u;
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // A 257th distinct colour gives up midway, leaving `out` half filled; the caller
                // resets it before quantizing.
                if (index.size() == 256)
                    return false;
                // The value stored is the colour's position in `palette`, which is the byte
                // written for each pixel.
                it = index.insert(c, int(index.size()));
                out.palette.push_back({GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
            }
            out.pixels[k++] = GifByteType(*it);
        }
    }
    return true;
}

void quantized(const QImage& img, Indexed& out)
{
    Quantized q = quantize(img);
    for (QRgb c : q.palette)
        out.palette.push_back({GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    out.pixels = std::move(q.pixels);
}

QString gifError(const char* step, int code)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromUtf8(GifErrorString(code)));
}

QString encode(const Indexed& ix, int width, int height, const QString& path)
{
    // A colour map's size is a power of two, at least 2.
    int bits = 1;
    // Rounds the palette up to a power of two, padded with black: 3 colours give bits 2 (4
    // entries), 1 colour gives bits 1 (2 entries), 256 give bits 8.
    while ((1 << bits) < int(ix.palette.size()))
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    std::copy(ix.palette.begin(), ix.palette.end(), colours.begin());

    int err = 0;
    const QByteArray name = QFile::encodeName(path);
    GifFileType* gif = EGifOpenFileName(name.constData(), false, &err);
    if (!gif)
        return gifError("cannot create", err);
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(int(colours.size()), colours.data()), GifFreeMapObject);
    QString problem;
    if (!map)
        problem = QStringLiteral("out of memory for the colour map");
    else if (EGifPutScreenDesc(gif, width, height, bits, 0, map.get()) != GIF_OK)
        problem = gifError("screen descriptor", gif->Error);
    else if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK)
        problem = gifError("image descriptor", gif->Error);
    // Stops at the first failure, but the file is still closed below so giflib releases it.
    for (int y = 0; problem.isEmpty() && y < height; ++y) {
        auto* line = const_cast<GifByteType*>(ix.pixels.data() + size_t(y) * width);
        if (EGifPutLine(gif, line, width) != GIF_OK)
            problem = gifError("pixel data", gif->Error);
    }
    // A close error is reported only when nothing failed earlier, so the first cause is kept.
    if (EGifCloseFile(gif, &err) != GIF_OK && problem.isEmpty())
        problem = gifError("closing", err);
    return problem;
}

} // namespace

QString writeGif(const QImage& image, const QString& path)
{
    // GIF stores width and height in 16 bits.
    if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff)
        return QStringLiteral("%1: no picture to write").arg(path);
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    Indexed ix;
    if (!exactPalette(img, ix)) {
        ix = Indexed{};
        quantized(img, ix);
    }
    const QString partial = path + QStringLiteral(".part");
    QString problem = encode(ix, img.width(), img.height(), partial);
    if (problem.isEmpty() && !QFile::setPermissions(partial, kGeneratedFileMode))
        problem = QStringLiteral("cannot make it readable to all");
    if (problem.isEmpty()) {
        // `QFile::rename` will not replace an existing file, so the old one is removed first.
        QFile::remove(path);
        if (!QFile::rename(partial, path))
            problem = QStringLiteral("cannot rename to the final name");
    }
    if (!problem.isEmpty()) {
        // Any failure, including the rename, deletes the partial file.
        QFile::remove(partial);
        return QStringLiteral("%1: %2").arg(path, problem);
    }
    return {};
}
