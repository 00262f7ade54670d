/*
 * Renders notes, noise strokes and pitched drums by adding samples into a Track whose length the
 * caller has already set; nothing here grows the buffer, so any sound running past its end is cut
 * off. note picks one of three methods per timbre: summed decaying sines read from a shared table,
 * a filtered polyBLEP sawtooth for brass, or a Karplus-Strong delay line for pluck. Sounds are
 * mixed first, and finish runs once at the end to filter, fade and normalise the whole track. Dice
 * turns a seed into a fixed sequence, so the same calls render the same samples.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// At 22050 Hz this is 9922.5 Hz, safely under the 11025 Hz Nyquist limit, so no partial folds back
// as an alias.
constexpr double kNyquistGuard = 0.45 * kRate; // partials above this are left out

// A sine by table, much faster than std::sin and plenty exact for sound.
struct SineTable {
    static constexpr int kSize = 8192;
    // One extra entry, equal to the value at a full cycle, lets the interpolation read v[i + 1] at
    // the last index without wrapping.
    std::array<float, kSize + 1> v{};
    SineTable()
    {
        for (int i = 0; i <= kSize; ++i)
            v[size_t(i)] = float(std::sin(kTwoPi * i / kSize));
    }
    // phase in cycles
    float operator()(double phase) const
    {
        // Keeps only the fractional cycle, so callers may pass an ever-growing phase: 2.25 becomes
        // 0.25, index 2048, value 1.
        phase -= std::floor(phase);
        const double x = phase * kSize;
        const int i = int(x);
        const float f = float(x - i);
        return v[size_t(i)] + (v[size_t(i) + 1] - v[size_t(i)]) * f;
    }
};

const SineTable& sine()
{
    // Built once on first use; a function-local static is initialised thread-safely.
    static const SineTable table;
    return table;
}

// A smooth rise from 0 to 1 over `len` seconds (no click at the start).
double rise(double t, double len)
{
    if (t >= len)
        return 1.0;
    // Half a cosine: 0.5 at len / 2, with zero slope at both ends.
    return 0.5 - 0.5 * std::cos(M_PI * t / len);
}

struct Partial {
    double ratio;
    double amp;
    double decay; // seconds to fall to 1/e
};

// Each partial is rendered on its own pass and summed in, with its own exponential decay, starting
// at amp times the partial's amp.
void additive(Track& tr, double start, double length, double hz, double amp, const std::vector<Partial>& partials,
              double attack, double release)
{
    const SineTable& s = sine();
    const size_t first = size_t(std::max(0.0, start) * kRate);
    const size_t count = size_t((length + release) * kRate);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f >= kNyquistGuard)
            continue;
        const double step = f / kRate;
        // Multiplying by this every sample makes the level fall to 1/e after decay seconds; for a
        // 0.9 s decay it is exp(-1 / 19845).
        const double fall = std::exp(-1.0 / (p.decay * kRate));
        double level = amp * p.amp;
        for (size_t i = 0; i < count && first + i < tr.samples.size(); ++i) {
            const double t = double(i) / kRate;
            double e = level * rise(t, attack);
            if (t > length)
                e *= 0.5 + 0.5 * std::cos(M_PI * std::min(1.0, (t - length) / release));
            // The phase comes from the sample index, not a running sum, so no rounding error
            // builds up.
            tr.samples[first + i] += float(e * s(step * double(i)));
            level *= fall;
        }
    }
}

// A band-limited sawtooth step correction (polyBLEP).
double blep(double phase, double step)
{
    // Within one step either side of the wrap, a polynomial smooths the sawtooth's jump; elsewhere
    // it adds nothing. Subtracting it from the plain sawtooth reduces aliasing.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

void brass(Track& tr, double start, double length, double hz, double amp)
{
    const size_t first = size_t(std::max(0.0, start) * kRate);
    const double attack = 0.035, release = 0.09;
    const size_t count = size_t((length + release) * kRate);
    const double step = hz / kRate;
    double phase = 0, low1 = 0, low2 = 0;
    for (size_t i = 0; i < count && first + i < tr.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // Swell, settle to a sustain, release after the held part.
        double e = rise(t, attack) * (0.75 + 0.25 * std::exp(-(t - attack) / 0.12));
        // Before the attack ends, the exponential term above would exceed 1, so the plain rise is
        // used instead; at t = attack both give 1, and the sustain then sinks toward 0.75.
        if (t < attack)
            e = rise(t, attack);
        if (t > length)
            e *= 0.5 + 0.5 * std::cos(M_PI * std::min(1.0, (t - length) / release));
        // A little vibrato once the note has settled.
        const double vib = t > 0.18 ? 0.004 * std::sin(kTwoPi * 5.5 * t) * rise(t - 0.18, 0.1) : 0.0;
        // The vibrato is at most 0.4 % of the pitch at 5.5 Hz, faded in over 0.1 s once 0.18 s
        // have passed.
        phase += step * (1.0 + vib);
        phase -= std::floor(phase);
        const double saw = 2.0 * phase - 1.0 - blep(phase, step);
        // Brighter while loud, like a real horn.
        const double cutoff = std::min(8000.0, hz * (1.2 + 5.0 * e));
        const double k = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
        // Two one-pole low-passes in series, with k as the shared coefficient, give a steeper
        // roll-off than one.
        low1 += k * (saw - low1);
        low2 += k * (low1 - low2);
        tr.samples[first + i] += float(amp * e * low2);
    }
}

void pluck(Track& tr, double start, double length, double hz, double amp)
{
    // Karplus-Strong: a burst of noise circulating in a damped delay line.
    const size_t first = size_t(std::max(0.0, start) * kRate);
    const double release = 0.05;
    const size_t count = size_t((length + release) * kRate);
    // The period is truncated to whole samples, so the pitch is kRate / period: 440 Hz gives 50
    // samples, which sounds at 441 Hz.
    const size_t period = std::max<size_t>(2, size_t(kRate / hz));
    std::vector<double> line(period);
    // Seeding from the pitch gives every note of one pitch the same noise burst.
    Dice dice(uint64_t(hz * 1000));
    double prev = 0;
    for (double& v : line) {
        const double n = dice.between(-1, 1);
        v = 0.5 * (n + prev); // softened pick
        prev = n;
    }
    size_t pos = 0;
    for (size_t i = 0; i < count && first + i < tr.samples.size(); ++i) {
        const double t = double(i) / kRate;
        const size_t nextPos = (pos + 1) % period;
        const double out = line[pos];
        // Averaging neighbours dulls the tone on each pass, and 0.996 shrinks it, so the string
        // rings down without any envelope.
        line[pos] = 0.996 * 0.5 * (line[pos] + line[nextPos]);
        pos = nextPos;
        double e = rise(t, 0.002);
        if (t > length)
            e *= 0.5 + 0.5 * std::cos(M_PI * std::min(1.0, (t - length) / release));
        tr.samples[first + i] += float(amp * e * out);
    }
}

} // namespace

double midiHz(double midiNote)
{
    // Note 69 is 440 Hz and every 12 notes double it: 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

void note(Track& t, double start, double length, double hz, double amp, Timbre timbre)
{
    switch (timbre) {
    case Timbre::Bell:
        // Partials are {ratio, amplitude, decay seconds}, followed by attack and release times.
        additive(t, start, length, hz, amp,
                 {{1, 1, 0.9}, {2.0, 0.45, 0.6}, {2.76, 0.35, 0.35}, {5.4, 0.18, 0.18}, {8.93, 0.08, 0.1}}, 0.003,
                 0.06);
        break;
    case Timbre::Glass:
        additive(t, start, length, hz, amp,
                 {{1, 1, 0.35}, {2.0, 0.3, 0.25}, {3.0, 0.22, 0.15}, {4.2, 0.12, 0.08}, {6.8, 0.06, 0.05}}, 0.002,
                 0.04);
        break;
    case Timbre::Marimba:
        additive(t, start, length, hz, amp, {{1, 1, 0.22}, {3.93, 0.22, 0.05}, {9.2, 0.05, 0.02}}, 0.004, 0.05);
        break;
    case Timbre::Organ:
        // Decays of several seconds leave the organ nearly steady over any note used here.
        additive(t, start, length, hz, amp, {{1, 1, 6}, {2, 0.45, 5}, {3, 0.25, 4}, {4, 0.12, 3}, {6, 0.05, 2}},
                 0.025, 0.12);
        break;
    case Timbre::Pluck:
        pluck(t, start, length, hz, amp);
        break;
    case Timbre::Brass:
        brass(t, start, length, hz, amp);
        break;
    }
}

void noise(Track& t, double start, double length, double amp, double tone, double decay, uint32_t seed)
{
    Dice dice(seed * 2654435761ull + 1);
    const size_t first = size_t(std::max(0.0, start) * kRate);
    const size_t count = size_t(length * kRate);
    // The smoothing coefficient runs from 0.05 at tone 0 (dark) to 0.95 at tone 1 (bright).
    const double k = 0.05 + 0.9 * std::clamp(tone, 0.0, 1.0);
    double low = 0, prevLow = 0;
    for (size_t i = 0; i < count && first + i < t.samples.size(); ++i) {
        const double time = double(i) / kRate;
        const double n = dice.between(-1, 1);
        low += k * (n - low);
        // Bright noise loses its lowest part, so it hisses rather than rumbles.
        const double out = tone > 0.6 ? low - prevLow * 0.9 : low;
        prevLow = low;
        double e = rise(time, 0.002) * std::exp(-time / decay);
        // The last 20 ms, or a third of a shorter stroke, fade to zero so the stroke ends without
        // a click: 0.018 s gives a 6 ms tail.
        const double tail = std::min(0.02, length / 3);
        if (time > length - tail)
            e *= 0.5 + 0.5 * std::cos(M_PI * (time - (length - tail)) / tail);
        t.samples[first + i] += float(amp * e * out);
    }
}

// The drum lasts five decay times (0.18 gives 0.9 s), and its pitch starts at 1.6 times hz and
// settles toward hz with a 30 ms time constant.
void drum(Track& t, double start, double hz, double amp, double decay)
{
    const SineTable& s = sine();
    const size_t first = size_t(std::max(0.0, start) * kRate);
    const size_t count = size_t(decay * 5 * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < t.samples.size(); ++i) {
        const double time = double(i) / kRate;
        const double f = hz * (1.0 + 0.6 * std::exp(-time / 0.03));
        phase += f / kRate;
        double e = rise(time, 0.003) * std::exp(-time / decay);
        // The last 20 ms fall linearly to zero.
        if (i + size_t(0.02 * kRate) > count)
            e *= double(count - i) / (0.02 * kRate);
        t.samples[first + i] += float(amp * e * s(phase));
    }
}

// The order matters: filtering first, then fading, then scaling last, so the loudest remaining
// sample lands exactly on peak.
void finish(Track& t, double peak, double fadeOut)
{
    auto& v = t.samples;
    if (v.empty())
        return;
    // A gentle high-pass (about 3 Hz) takes out any offset a plucked string
    // or a drum leaves behind, without the step that subtracting it would make.
    double previousIn = 0, previousOut = 0;
    for (float& s : v) {
        const double out = s - previousIn + 0.999 * previousOut;
        previousIn = s;
        previousOut = out;
        s = float(out);
    }
    // 4 ms is 88 samples; the min keeps very short tracks in range.
    const size_t in = std::min(v.size(), size_t(0.004 * kRate));
    for (size_t i = 0; i < in; ++i)
        v[i] *= float(rise(double(i) / kRate, 0.004));
    const size_t out = std::min(v.size(), size_t(fadeOut * kRate));
    for (size_t i = 0; i < out; ++i)
        v[v.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(M_PI * double(i) / double(out)));
    float loudest = 0;
    for (float s : v)
        loudest = std::max(loudest, std::fabs(s));
    // A silent track stays silent instead of being divided by zero.
    if (loudest > 0)
        for (float& s : v)
            s *= float(peak / loudest);
}

uint64_t Dice::next()
{
    // splitmix64
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    // Each call adds a fixed odd constant to the state and returns a mix of the result, so the
    // state passes through all 2^64 values before repeating.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace synth
