#pragma once
#include <QImage>
#include <QString>

// Writes an image as a GIF (one frame, no transparency). Up to 256 distinct
// colours are kept exactly; richer pictures are reduced (see quantize.h).
// The file appears complete or not at all: it is written beside its final
// name and renamed, readable by all (see file_mode.h). Returns an empty
// string, or what went wrong.
QString writeGif(const QImage& image, const QString& path);
