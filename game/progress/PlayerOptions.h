// SPDX-License-Identifier: MIT
// The settings panel's choices that have no file of their own, in "options.dat": three
// 32-bit little-endian ints, each 0 or 1: sound effects on, relaxed mode, the first-play
// hint already shown. Absent: effects on, relaxed off, hint not shown. A damaged file is
// logged and read as absent. The language ("lang") and the music switch ("test.dat") keep
// their own files. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PlayerOptions {
public:
    static constexpr const char* kFileName = "options.dat";
    static constexpr size_t kBytes = 12;

    static PlayerOptions* getInstance();
    PlayerOptions();  // reads the file and hands the effects switch to MusicManager
    virtual ~PlayerOptions() = default;

    void load();
    bool effectsOn() const { return m_effects; }
    void setEffectsOn(bool on);
    // The remembered choice, or --relaxed for this run.
    bool relaxed() const { return m_relaxed || m_relaxedThisRun; }
    void setRelaxed(bool on);  // remembered; switching off also ends a --relaxed run's
    void relaxForThisRun() { m_relaxedThisRun = true; }
    bool hintShown() const { return m_hintShown; }
    void setHintShown(bool shown);

    static std::vector<uint8_t> encode(bool effects, bool relaxed, bool hintShown);

private:
    bool save() const;

    bool m_effects = true;
    bool m_relaxed = false;
    bool m_relaxedThisRun = false;
    bool m_hintShown = false;
};
