// SPDX-License-Identifier: MIT
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

// Turns notes into samples. Buffer::add converts the pitch to hertz, asks ringTime how long the
// instrument sounds, and mixes voice over that span; voice computes one sample from the time since
// the note began, with a VoiceState carrying noise from sample to sample. Buffer::at decides what
// happens beyond the ends: a loop wraps, a one-shot drops. finish then scales, softly saturates
// and fades the whole mix, so it belongs after the last note.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace {

// A xorshift step scaled to -1 up to just below 1. The state must start nonzero: zero maps to
// itself and would give a constant -1.
double white(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state / 2147483648.0) - 1.0;
}

// A linear rise, a hold until length, then a linear fall to zero at length + release. It is free
// of jumps only if length is at least attack.
double attackRelease(double t, double attack, double length, double release) {
    if (t < attack) return t / attack;
    if (t < length) return 1.0;
    return std::max(0.0, 1.0 - (t - length) / release);
}

}  // namespace

// Struck instruments get a fixed time, by which their decay has become quiet. Held ones add their
// release to the length, so these additions must match the releases passed to attackRelease in
// voice.
double ringTime(Instrument instrument, double length) {
    switch (instrument) {
        case Instrument::Marimba: return 0.9;
        case Instrument::Bell: return 1.6;
        case Instrument::Pluck: return 0.6;
        case Instrument::Bass: return length + 0.08;
        case Instrument::Pad: return length + 0.5;
        case Instrument::Brass: return length + 0.15;
        case Instrument::Kick: return 0.35;
        case Instrument::Snare: return 0.25;
        case Instrument::Hat: return 0.06;
        case Instrument::Shaker: return 0.09;
    }
    return length;
}

// t is in seconds from the note's start. Noise voices change state on each call, so a note needs
// its own state and its samples in order.
double voice(Instrument instrument, double hz, double t, double length, VoiceState& state) {
    uint32_t& noise = state.noise;
    const double w = 2 * kPi * hz * t;
    switch (instrument) {
        case Instrument::Marimba: {
            const double env = std::exp(-t * 7.0) * std::min(1.0, t * 400);
            return env * (std::sin(w) + 0.25 * std::sin(4 * w) * std::exp(-t * 30));
        }
        case Instrument::Bell: {
            const double env = std::exp(-t * 3.2) * std::min(1.0, t * 600);
            // The partials at 2.76 and 5.4 times the pitch are not whole multiples, which gives
            // the metallic sound; they die away sooner than the fundamental.
            return env * (std::sin(w) + 0.5 * std::sin(2.76 * w) * std::exp(-t * 4) +
                          0.25 * std::sin(5.4 * w) * std::exp(-t * 8));
        }
        case Instrument::Pluck: {
            const double env = std::exp(-t * 9.0) * std::min(1.0, t * 500);
            return env * (std::sin(w) + 0.45 * std::sin(2 * w) + 0.2 * std::sin(3 * w));
        }
        case Instrument::Bass: {
            const double env = attackRelease(t, 0.008, length, 0.08) * (0.7 + 0.3 * std::exp(-t * 6));
            return env * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w));
        }
        case Instrument::Pad: {
            const double env = attackRelease(t, 0.25, length, 0.5);
            double s = 0;
            // Each partial is slightly sharp, the fifth at 5.05 times the pitch instead of 5, so
            // they drift against each other and the held tone stays alive.
            for (int h = 1; h <= 5; ++h) s += std::sin(w * h * (1 + 0.002 * h)) / (h * h);
            return env * s * (1 + 0.1 * std::sin(2 * kPi * 5 * t));
        }
        case Instrument::Brass: {
            // The vibrato grows to full depth over the first third of a second, so the attack is
            // steady.
            const double vib = 1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3);
            const double env = attackRelease(t, 0.03, length, 0.15);
            double s = 0;
            for (int h = 1; h <= 7; ++h) s += std::sin(w * vib * h) / h * (h < 4 ? 1.0 : 0.5);
            return env * s * 0.6;
        }
        case Instrument::Kick: {
            // The pitch falls from 135 Hz to 45 Hz; this is its integral.
            const double phase = 2 * kPi * (45 * t + 90 * (1 - std::exp(-t * 30)) / 30);
            return std::exp(-t * 9) * std::sin(phase) * std::min(1.0, t * 2000);
        }
        case Instrument::Snare: {
            const double tone = std::sin(2 * kPi * 190 * t) * std::exp(-t * 25);
            return std::exp(-t * 16) * (0.7 * white(noise) + 0.4 * tone);
        }
        case Instrument::Hat: {
            // Differenced noise is brighter: a cheap high-pass.
            const double n = white(noise);
            const double hp = n - state.last;
            state.last = n;
            return std::exp(-t * 70) * hp * 0.5;
        }
        case Instrument::Shaker: {
            // The clamp stops the sine at half a turn, so the envelope cannot go negative after
            // 0.09 s.
            const double env = std::sin(kPi * std::min(1.0, t / 0.09));
            return env * white(noise) * 0.35;
        }
    }
    return 0;
}

Buffer::Buffer(double seconds, bool loop) : m_samples(static_cast<size_t>(seconds * kRate), 0.0f), m_loop(loop) {}

// The remainder is taken twice so that negative indexes wrap too: with 1000 samples, 1005 gives 5
// and -1 gives 999. A dropped index yields m_sink, cleared each time, so callers can write without
// checking the range.
float& Buffer::at(long index) {
    const long n = static_cast<long>(m_samples.size());
    if (m_loop) return m_samples[static_cast<size_t>(((index % n) + n) % n)];
    if (index < 0 || index >= n) return m_sink = 0;  // past the end of a one-shot: dropped
    return m_samples[static_cast<size_t>(index)];
}

void Buffer::add(const Note& note) {
    const double hz = midiToHz(note.pitch);
    const double ring = ringTime(note.instrument, note.length);
    // Start and pitch vary the seed, so drum hits at different times get different noise, yet a
    // render repeats exactly.
    VoiceState state{0x9e3779b9u ^ static_cast<uint32_t>(note.start * 1000 + note.pitch * 7)};
    addSignal(note.start, ring,
              [&](double t) { return note.velocity * voice(note.instrument, hz, t, note.length, state); });
}

void Buffer::finish(double peak, double fadeSeconds) {
    float top = 0;
    for (float s : m_samples) top = std::max(top, std::fabs(s));
    // A silent buffer is left alone, as the gain would divide by zero.
    if (top <= 0) return;
    const double gain = 1.25 * peak / top;
    const double norm = std::tanh(1.25);
    // The loudest sample lands on peak and quieter ones are lifted: with peak 0.55, a sample at
    // half of top comes out near 0.36 instead of 0.275.
    for (float& s : m_samples) s = static_cast<float>(peak * std::tanh(s * gain / peak) / norm);
    // Capped at half the buffer so the two fades never overlap. The first and last samples become
    // 0, in loops as well, so the seam does not click.
    const size_t fade = std::min(m_samples.size() / 2, static_cast<size_t>(fadeSeconds * kRate));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / fade;
        m_samples[i] *= g;
        m_samples[m_samples.size() - 1 - i] *= g;
    }
}

}  // namespace snd
