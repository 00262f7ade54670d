/*
 * Builds a palette of at most maxColours colours for a picture and maps each pixel to a palette
 * index. Pixels are first binned into a 32 x 32 x 32 histogram whose occupied cells keep their
 * mean colour and count. Median cut then repeatedly splits the box of cells with the largest
 * squared error. Four rounds of k-means move each colour to the weighted mean of its nearest
 * cells, and finally each distinct pixel colour is matched once to the rounded palette and cached.
 */
#include "quantize.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Histogram cells: 5 bits a channel. Each keeps the exact average of the
// colours that fell into it.
struct Cell {
    double r = 0, g = 0, b = 0;
    double count = 0;
};

struct Box {
    std::vector<int> cells; // indices into the histogram's occupied cells
    double error = 0;       // summed squared distance to the box's mean
    std::array<double, 3> mean{};
};

void measure(Box& box, const std::vector<Cell>& cells)
{
    // Means weight each cell by its pixel count; the error uses only the cell means, so spread
    // inside one cell is not counted.
    double n = 0, r = 0, g = 0, b = 0;
    for (int i : box.cells) {
        const Cell& c = cells[size_t(i)];
        n += c.count;
        r += c.r * c.count;
        g += c.g * c.count;
        b += c.b * c.count;
    }
    box.mean = {r / n, g / n, b / n};
    box.error = 0;
    for (int i : box.cells) {
        const Cell& c = cells[size_t(i)];
        const double dr = c.r - box.mean[0], dg = c.g - box.mean[1], db = c.b - box.mean[2];
        box.error += c.count * (dr * dr + dg * dg + db * db);
    }
}

double channel(const Cell& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// Splits along the channel of widest spread, at the population's middle.
bool split(const Box& box, const std::vector<Cell>& cells, Box& low, Box& high)
{
    // A single cell cannot be split, which ends median cut early.
    if (box.cells.size() < 2)
        return false;
    // lo starts at 255 and hi at 0, the ends of a channel's range.
    std::array<double, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (int i : box.cells)
        for (int a = 0; a < 3; ++a) {
            lo[size_t(a)] = std::min(lo[size_t(a)], channel(cells[size_t(i)], a));
            hi[size_t(a)] = std::max(hi[size_t(a)], channel(cells[size_t(i)], a));
        }
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (hi[size_t(a)] - lo[size_t(a)] > hi[size_t(axis)] - lo[size_t(axis)])
            axis = a;
    std::vector<int> sorted = box.cells;
    std::sort(sorted.begin(), sorted.end(),
              [&](int x, int y) { return channel(cells[size_t(x)], axis) < channel(cells[size_t(y)], axis); });
    double total = 0;
    for (int i : sorted)
        total += cells[size_t(i)].count;
    double seen = 0;
    // cut becomes the first index whose preceding cells hold at least half the pixels. Example:
    // counts 1, 1, 8 with total 10: seen stays below 5 until the loop ends at cut = 3, and the
    // clamp brings it back to 2, so each side keeps at least one cell.
    size_t cut = 1;
    for (; cut < sorted.size(); ++cut) {
        seen += cells[size_t(sorted[cut - 1])].count;
        if (seen >= total / 2)
            break;
    }
    cut = std::clamp<size_t>(cut, 1, sorted.size() - 1);
    low.cells.assign(sorted.begin(), sorted.begin() + std::ptrdiff_t(cut));
    high.cells.assign(sorted.begin() + std::ptrdiff_t(cut), sorted.end());
    measure(low, cells);
    measure(high, cells);
    return true;
}

// Returns the first closest entry by squared RGB distance; ties keep the lower index, and an empty
// palette gives 0.
int nearest(const std::vector<std::array<double, 3>>& palette, double r, double g, double b)
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (size_t k = 0; k < palette.size(); ++k) {
        const double dr = palette[k][0] - r, dg = palette[k][1] - g, db = palette[k][2] - b;
        const double d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(k);
        }
    }
    return best;
}

} // namespace

Quantized quantize(const QImage& rgb32, int maxColours)
{
    const int w = rgb32.width(), h = rgb32.height();
    std::vector<Cell> grid(32768);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            // Each channel keeps its top 5 bits: red in bits 10-14, green 5-9, blue 0-4. Example:
            // RGB(200,100,50) falls into cell (25<<10)|(12<<5)|6 = 25990.
            Cell& cell = grid[size_t(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3))];
            cell.r += qRed(c);
            cell.g += qGreen(c);
            cell.b += qBlue(c);
            cell.count += 1;
        }
    }
    std::vector<Cell> cells;
    // Sums become means here, so from now on each cell's r, g and b are averages and count is
    // their weight.
    for (Cell& c : grid)
        if (c.count > 0) {
            c.r /= c.count;
            c.g /= c.count;
            c.b /= c.count;
            cells.push_back(c);
        }

    // Median cut: always split the box that carries the most error.
    std::vector<Box> boxes(1);
    for (size_t i = 0; i < cells.size(); ++i)
        boxes[0].cells.push_back(int(i));
    measure(boxes[0], cells);
    // Stops at maxColours boxes, when even the worst box has zero error, or when that box is a
    // single cell.
    while (int(boxes.size()) < maxColours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->error <= 0)
            break;
        Box low, high;
        if (!split(*worst, cells, low, high))
            break;
        *worst = std::move(low);
        boxes.push_back(std::move(high));
    }
    std::vector<std::array<double, 3>> palette;
    for (const Box& b : boxes)
        palette.push_back(b.mean);

    // k-means on the histogram's cells.
    for (int round = 0; round < 4; ++round) {
        // sums[k] holds the count-weighted r, g, b and the total count of the cells nearest entry
        // k.
        std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const Cell& c : cells) {
            auto& s = sums[size_t(nearest(palette, c.r, c.g, c.b))];
            s[0] += c.r * c.count;
            s[1] += c.g * c.count;
            s[2] += c.b * c.count;
            s[3] += c.count;
        }
        for (size_t k = 0; k < palette.size(); ++k)
            if (sums[k][3] > 0)
                palette[k] = {sums[k][0] / sums[k][3], sums[k][1] / sums[k][3], sums[k][2] / sums[k][3]};
    }

    Quantized out;
    for (const auto& p : palette)
        out.palette.push_back(qRgb(int(p[0] + 0.5), int(p[1] + 0.5), int(p[2] + 0.5)));
    // Pixels are matched against the rounded colours that are actually written, not the fractional
    // means.
    std::vector<std::array<double, 3>> rounded;
    for (QRgb c : out.palette)
        rounded.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});
    out.pixels.resize(size_t(w) * h);
    QHash<QRgb, uint8_t> seen;
    size_t k = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Alpha is forced opaque, so colours that differ only in alpha share one cache entry.
            const QRgb c = row[x] | 0xff000000u;
            auto it = seen.constFind(c);
            // nearest() runs once per distinct colour; the index fits uint8_t only while the
            // palette has at most 256 entries.
            if (it == seen.constEnd())
                it = seen.insert(c, uint8_t(nearest(rounded, qRed(c), qGreen(c), qBlue(c))));
            out.pixels[k++] = *it;
        }
    }
    return out;
}
