// The fast reader of the game's GIF files: it must show every file exactly as
// Qt's reader does, or leave the file to Qt.
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

#include <random>

#include "images/gif_reader.h"

namespace {

QImage byQt(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QByteArray fileBytes(const QString& relative)
{
    QFile file(QStringLiteral(VANTORO_DATA_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a file's first image descriptor starts (its 0x2C), after the header,
// the colour table and any extensions; -1 if the walk goes wrong.
qsizetype firstFrame(const QByteArray& gif)
{
    if (gif.size() < 13)
        return -1;
    const auto byte = [&gif](qsizetype at) { return at < gif.size() ? uchar(gif[at]) : -1; };
    qsizetype at = 13;
    if (byte(10) & 0x80)
        at += 3 * (qsizetype(1) << ((byte(10) & 0x07) + 1));
    while (byte(at) == 0x21) { // an extension: its label, then sized blocks
        at += 2;
        while (byte(at) > 0)
            at += byte(at) + 1;
        if (byte(at) != 0)
            return -1;
        ++at;
    }
    return byte(at) == 0x2C ? at : -1;
}

TEST(GifReaderTest, EveryPictureOfTheGameReadsFastAndAsQtReadsIt)
{
    int files = 0;
    QDirIterator it(QStringLiteral(VANTORO_DATA_DIR), {QStringLiteral("*.gif")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray data = file.readAll();
        const QImage fast = gif_reader::readOpaque(data);
        // The build writes only pictures the fast path takes.
        ASSERT_FALSE(fast.isNull()) << path.toStdString();
        EXPECT_EQ(fast, byQt(data)) << path.toStdString();
        ++files;
    }
    EXPECT_GT(files, 500) << "the pictures of every density";
}

TEST(GifReaderTest, ACutOrDamagedFileIsLeftToQtOrReadAsQtReadsIt)
{
    const QByteArray whole = fileBytes(QStringLiteral("Cards/small cards/7h.gif"));
    ASSERT_FALSE(whole.isEmpty());
    const auto check = [](const QByteArray& data, const std::string& what) {
        const QImage fast = gif_reader::readOpaque(data);
        if (!fast.isNull()) {
            EXPECT_EQ(fast, byQt(data)) << what;
        }
    };
    for (qsizetype length = 0; length < whole.size(); ++length)
        check(whole.left(length), "cut at " + std::to_string(length));
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = char(uchar(damaged[at]) ^ 0x5A);
        check(damaged, "byte " + std::to_string(at) + " changed");
    }
    // Several bytes at once, anywhere in a larger picture, from a fixed seed.
    const QByteArray large = fileBytes(QStringLiteral("Cards/7h@2x.gif"));
    ASSERT_FALSE(large.isEmpty());
    std::mt19937 random(20261213);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = large;
        const int changes = 1 + int(random() % 8);
        for (int c = 0; c < changes; ++c)
            damaged[qsizetype(random() % uint32_t(damaged.size()))] = char(random());
        check(damaged, "round " + std::to_string(round));
    }
    EXPECT_TRUE(gif_reader::readOpaque(QByteArray("GIF89a but nothing after")).isNull());
    EXPECT_TRUE(gif_reader::readOpaque(QByteArray()).isNull());
}

TEST(GifReaderTest, WhatTheFastPathDoesNotCoverIsLeftToQt)
{
    const QByteArray whole = fileBytes(QStringLiteral("Cards/7h.gif"));
    const qsizetype frame = firstFrame(whole);
    ASSERT_GT(frame, 0);

    // The top-left pixel's colour made transparent: Qt shows it so.
    const QRgb corner = byQt(whole).pixel(0, 0);
    int cornerIndex = -1;
    const int colours = (uchar(whole[10]) & 0x80) ? 2 << (uchar(whole[10]) & 0x07) : 0;
    for (int i = 0; i < colours && cornerIndex < 0; ++i)
        if (qRgb(uchar(whole[13 + 3 * i]), uchar(whole[14 + 3 * i]), uchar(whole[15 + 3 * i])) == corner)
            cornerIndex = i;
    ASSERT_GE(cornerIndex, 0) << "the corner's colour in the global colour table";
    QByteArray transparent = whole;
    QByteArray control = QByteArray::fromHex("21f904010000") + char(cornerIndex) + char(0);
    transparent.insert(frame, control);
    EXPECT_TRUE(gif_reader::readOpaque(transparent).isNull());
    QBuffer buffer(&transparent);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(qAlpha(QImageReader(&buffer, "gif").read().pixel(0, 0)), 0);

    // Rows stored interlaced.
    QByteArray interlaced = whole;
    interlaced[frame + 9] = char(uchar(interlaced[frame + 9]) | 0x40);
    EXPECT_TRUE(gif_reader::readOpaque(interlaced).isNull());

    // A frame that starts one pixel in.
    QByteArray offset = whole;
    offset[frame + 1] = 1;
    EXPECT_TRUE(gif_reader::readOpaque(offset).isNull());
}

} // namespace
