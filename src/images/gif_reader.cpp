#include "images/gif_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gif_reader {
namespace {

// The bytes of a file, read front to back; every read past the end fails.
class Bytes {
public:
    explicit Bytes(const QByteArray& data)
        : m_data(reinterpret_cast<const uint8_t*>(data.constData())), m_size(size_t(data.size()))
    {
    }
    bool has(size_t count) const { return m_size - m_at >= count; }
    uint8_t byte() { return m_data[m_at++]; }
    int word() // little-endian, as GIF stores its numbers
    {
        const int low = m_data[m_at], high = m_data[m_at + 1];
        m_at += 2;
        return low | high << 8;
    }
    const uint8_t* take(size_t count)
    {
        const uint8_t* at = m_data + m_at;
        m_at += count;
        return at;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

using Palette = std::array<QRgb, 256>;

bool readColours(Bytes& in, int count, Palette& palette)
{
    if (!in.has(size_t(count) * 3))
        return false;
    for (int i = 0; i < count; ++i) {
        const uint8_t* rgb = in.take(3);
        palette[size_t(i)] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    return true;
}

// Hands each sub-block of a run to use, up to the run's empty end block.
template <typename Use>
bool readBlocks(Bytes& in, Use use)
{
    for (;;) {
        if (!in.has(1))
            return false;
        const uint8_t size = in.byte();
        if (size == 0)
            return true;
        if (!in.has(size))
            return false;
        use(in.take(size), size);
    }
}

// Skips an extension; transparent is set when it is a graphic control block
// that makes a colour transparent.
bool skipExtension(Bytes& in, bool& transparent)
{
    if (!in.has(1))
        return false;
    const uint8_t label = in.byte();
    bool first = true;
    return readBlocks(in, [&](const uint8_t* block, uint8_t) {
        if (label == 0xF9 && first && (block[0] & 0x01) != 0)
            transparent = true;
        first = false;
    });
}

// The frame's compressed stream, its sub-blocks joined up.
bool readStream(Bytes& in, std::vector<uint8_t>& stream)
{
    return readBlocks(in,
                      [&](const uint8_t* block, uint8_t size) { stream.insert(stream.end(), block, block + size); });
}

// Copies pixels written earlier (the two ranges never overlap); most strings
// are a few pixels long, too short to be worth a call.
inline void copyEarlier(uint8_t* to, const uint8_t* from, size_t count)
{
    if (count <= 8) {
        for (size_t i = 0; i < count; ++i)
            to[i] = from[i];
    } else {
        std::memcpy(to, from, count);
    }
}

// Decodes exactly pixels.size() colour indices. Strict: a code not yet
// defined, a stream that ends early, or one that does not stop with its end
// code right after the last pixel is refused.
bool decompress(const std::vector<uint8_t>& stream, int minimumSize, std::vector<uint8_t>& pixels)
{
    constexpr int kCodes = 4096;
    // Every code's string was written to pixels once, so a code is where that
    // copy starts and how long it is; a new code is the previous string one
    // longer, at the same place.
    std::vector<uint32_t> start(kCodes);
    std::vector<uint16_t> length(kCodes);
    const int clear = 1 << minimumSize;
    const int end = clear + 1;
    std::fill(length.begin(), length.begin() + clear, uint16_t(1)); // the single pixels
    int size = minimumSize + 1;
    int next = clear + 2;
    int previous = -1;

    uint64_t bits = 0;
    int bitCount = 0;
    size_t at = 0;
    const size_t total = pixels.size();
    size_t written = 0;
    uint8_t* out = pixels.data();

    for (;;) {
        while (bitCount < size) {
            if (at == stream.size())
                return false;
            bits |= uint64_t(stream[at++]) << bitCount;
            bitCount += 8;
        }
        const int code = int(bits & ((1u << size) - 1));
        bits >>= size;
        bitCount -= size;

        if (code == clear) {
            size = minimumSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return written == total;
        if (written == total)
            return false; // more pixels than the frame has

        const size_t from = written;
        size_t count;
        if (code < clear) {
            out[written] = uint8_t(code);
            count = 1;
        } else if (previous < 0 || code > next) {
            return false;
        } else if (code < next) {
            count = length[size_t(code)];
            if (written + count > total)
                return false;
            copyEarlier(out + written, out + start[size_t(code)], count);
        } else { // the code being defined: the previous string and its own first pixel
            count = size_t(length[size_t(previous)]) + 1;
            if (written + count > total)
                return false;
            copyEarlier(out + written, out + start[size_t(previous)], count - 1);
            out[written + count - 1] = out[start[size_t(previous)]];
        }
        if (previous >= 0 && next < kCodes) {
            // The previous string was written just before this one, so that
            // copy followed by this string's first pixel is the new code.
            start[size_t(next)] = start[size_t(previous)];
            length[size_t(next)] = uint16_t(length[size_t(previous)] + 1);
            ++next;
            if (next == (1 << size) && size < 12)
                ++size;
        }
        start[size_t(code)] = uint32_t(from);
        written += count;
        previous = code;
    }
}

} // namespace

QImage readOpaque(const QByteArray& data)
{
    Bytes in(data);
    if (!in.has(13))
        return {};
    const uint8_t* signature = in.take(6);
    if (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0)
        return {};
    const int width = in.word();
    const int height = in.word();
    const uint8_t flags = in.byte();
    in.take(2); // background colour, aspect
    Palette global{};
    int globalCount = 0;
    if (flags & 0x80) {
        globalCount = 2 << (flags & 0x07);
        if (!readColours(in, globalCount, global))
            return {};
    }

    bool transparent = false;
    for (;;) {
        if (!in.has(1))
            return {};
        const uint8_t record = in.byte();
        if (record == 0x21) {
            if (!skipExtension(in, transparent))
                return {};
            continue;
        }
        if (record != 0x2C || transparent || !in.has(9))
            return {};
        const int left = in.word(), top = in.word(), frameWidth = in.word(), frameHeight = in.word();
        const uint8_t frameFlags = in.byte();
        if (left != 0 || top != 0 || frameWidth != width || frameHeight != height || width == 0 || height == 0 ||
            (frameFlags & 0x40) != 0)
            return {};
        Palette local{};
        int colourCount = globalCount;
        const Palette* palette = &global;
        if (frameFlags & 0x80) {
            colourCount = 2 << (frameFlags & 0x07);
            if (!readColours(in, colourCount, local))
                return {};
            palette = &local;
        }
        if (colourCount == 0 || !in.has(1))
            return {};
        const int minimumSize = in.byte();
        if (minimumSize < 2 || minimumSize > 8)
            return {};
        std::vector<uint8_t> stream;
        if (!readStream(in, stream))
            return {};
        std::vector<uint8_t> pixels(size_t(width) * size_t(height));
        if (!decompress(stream, minimumSize, pixels))
            return {};

        // What a pixel beyond the colour table shows is the full reader's call.
        if (colourCount < 256 && *std::max_element(pixels.begin(), pixels.end()) >= colourCount)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        if (image.isNull())
            return {};
        const uint8_t* index = pixels.data();
        for (int y = 0; y < height; ++y, index += width) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = (*palette)[index[x]];
        }
        return image;
    }
}

} // namespace gif_reader
