#pragma once
#include <string>
#include <vector>

// Writes mono 16-bit PCM WAV. Samples are in -1..1; anything beyond is
// clamped. The file appears complete or not at all (written beside its final
// name, then renamed), mode 0644. Returns an empty string, or what went wrong.
std::string writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);
