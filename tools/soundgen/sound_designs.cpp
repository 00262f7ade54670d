#include "sound_designs.h"

#include <algorithm>
#include <array>
#include <cstdint>

using synth::Dice;
using synth::Timbre;
using synth::Track;

namespace {

// Scale degrees (0 = the key note, 7 = an octave up) to semitones, in major.
double degree(int root, int d)
{
    static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    const int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
    const int step = d - octave * 7;
    return synth::midiHz(root + 12 * octave + major[size_t(step)]);
}

uint64_t seedOf(const char* event, int n)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a of the event's name
    for (const char* c = event; *c; ++c)
        h = (h ^ uint8_t(*c)) * 1099511628211ull;
    return h ^ (uint64_t(n) * 0x9e3779b97f4a7c15ull);
}

// Keys move round the circle of fifths with the file number, so neighbours
// in a rotation never share a key.
int keyOf(int base, int n) { return base + (n * 7) % 12; }

struct Step {
    double beats;
    int degree;
};

// A welcome: a rising figure, then a warm chord.
Track startup(int n)
{
    static const std::vector<std::vector<int>> motifs{
        {0, 2, 4, 7}, {0, 4, 7, 9, 7}, {4, 2, 4, 7}, {0, 4, 2, 5, 4, 7}, {0, 1, 2, 4}, {7, 4, 5, 7}, {0, 4, 7, 11}};
    Dice dice(seedOf("startup", n));
    const int root = keyOf(55, n);
    const double beat = 0.085 + 0.012 * (n % 4);
    const auto& motif = motifs[size_t(n) % motifs.size()];
    const Timbre lead = std::array{Timbre::Pluck, Timbre::Marimba, Timbre::Bell}[size_t(n / 7) % 3];
    const double chordAt = double(motif.size()) * beat;
    const double chordLength = 0.45 + 0.1 * dice.unit();
    Track t(chordAt + chordLength + 0.3);
    for (size_t i = 0; i < motif.size(); ++i)
        synth::note(t, double(i) * beat, beat * 0.9, degree(root + 12, motif[i]), 0.5, lead);
    for (int d : {0, 2, 4, 7})
        synth::note(t, chordAt, chordLength, degree(root, d), 0.22, Timbre::Organ);
    synth::note(t, chordAt, chordLength, degree(root + 12, 7), 0.35, Timbre::Bell);
    synth::finish(t, 0.8, 0.12);
    return t;
}

// A fanfare of horns, the last note held over a chord and a drum.
Track bigWin(int n)
{
    static const std::vector<std::vector<Step>> fanfares{
        {{0.5, 0}, {0.5, 0}, {0.5, 0}, {1.5, 4}, {0.5, 2}, {0.5, 4}},
        {{0.5, 0}, {0.5, 2}, {0.5, 4}, {1, 7}, {0.5, 4}},
        {{0.5, 4}, {0.5, 4}, {0.5, 4}, {1.5, 7}, {0.5, 7}, {0.5, 9}},
        {{1, 0}, {0.5, 4}, {0.5, 7}, {1, 9}, {0.5, 7}},
        {{0.5, 7}, {0.5, 4}, {0.5, 7}, {0.5, 9}, {1, 11}},
        {{0.5, 0}, {0.5, 0}, {1, 4}, {0.5, 4}, {0.5, 7}},
    };
    Dice dice(seedOf("big win", n));
    // Six fanfares in six keys: every file of the rotation is its own pair.
    const int root = keyOf(55, n / 6);
    const double beat = 0.2 + 0.03 * (n % 3);
    const auto& fanfare = fanfares[size_t(n) % fanfares.size()];
    double at = 0;
    Track t(2.0);
    for (const Step& s : fanfare) {
        synth::note(t, at, s.beats * beat * 0.85, degree(root, s.degree), 0.45, Timbre::Brass);
        synth::note(t, at, s.beats * beat * 0.85, degree(root - 12, s.degree), 0.2, Timbre::Brass);
        at += s.beats * beat;
    }
    const double hold = std::min(0.7, 1.75 - at);
    synth::note(t, at, hold, degree(root, 7), 0.5, Timbre::Brass);
    for (int d : {0, 2, 4})
        synth::note(t, at, hold, degree(root - 12, d), 0.22, Timbre::Brass);
    synth::drum(t, at, 70 + dice.between(0, 15), 0.8, 0.18);
    if (n % 2 == 0) // a sparkle over every other fanfare
        for (int i = 0; i < 4; ++i)
            synth::note(t, at + 0.06 * i, 0.25, degree(root + 12, 7 + 2 * i), 0.18, Timbre::Glass);
    t.samples.resize(size_t(std::min(1.98, at + hold + 0.2) * synth::kRate));
    synth::finish(t, 0.85, 0.12);
    return t;
}

// A short bright chime of two or three notes.
Track smallWin(int n)
{
    static const std::vector<std::vector<int>> chimes{{0, 4}, {0, 7}, {0, 2, 4}, {2, 4}, {4, 7}, {0, 4, 7}, {0, 9}};
    Dice dice(seedOf("small win", n));
    const int root = keyOf(72, n);
    const auto& chime = chimes[size_t(n) % chimes.size()];
    const double gap = 0.06 + 0.012 * (n % 4);
    const Timbre timbre = n % 2 ? Timbre::Glass : Timbre::Bell;
    const double ring = 0.22 + 0.06 * dice.unit();
    Track t(double(chime.size() - 1) * gap + ring + 0.12);
    for (size_t i = 0; i < chime.size(); ++i)
        synth::note(t, double(i) * gap, ring, degree(root, chime[i]), 0.5, timbre);
    synth::finish(t, 0.7, 0.06);
    return t;
}

// A soft, short cue: one or two low wooden notes, mostly falling. Twelve
// keys times six shapes: no two files of the rotation alike.
Track nothing(int n)
{
    static const std::vector<std::vector<int>> shapes{{0}, {0, -1}, {0, -2}, {2, 0}, {1, -1}, {0, -3}};
    Dice dice(seedOf("nothing", n));
    const int root = keyOf(55, n);
    const auto& shape = shapes[size_t(n / 12) % shapes.size()];
    const double gap = 0.09 + 0.01 * (n % 4);
    const double ring = 0.16 + 0.04 * dice.unit();
    Track t(double(shape.size() - 1) * gap + ring + 0.16);
    for (size_t i = 0; i < shape.size(); ++i)
        synth::note(t, double(i) * gap, ring, degree(root, shape[i]), i == 0 ? 0.5 : 0.45, Timbre::Marimba);
    synth::finish(t, 0.45, 0.05);
    return t;
}

// A cash register: keys clack, the drawer rolls out, the bell rings and a
// few coins settle.
Track resetCreds(int n)
{
    Dice dice(seedOf("reset creds", n));
    Track t(1.05 + 0.15 * dice.unit());
    // Eight bell pitches times four counts of keys and coins.
    const int keys = 2 + (n / 8) % 3;
    double at = 0;
    for (int i = 0; i < keys; ++i) {
        synth::noise(t, at, 0.018, 0.5, 0.9, 0.006, uint32_t(n * 31 + i));
        synth::drum(t, at, 300 + 40 * i, 0.15, 0.01);
        at += 0.06 + 0.02 * dice.unit();
    }
    // The drawer: a rattle of small strokes.
    for (int i = 0; i < 6; ++i)
        synth::noise(t, at + 0.02 * i, 0.02, 0.25 - 0.02 * i, 0.5, 0.01, uint32_t(n * 53 + i));
    at += 0.12;
    const int bell = 90 + (n % 8);
    synth::note(t, at, 0.55, synth::midiHz(bell), 0.45, Timbre::Bell);
    synth::note(t, at + 0.045, 0.5, synth::midiHz(bell + 4), 0.4, Timbre::Bell);
    const int coins = 3 + (n / 8) % 4;
    for (int i = 0; i < coins; ++i)
        synth::note(t, at + 0.18 + 0.07 * i + 0.03 * dice.unit(), 0.08, synth::midiHz(100 + dice.upTo(8)),
                    0.15, Timbre::Glass);
    synth::finish(t, 0.8, 0.1);
    return t;
}

// The About box: a friendly rising bell arpeggio over a soft chord.
Track aboutChime()
{
    Track t(1.4);
    const int root = 67;
    const int arpeggio[] = {0, 2, 4, 7};
    for (int i = 0; i < 4; ++i)
        synth::note(t, 0.13 * i, 0.6, degree(root, arpeggio[i]), 0.4, Timbre::Bell);
    for (int d : {0, 2, 4})
        synth::note(t, 0.35, 0.7, degree(root - 12, d), 0.12, Timbre::Organ);
    synth::finish(t, 0.75, 0.15);
    return t;
}

// A super win: a drum roll swelling into a full fanfare with a cymbal.
Track superWin(int n)
{
    Dice dice(seedOf("super", n));
    const int root = 53 + (n * 5) % 12;
    Track t(1.95);
    const double roll = 0.4;
    for (double at = 0; at < roll; at += 0.032)
        synth::noise(t, at, 0.03, 0.1 + 0.35 * at / roll, 0.75, 0.02, uint32_t(at * 1000) + uint32_t(n));
    const int run[] = {0, 2, 4, 7};
    double at = roll;
    const double beat = 0.085 + 0.01 * (n % 3);
    for (int d : run) {
        synth::note(t, at, beat * 0.9, degree(root + 12, d), 0.4, Timbre::Brass);
        synth::note(t, at, beat * 0.9, degree(root, d), 0.2, Timbre::Brass);
        at += beat;
    }
    const double hold = 0.75;
    for (int d : {0, 4, 7, 9})
        synth::note(t, at, hold, degree(root, d), 0.25, Timbre::Brass);
    synth::note(t, at, hold, degree(root + 12, 7), 0.4, Timbre::Brass);
    synth::drum(t, at, 65, 0.9, 0.25);
    synth::noise(t, at, 0.9, 0.2, 0.95, 0.25, uint32_t(7 * n + 1)); // the cymbal
    for (int i = 0; i < 6; ++i)
        synth::note(t, at + 0.05 * i, 0.3, degree(root + 24, i * 2 + dice.upTo(2)), 0.14, Timbre::Glass);
    synth::finish(t, 0.88, 0.2);
    return t;
}

// A farewell: a slow falling figure that settles on the key note.
Track quitting(int n)
{
    static const std::vector<std::vector<int>> motifs{
        {7, 4, 2, 0}, {9, 7, 4, 0}, {4, 2, 1, 0}, {7, 5, 4, 2, 0}, {11, 9, 7, 4}, {7, 4, 0}};
    const int root = keyOf(60, n);
    const double beat = 0.15 + 0.02 * (n % 3);
    const auto& motif = motifs[size_t(n) % motifs.size()];
    const Timbre lead = std::array{Timbre::Bell, Timbre::Pluck, Timbre::Marimba}[size_t(n / 6) % 3];
    const double endAt = double(motif.size() - 1) * beat;
    const double hold = std::min(0.6, 1.85 - endAt - 0.2);
    Track t(endAt + hold + 0.2);
    for (size_t i = 0; i < motif.size(); ++i) {
        const bool last = i + 1 == motif.size();
        synth::note(t, double(i) * beat, last ? hold : beat * 0.9, degree(root, motif[i]), 0.45, lead);
    }
    for (int d : {-7, -3, 0})
        synth::note(t, endAt, hold, degree(root, d), 0.14, Timbre::Organ);
    synth::finish(t, 0.75, 0.2);
    return t;
}

// For a file that is missing: a plain two-note ding.
Track fallback()
{
    Track t(0.6);
    synth::note(t, 0, 0.3, synth::midiHz(76), 0.5, Timbre::Bell);
    synth::note(t, 0.15, 0.3, synth::midiHz(72), 0.5, Timbre::Bell);
    synth::finish(t, 0.7, 0.08);
    return t;
}

void addRange(std::vector<SoundFile>& list, const std::string& folder, int from, int to, Track (*make)(int))
{
    for (int n = from; n <= to; ++n)
        list.push_back({"Sounds/" + folder + "/" + std::to_string(n) + ".wav", [make, n] { return make(n); }});
}

} // namespace

std::vector<SoundFile> soundCatalogue()
{
    std::vector<SoundFile> list;
    addRange(list, "startup", 1, 35, startup);
    addRange(list, "big win", 0, 35, bigWin);
    addRange(list, "small win", 0, 50, smallWin);
    addRange(list, "nothing", 0, 70, nothing);
    addRange(list, "reset creds", 0, 31, resetCreds);
    list.push_back({"Sounds/misc/2.wav", aboutChime});
    addRange(list, "misc", 3, 7, superWin);
    addRange(list, "quitting", 1, 35, quitting);
    list.push_back({"Sounds/default.wav", fallback});
    return list;
}
