#pragma once
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

// Every sound the game's rotations can ask for, as a path under the data
// folder ("Sounds/big win/12.wav") and the recipe that makes it. Sounds of
// one event share a character; the file number picks key, tempo, motif and
// timbre, so successive plays of one event differ.
struct SoundFile {
    std::string path;
    std::function<synth::Track()> make;
};

std::vector<SoundFile> soundCatalogue();
