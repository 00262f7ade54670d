/*
 * Encodes float samples as 16-bit mono PCM behind a 44-byte RIFF/WAVE header, building the whole
 * file in memory first. It writes the file to a ".part" name beside the target, sets its mode and
 * renames it into place. Once the partial file exists, a failing step removes it and returns a
 * message. Success returns an empty string.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Low byte first, as RIFF requires.
void put16(std::string& out, uint16_t v)
{
    out += char(v & 0xff);
    out += char(v >> 8);
}

void put32(std::string& out, uint32_t v)
{
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

} // namespace

std::string writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // Counts every byte after this field: 36 header bytes plus the data, so 22050 samples give
    // 44100 data bytes and 44136 here.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);          // size of the format chunk
    put16(bytes, 1);           // PCM
    put16(bytes, 1);           // mono
    put32(bytes, uint32_t(sampleRate));
    put32(bytes, uint32_t(sampleRate) * 2); // bytes per second
    put16(bytes, 2);           // bytes per frame
    put16(bytes, 16);          // bits per sample
    bytes += "data";
    put32(bytes, dataBytes);
    for (float s : samples) {
        // After clamping, 1 maps to 32767 and -1 to -32767; lround rounds halves away from zero.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(bytes, uint16_t(int16_t(v)));
    }

    const std::string partial = path + ".part";
    {
        // trunc discards any ".part" left behind by an earlier run.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file)
            return path + ": cannot create";
        file.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing before the check makes errors from buffered writes show up in the stream state.
        file.close();
        if (!file) {
            std::remove(partial.c_str());
            return path + ": cannot write";
        }
    }
    // Readable by whoever runs the game from the build folder, whatever the
    // builder's umask.
    std::error_code ec;
    std::filesystem::permissions(partial,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::replace, ec);
    if (ec) {
        std::remove(partial.c_str());
        return path + ": cannot make it readable to all: " + ec.message();
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::remove(partial.c_str());
        return path + ": cannot rename to the final name: " + ec.message();
    }
    return {};
}
