#pragma once
#include <QByteArray>
#include <QImage>

// A fast path for the game's own GIF files: one opaque frame covering the
// whole picture, as the build writes them. Qt's reader takes several times as
// long on the large pictures of a high density, and start-up waits for them.
//
// Answers a null image for anything else (transparency, interlacing, a frame
// smaller than the picture, a pixel outside the colour table) and for any
// file it cannot read: the caller then reads the file with QImageReader,
// which decides what such a file gives and names what is wrong with it. So
// this reader never changes what a file shows, only how fast it is read.
namespace gif_reader {

// The picture in data as QImage::Format_RGB32, or a null image.
QImage readOpaque(const QByteArray& data);

} // namespace gif_reader
