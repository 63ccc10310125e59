// SPDX-License-Identifier: MIT
#include "progress/PlayerOptions.h"

#include <string>

#include "state/MusicManager.h"
#include "state/SaveFile.h"

// Holds the player's choices for the sound effects, the relaxed mode and the hint, and keeps them
// in one small file. load starts from the first-start values and takes the file's only if all are
// valid; the setters here change one choice and write all three again.
PlayerOptions* PlayerOptions::getInstance() {
    static PlayerOptions* const created = new PlayerOptions();
    return created;
}

PlayerOptions::PlayerOptions() { load(); }

void PlayerOptions::load() {
    m_effects = true;
    m_relaxed = false;
    m_hintShown = false;
    const std::string path = save_file::pathOf(kFileName);
    std::vector<uint8_t> bytes;
    save_file::Damage damage;
    if (save_file::readFixed(path, kBytes, bytes, damage) == save_file::ReadResult::Read && damage.notes.empty()) {
        int32_t values[3] = {1, 0, 0};
        save_file::overlayInt32s(values, 3, bytes);
        bool good = true;
        // One bad value spoils the set: 1, 0, 2 leaves all three choices at their defaults.
        for (int32_t v : values) good = good && (v == 0 || v == 1);
        if (good) {
            m_effects = values[0] == 1;
            m_relaxed = values[1] == 1;
            m_hintShown = values[2] == 1;
        } else {
            damage.note("a choice of neither 0 nor 1, every choice read as at a first start");
        }
    }
    damage.log(path);
    // Done on every path, so MusicManager agrees with m_effects even when no file was read.
    MusicManager::getInstance()->setEffectsOn(m_effects);
}

std::vector<uint8_t> PlayerOptions::encode(bool effects, bool relaxed, bool hintShown) {
    std::vector<uint8_t> bytes;
    save_file::putInt32(bytes, effects ? 1 : 0);
    save_file::putInt32(bytes, relaxed ? 1 : 0);
    save_file::putInt32(bytes, hintShown ? 1 : 0);
    return bytes;
}

bool PlayerOptions::save() const {
    return save_file::replaceWith(save_file::pathOf(kFileName), encode(m_effects, m_relaxed, m_hintShown));
}

void PlayerOptions::setEffectsOn(bool on) {
    m_effects = on;
    MusicManager::getInstance()->setEffectsOn(on);
    save();
}

void PlayerOptions::setRelaxed(bool on) {
    m_relaxed = on;
    // Turning the mode off also ends it for the current run, a flag that encode does not save.
    if (!on) m_relaxedThisRun = false;
    save();
}

void PlayerOptions::setHintShown(bool shown) {
    m_hintShown = shown;
    save();
}
