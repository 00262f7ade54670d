#pragma once
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

// Reduces a picture to at most `maxColours` colours: median cut on a
// histogram, refined by a few rounds of k-means so that every large flat area
// (a black band, a plate's colour) keeps its exact colour, then maps every
// pixel to its nearest palette entry (no dithering: flat art stays flat).
struct Quantized {
    std::vector<QRgb> palette;
    std::vector<uint8_t> pixels; // row after row
};

Quantized quantize(const QImage& rgb32, int maxColours = 256);
