#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A small synthesizer: notes of a few timbres and noise strokes mixed into
// one mono track, then faded at both ends and scaled to a set peak.
namespace synth {

constexpr int kRate = 22050;

enum class Timbre {
    Bell,    // struck metal, long ring, inharmonic partials
    Glass,   // brighter, shorter bell
    Marimba, // soft wooden bar
    Pluck,   // plucked string
    Brass,   // a horn: a filtered sawtooth that brightens as it swells
    Organ,   // soft sustained pipe
};

struct Track {
    explicit Track(double seconds) : samples(size_t(seconds * kRate), 0.0f) {}
    std::vector<float> samples;
    double seconds() const { return double(samples.size()) / kRate; }
};

double midiHz(double midiNote);

// A note from `start` lasting `length` seconds (the held part; a short
// release follows), at `amp` (about 0..1 before the final scaling).
void note(Track& t, double start, double length, double hz, double amp, Timbre timbre);

// Filtered noise: `tone` 0 dark .. 1 bright; `decay` the time to fall to a
// third. Clicks of a cash drawer, a snare, a cymbal.
void noise(Track& t, double start, double length, double amp, double tone, double decay, uint32_t seed);

// A pitched drum (kick or timpani): a sine that falls in pitch.
void drum(Track& t, double start, double hz, double amp, double decay);

// Fades in over 4 ms and out over the last `fadeOut` seconds, removes any
// offset and scales the loudest sample to `peak` (below 1: never clips).
void finish(Track& t, double peak, double fadeOut = 0.03);

// A deterministic generator for the choices of each sound.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_state(seed) {}
    uint64_t next();
    int upTo(int n) { return int(next() % uint64_t(n)); } // 0..n-1
    double unit() { return double(next() >> 11) / double(1ull << 53); }
    double between(double a, double b) { return a + (b - a) * unit(); }

private:
    uint64_t m_state;
};

} // namespace synth
