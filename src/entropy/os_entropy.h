#pragma once
#include <cstdint>
#include <span>

// Fills `out` from the kernel's generator (getrandom, or /dev/urandom where
// that is missing). False when neither gave every byte asked for.
bool readOsEntropy(std::span<uint8_t> out);
