// Synthesizes every sound the game plays into its data folder:
//   vantoro-soundgen <data folder>
#include "sound_designs.h"
#include "wav_writer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

// Exits 2 on a wrong argument count or an empty folder name, 1 when any file failed, else 0 after
// one summary line.
int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: vantoro-soundgen <output folder>\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path root(argv[1]);
    int failures = 0, written = 0;
    // A failure for one sound is reported and counted but does not stop the others, so one run
    // shows every problem.
    for (const SoundFile& sound : soundCatalogue()) {
        const std::filesystem::path path = root / sound.path;
        std::error_code ec;
        // With an error_code, create_directories reports a failure instead of throwing; a folder
        // that already exists is no error.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            std::fprintf(stderr, "vantoro-soundgen: %s: %s\n", path.parent_path().c_str(), ec.message().c_str());
            ++failures;
            continue;
        }
        const synth::Track track = sound.make();
        const std::string problem = writeWav(path.string(), track.samples, synth::kRate);
        if (!problem.empty()) {
            std::fprintf(stderr, "vantoro-soundgen: %s\n", problem.c_str());
            ++failures;
        } else {
            ++written;
        }
    }
    // The timing line is printed only when every file was written.
    if (failures)
        return 1;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    std::printf("vantoro-soundgen: %d files in %lld ms\n", written, static_cast<long long>(ms));
    return 0;
}
