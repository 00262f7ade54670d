// Every sound the rotations can ask for exists after a build and is a clean
// 16-bit PCM WAV: 0.3 to 2 s long, starting and ending near silence, never
// reaching full scale. Files of one event differ, so a rotation is audible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Result of readWav; the other fields are only meaningful when problem is empty, because the
// reader stops filling them at the first fault it finds.
struct Wav {
    std::string problem; // empty when the file is a valid WAV of the kind we write
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples; // the first channel
};

// Little-endian read; p[3] is widened to uint32_t before the shift by 24 so a top byte of 0x80 or
// more lands in the high bit instead of overflowing int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

Wav readWav(const std::filesystem::path& path)
{
    Wav wav;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        wav.problem = "missing";
        return wav;
    }
    // Reads the whole file into memory; every offset below indexes this buffer.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4)) {
        wav.problem = "not a RIFF WAVE file";
        return wav;
    }
    // The RIFF size counts everything after its own 8-byte header, so a 1000-byte file must store
    // 992 here.
    if (le32(bytes.data() + 4) + 8 != bytes.size()) {
        wav.problem = "RIFF size does not match the file";
        return wav;
    }
    bool haveFormat = false, haveData = false;
    // Walks the chunks, each an id plus a 32-bit size plus a body; fewer than 8 bytes left at the
    // end are ignored.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = le32(bytes.data() + at + 4);
        const unsigned char* body = bytes.data() + at + 8;
        if (at + 8 + size > bytes.size()) {
            wav.problem = "a chunk runs past the end";
            return wav;
        }
        // Format chunk layout: format tag at 0, channels at 2, rate at 4, bits at 14; byte rate
        // and block align are skipped.
        if (!std::memcmp(bytes.data() + at, "fmt ", 4) && size >= 16) {
            wav.format = le16(body);
            wav.channels = le16(body + 2);
            wav.rate = le32(body + 4);
            wav.bits = le16(body + 14);
            haveFormat = true;
        } else if (!std::memcmp(bytes.data() + at, "data", 4) && haveFormat && wav.channels > 0) {
            // Assumes 2 bytes per sample and keeps only the first channel. For stereo, frame is 4,
            // so bytes 0–1, 4–5 and so on are read, and a trailing partial frame is dropped.
            const size_t frame = size_t(wav.channels) * 2;
            for (size_t i = 0; i + frame <= size; i += frame)
                wav.samples.push_back(int16_t(le16(body + i)));
            haveData = true;
        }
        // Chunks are padded to an even length: a 7-byte body advances 8 + 7 + 1 = 16.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        wav.problem = "no format or no data chunk";
    return wav;
}

// Covers file numbers first to last inclusive.
struct Rotation {
    const char* folder;
    int first, last;
};

// The files each event's rotation can reach.
constexpr Rotation kRotations[] = {
    {"startup", 1, 35},    {"big win", 0, 35}, {"small win", 0, 50}, {"nothing", 0, 70},
    {"reset creds", 0, 31}, {"misc", 2, 7},     {"quitting", 1, 35},
};

// Startup's range 1..35, for example, yields 35 paths.
std::vector<std::string> expectedSounds()
{
    std::vector<std::string> list;
    for (const Rotation& r : kRotations)
        for (int n = r.first; n <= r.last; ++n)
            list.push_back(std::string("Sounds/") + r.folder + "/" + std::to_string(n) + ".wav");
    list.push_back("Sounds/default.wav"); // played for a missing file
    return list;
}

std::filesystem::path dataPath(const std::string& relative) { return std::filesystem::path(VANTORO_DATA_DIR) / relative; }

class SoundFile : public testing::TestWithParam<std::string> {};

TEST_P(SoundFile, IsACleanShortPcmSound)
{
    const Wav wav = readWav(dataPath(GetParam()));
    ASSERT_EQ(wav.problem, "") << GetParam();
    EXPECT_EQ(wav.format, 1) << "not PCM";
    EXPECT_EQ(wav.bits, 16);
    EXPECT_GE(wav.channels, 1);
    ASSERT_GT(wav.rate, 0u);
    ASSERT_FALSE(wav.samples.empty());

    // Samples hold one value per frame, so 22050 samples at 44100 Hz give 0.5 s.
    const double seconds = double(wav.samples.size()) / wav.rate;
    EXPECT_GE(seconds, 0.3) << GetParam();
    EXPECT_LE(seconds, 2.0) << GetParam();

    // Taken in int so abs of -32768 gives 32768 without overflowing int16_t.
    int peak = 0;
    for (int16_t s : wav.samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767) << "clips";
    EXPECT_GT(peak, 3000) << "all but silent";
    // No click: the sound rises from and falls back to silence.
    EXPECT_LT(std::abs(int(wav.samples.front())), 300);
    EXPECT_LT(std::abs(int(wav.samples.back())), 300);
}

// Test names may hold only letters, digits and underscores, so "Sounds/big win/0.wav" becomes
// "Sounds_big_win_0_wav".
INSTANTIATE_TEST_SUITE_P(Assets, SoundFile, testing::ValuesIn(expectedSounds()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(SoundRotations, FilesOfOneEventAllDiffer)
{
    for (const Rotation& r : kRotations) {
        // Keyed by first-channel samples, so two files with different headers but identical audio
        // still collide.
        std::map<std::vector<int16_t>, int> seen;
        for (int n = r.first; n <= r.last; ++n) {
            const Wav wav = readWav(dataPath(std::string("Sounds/") + r.folder + "/" + std::to_string(n) + ".wav"));
            ASSERT_EQ(wav.problem, "") << r.folder << " " << n;
            // emplace keeps the earlier entry, so it->second names the file this one duplicates.
            const auto [it, fresh] = seen.emplace(wav.samples, n);
            EXPECT_TRUE(fresh) << r.folder << ": " << n << ".wav sounds exactly like " << it->second << ".wav";
        }
    }
}

TEST(SoundRotations, ReaderRejectsWhatIsNoWav)
{
    const std::filesystem::path bad = std::filesystem::temp_directory_path() / "vantoro-not-a-wav.wav";
    // Writes a tiny file that readWav must not accept as a WAV.
    std::ofstream(bad, std::ios::binary) << "RIFF\x04\0\0\0WAVE";
    EXPECT_NE(readWav(bad).problem, "");
    std::filesystem::remove(bad);
    // An unopenable path must report exactly "missing".
    EXPECT_EQ(readWav(dataPath("Sounds/no such folder/1.wav")).problem, "missing");
}

} // namespace
