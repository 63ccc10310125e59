// SPDX-License-Identifier: MIT
// A tiny additive/noise synthesiser: instruments are functions of time since the note
// began, mixed into a mono buffer. A loop buffer wraps notes that ring past its end back
// onto its start, so the loop joins without a break.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

double midiToHz(double note);

enum class Instrument { Marimba, Bell, Pluck, Bass, Pad, Brass, Kick, Snare, Hat, Shaker };

struct Note {
    double start;     // seconds
    double length;    // seconds the note is held
    double pitch;     // MIDI note number (ignored by drums)
    double velocity;  // 0..1
    Instrument instrument;
};

class Buffer {
public:
    Buffer(double seconds, bool loop);
    void add(const Note& note);
    // Adds an arbitrary signal f(t) at the given start, for effects.
    template <typename F>
    void addSignal(double start, double seconds, F f) {
        const long from = static_cast<long>(start * kRate);
        const long count = static_cast<long>(seconds * kRate);
        for (long i = 0; i < count; ++i) at(from + i) += f(static_cast<double>(i) / kRate);
    }
    // Peak to the given level, a gentle saturation, and short fades at the ends.
    void finish(double peak, double fadeSeconds);
    const std::vector<float>& samples() const { return m_samples; }
    double seconds() const { return static_cast<double>(m_samples.size()) / kRate; }

private:
    float& at(long index);
    std::vector<float> m_samples;
    bool m_loop;
    float m_sink = 0;
};

// Length in seconds an instrument keeps sounding after a note of the given length.
double ringTime(Instrument instrument, double length);
// One sample of an instrument, t seconds into the note.
struct VoiceState {
    uint32_t noise;
    double last = 0;  // previous noise sample, for the hat's high-pass
};
double voice(Instrument instrument, double hz, double t, double length, VoiceState& state);

}  // namespace snd
