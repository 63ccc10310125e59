// SPDX-License-Identifier: MIT
#include "Songs.h"

#include <cmath>
#include <vector>

namespace snd {

namespace {

// Composes the game's loops and effects from notes and short computed signals mixed into a Buffer.
// A loop starts from a Style: renderLoop sizes a wrapping buffer to whole bars, lays drums, bass
// and accompaniment bar by bar, then runs the melody over the whole loop, because its pitch
// carries on from bar to bar. Effects use one-shot buffers and place their sounds by hand, with
// times in seconds and pitches as MIDI notes. Each sound ends with finish, which sets the level
// and has to come after the last add. Seeds are fixed, so a sound renders the same each time.
struct Chord {
    int root;  // semitones above the key
    bool minor;
};

// minorKey picks the scale the melody keeps to, while each Chord carries its own third. With
// padComp set, held pads replace the arpeggio and comp is not read.
struct Style {
    double bpm;
    int key;  // MIDI note of the tonic, bass octave
    bool minorKey;
    std::vector<Chord> progression;  // one chord per bar, repeated
    Instrument lead, comp;
    bool fourOnFloor, padComp;
    uint32_t seed;
};

// A linear congruential generator on wrapping 32-bit arithmetic. The low bits of such a generator
// repeat with short periods, so below drops eight of them before taking the remainder. n must be
// above zero.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_s(seed) {}
    int below(int n) {
        m_s = m_s * 1664525u + 1013904223u;
        return static_cast<int>((m_s >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_s;
};

// Root, third and fifth from the bass octave up; callers shift them higher. In key 48 the chord
// {9, true} gives 57, 60 and 64.
std::vector<int> chordTones(const Style& st, const Chord& c) {
    return {st.key + c.root, st.key + c.root + (c.minor ? 3 : 4), st.key + c.root + 7};
}

bool inScale(const Style& st, int note) {
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
    // % keeps the sign of a negative left side, so 12 is added and the remainder taken again: note
    // 47 in key 48 gives -1, then 11, which is in the major scale.
    const int d = ((note - st.key) % 12 + 12) % 12;
    for (int s : st.minorKey ? minor : major) {
        if (s == d) return true;
    }
    return false;
}

// The chord tone (in any octave) nearest to `near`.
int nearestChordTone(const std::vector<int>& tones, int near) {
    // Only a strictly smaller distance replaces the best, so a tie goes to the earlier tone: for
    // 74 with tones 48, 52 and 55, both 72 and 76 are 2 away and 72 wins.
    int best = near, dist = 99;
    for (int t : tones) {
        for (int o = -3; o <= 4; ++o) {
            const int n = t + 12 * o;
            if (std::abs(n - near) < dist) {
                dist = std::abs(n - near);
                best = n;
            }
        }
    }
    return best;
}

// Drum notes pass pitch 0 because their voices do not read the frequency. Kicks fall on beats 0
// and 2 unless fourOnFloor fills in the others, and the hat is louder between beats than on them.
void addDrums(Buffer& b, const Style& st, double barStart, double beat, int bar) {
    for (int k = 0; k < 4; ++k) {
        const double t = barStart + k * beat;
        if (st.fourOnFloor || k % 2 == 0) b.add({t, 0.1, 0, 0.9, Instrument::Kick});
        if (k % 2 == 1) b.add({t, 0.1, 0, 0.45, Instrument::Snare});
        b.add({t + beat / 2, 0.05, 0, 0.5, Instrument::Hat});
        b.add({t, 0.05, 0, 0.25, Instrument::Hat});
    }
    // A pickup on the last sixteenth of each fourth bar leads into the next one; in an eight-bar
    // loop these are bars 3 and 7, counted from 0.
    if (bar % 4 == 3) b.add({barStart + 3.75 * beat, 0.05, 0, 0.35, Instrument::Snare});
    for (int k = 0; k < 16; ++k) b.add({barStart + k * beat / 4, 0.05, 0, k % 4 == 2 ? 0.22 : 0.1, Instrument::Shaker});
}

void addBass(Buffer& b, const Style& st, const Chord& c, double barStart, double beat) {
    const int root = st.key - 12 + c.root;
    // Each row is start in beats, semitones above the root, and length in beats: root, fifth,
    // root, then the octave just before the next bar.
    const double pattern[4][3] = {{0, 0, 0.9}, {1.5, 7, 0.4}, {2, 0, 0.9}, {3.5, 12, 0.4}};
    for (const auto& p : pattern) {
        b.add({barStart + p[0] * beat, p[2] * beat, root + p[1], 0.7, Instrument::Bass});
    }
}

void addComp(Buffer& b, const Style& st, const Chord& c, double barStart, double beat) {
    const std::vector<int> tones = chordTones(st, c);
    if (st.padComp) {
        // The notes stop 0.1 s before the bar line, but a pad's half-second release carries them
        // under the next chord, so the change is blended.
        for (int t : tones) b.add({barStart, 4 * beat - 0.1, t + 12.0, 0.18, Instrument::Pad});
        return;
    }
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int k = 0; k < 8; ++k) {
        b.add({barStart + k * beat / 2, beat / 2, tones[order[k]] + 12.0, k % 2 ? 0.22 : 0.3, st.comp});
    }
}

// A two-bar motif repeated with the chords, ending on the tonic.
void addMelody(Buffer& b, const Style& st, int bars, double beat) {
    // The order of draws is part of the tune: first the two rhythms, then the twelve steps. An
    // extra draw in between gives a different melody for the same seed.
    Dice dice(st.seed);
    static const std::vector<std::vector<double>> rhythms = {
        {0, 1, 1.5, 2, 3}, {0, 0.5, 1, 2, 2.5, 3}, {0, 1.5, 2, 3, 3.5}, {0, 1, 2, 2.5}};
    const std::vector<double>& a = rhythms[static_cast<size_t>(dice.below(4))];
    const std::vector<double>& bb = rhythms[static_cast<size_t>(dice.below(4))];
    int note = st.key + 24;
    std::vector<int> steps;
    for (int i = 0; i < 12; ++i) steps.push_back(dice.below(5) - 2);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = st.progression[static_cast<size_t>(bar) % st.progression.size()];
        const std::vector<int> tones = chordTones(st, c);
        const double barStart = bar * 4 * beat;
        // The last bar holds one tonic near where the line has arrived, whatever the chord, and
        // leaves 1.5 beats before the loop starts over.
        if (bar == bars - 1) {
            b.add({barStart, 2.5 * beat, static_cast<double>(nearestChordTone({st.key}, note)), 0.7, st.lead});
            continue;
        }
        const std::vector<double>& r = (bar % 2 == 0) ? a : bb;
        for (size_t k = 0; k < r.size(); ++k) {
            const double pos = r[k];
            const double next = (k + 1 < r.size()) ? r[k + 1] : 4.0;
            // Steps are -2 to 2, doubled to at most 4 semitones either way. Odd bars read the list
            // from entry 5, so the two halves of the motif differ while each half repeats its
            // moves two bars later.
            note += steps[(k + static_cast<size_t>(bar % 2) * 5) % steps.size()] * 2;
            // Steers the line back towards its register, 17 to 31 semitones above the key. In key
            // 48, a 64 becomes 69 and an 80 becomes 73.
            if (note < st.key + 17) note += 5;
            if (note > st.key + 31) note -= 7;
            const bool strong = std::fmod(pos, 1.0) == 0.0;
            // Notes on a beat snap to the chord and the rest may pass between its tones. The loop
            // below then raises a note outside the scale; neighbouring scale notes are at most 2
            // semitones apart, so one step is enough.
            int n = strong ? nearestChordTone(tones, note) : note;
            while (!inScale(st, n)) ++n;
            const Note played{barStart + pos * beat, (next - pos) * beat * 0.9, static_cast<double>(n),
                              strong ? 0.6 : 0.45, st.lead};
            b.add(played);
            // A soft dotted-eighth echo gives the lead some room.
            b.add({played.start + 0.75 * beat, played.length, played.pitch, played.velocity * 0.25, st.lead});
            // The next step starts from the pitch actually played, so the snapping shapes the rest
            // of the line.
            note = n;
        }
    }
}

// The length is exactly the bars, so the loop repeats in time: at 104 bpm, 8 bars are 32 beats,
// about 18.5 s. Notes ringing past the end wrap round to the start.
Buffer renderLoop(const Style& st, int bars) {
    const double beat = 60.0 / st.bpm;
    Buffer b(bars * 4 * beat, true);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = st.progression[static_cast<size_t>(bar) % st.progression.size()];
        const double start = bar * 4 * beat;
        addDrums(b, st, start, beat, bar);
        addBass(b, st, c, start, beat);
        addComp(b, st, c, start, beat);
    }
    addMelody(b, st, bars, beat);
    // Quieter than the effects, so a find or a miss is heard over the music.
    b.finish(0.55, 0.004);
    return b;
}

}  // namespace

Buffer menuLoop() {
    // C major, I-vi-IV-V, marimba over soft pads: relaxed and sunny.
    Style st{104,   48,   false, {{0, false}, {9, true}, {5, false}, {7, false}}, Instrument::Marimba, Instrument::Pad,
             false, true, 1};
    return renderLoop(st, 8);
}

// which counts from 1 and must not be lower, since 0 would give a negative index. Higher values
// wrap, so 5 plays the same as 1.
Buffer battleLoop(int which) {
    std::vector<Style> styles = {
        {124,
         45,
         true,
         {{0, true}, {8, false}, {3, false}, {10, false}},
         Instrument::Pluck,
         Instrument::Marimba,
         true,
         false,
         11},
        {116,
         53,
         false,
         {{0, false}, {5, false}, {9, true}, {7, false}},
         Instrument::Bell,
         Instrument::Pluck,
         false,
         false,
         22},
        {128,
         50,
         true,
         {{0, true}, {5, false}, {0, true}, {7, true}},
         Instrument::Marimba,
         Instrument::Pluck,
         true,
         false,
         33},
        {112,
         55,
         false,
         {{0, false}, {4, true}, {5, false}, {7, false}},
         Instrument::Pluck,
         Instrument::Pad,
         false,
         true,
         44},
    };
    const Style& st = styles[static_cast<size_t>((which - 1) % 4)];
    return renderLoop(st, 8);
}

Buffer buttonClick() {
    Buffer b(0.12, false);
    b.addSignal(0, 0.1, [](double t) {
        // f is multiplied by t again in the sine, so the heard pitch climbs twice as fast as f
        // does, from 700 Hz towards 2500 Hz.
        const double f = 700 + 900 * t / 0.1;
        return std::exp(-t * 45) * std::sin(2 * kPi * f * t) * std::min(1.0, t * 3000);
    });
    b.add({0, 0.05, 84, 0.4, Instrument::Marimba});
    b.finish(0.7, 0.005);
    return b;
}

// Bells ring for a fixed 1.6 s whatever the note's length, so the buffer's end cuts them off and
// the 20 ms fade in finish smooths the cut.
Buffer findChime() {
    Buffer b(0.9, false);
    b.add({0.0, 0.2, 88, 0.8, Instrument::Bell});   // E6
    b.add({0.08, 0.2, 91, 0.7, Instrument::Bell});  // G6
    b.add({0.16, 0.4, 96, 0.8, Instrument::Bell});  // C7
    b.finish(0.75, 0.02);
    return b;
}

// Two pulses with 30 ms of silence between them. Odd harmonics at 1/h approximate a square wave,
// which makes the buzz; the two ramps keep each pulse from clicking at its ends.
Buffer missBuzz() {
    Buffer b(0.42, false);
    for (int pulse = 0; pulse < 2; ++pulse) {
        b.addSignal(pulse * 0.2, 0.17, [](double t) {
            const double f = 150 - 40 * t;
            double s = 0;
            for (int h = 1; h <= 9; h += 2) s += std::sin(2 * kPi * f * h * t) / h;
            return s * std::min(1.0, t * 400) * std::min(1.0, (0.17 - t) * 60);
        });
    }
    b.finish(0.7, 0.005);
    return b;
}

Buffer curtainSweep() {
    Buffer b(0.75, false);
    // The noise and filter state live outside the lambda and are captured by reference, because
    // each sample continues from the one before. The seed must not be 0, or the xorshift would
    // stay at 0.
    uint32_t noise = 12345;
    double low = 0, band = 0;
    b.addSignal(0, 0.72, [&](double t) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double n = (noise / 2147483648.0) - 1.0;
        // A state-variable filter whose centre sweeps up: the swish of a curtain.
        const double fc = 300 + 3500 * (t / 0.72);
        const double f = 2 * std::sin(kPi * fc / kRate);
        low += f * band;
        const double high = n - low - 0.4 * band;
        band += f * high;
        const double env = std::sin(kPi * t / 0.72);
        return band * env * env;
    });
    b.add({0.05, 0.5, 72, 0.15, Instrument::Pad});
    b.add({0.15, 0.4, 79, 0.12, Instrument::Pad});
    b.finish(0.6, 0.01);
    return b;
}

Buffer winJingle() {
    Buffer b(2.4, false);
    const int arp[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) b.add({i * 0.12, 0.12, static_cast<double>(arp[i]), 0.7, Instrument::Brass});
    for (int n : {72, 76, 79, 84}) b.add({0.5, 1.1, static_cast<double>(n), 0.45, Instrument::Brass});
    // The start time follows the pitch, which spreads the chord upwards: 84 sounds at 0.5 s, 88 at
    // 0.58, 91 at 0.64 and 96 at 0.74.
    for (int n : {84, 88, 91, 96}) b.add({0.5 + (n - 84) * 0.02, 0.3, static_cast<double>(n), 0.4, Instrument::Bell});
    b.add({0.5, 0.1, 0, 0.8, Instrument::Kick});
    b.add({0.5, 0.1, 0, 0.5, Instrument::Snare});
    b.add({0.5, 1.2, 48, 0.6, Instrument::Bass});
    b.finish(0.8, 0.05);
    return b;
}

Buffer failJingle() {
    Buffer b(2.2, false);
    const int fall[3] = {67, 66, 65};
    // Three falling semitones, 67 to 65, lead to the 64 below, which is built by hand because a
    // Note has one fixed pitch.
    for (int i = 0; i < 3; ++i) b.add({i * 0.3, 0.26, static_cast<double>(fall[i]), 0.6, Instrument::Brass});
    // The last note droops a little as it fades.
    b.addSignal(0.9, 1.1, [](double t) {
        const double f = midiToHz(64) * (1 - 0.03 * t);
        const double vib = 1 + 0.012 * std::sin(2 * kPi * 6 * t);
        double s = 0;
        for (int h = 1; h <= 6; ++h) s += std::sin(2 * kPi * f * vib * h * t) / h;
        return 0.35 * s * std::min(1.0, t * 30) * std::max(0.0, 1 - t / 1.1);
    });
    b.add({0.9, 1.0, 40, 0.5, Instrument::Bass});
    b.finish(0.75, 0.05);
    return b;
}

Buffer challengeEnd() {
    Buffer b(2.8, false);
    // The roll swells from 0.2 to 0.59, its last hit at 0.65 s, so that the kick and chord at 0.7
    // s land on the next step.
    for (int i = 0; i < 14; ++i) b.add({i * 0.05, 0.04, 0, 0.2 + i * 0.03, Instrument::Snare});
    b.add({0.7, 0.1, 0, 0.9, Instrument::Kick});
    for (int n : {67, 72, 76, 79}) b.add({0.7, 1.4, static_cast<double>(n), 0.45, Instrument::Brass});
    for (int n : {79, 84, 88, 91}) b.add({0.7 + (n - 79) * 0.015, 0.3, static_cast<double>(n), 0.35, Instrument::Bell});
    b.add({0.7, 1.5, 43, 0.6, Instrument::Bass});
    b.finish(0.8, 0.05);
    return b;
}

}  // namespace snd
