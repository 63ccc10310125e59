// SPDX-License-Identifier: MIT
// The input holds the two files of the level map and the settings: its first byte is the
// length of "options.dat" (0xFF: absent), then those bytes; the rest is "stars.dat" (absent
// when the input ends first).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "engine/core/FileUtils.h"
#include "progress/BestStars.h"
#include "progress/PlayerOptions.h"
#include "state/SaveFile.h"

namespace fuzz {

namespace {

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    save_file::readAll(path, bytes);
    return bytes;
}

void checkBest(const BestStars& best) {
    std::set<int32_t> ids;
    for (const LevelBest& b : best.all()) {
        check(b.chapterId > 0 && b.stars >= 0 && b.stars <= 5 && b.tenths >= BestStars::kNoTime,
              "a best result no valid file holds");
        check(ids.insert(b.chapterId).second, "two records of level " + std::to_string(b.chapterId));
    }
}

}  // namespace

void keepFiles(const uint8_t* data, size_t size) {
    const std::string dir = scratchDir() + "keep/";
    removeFile(dir + PlayerOptions::kFileName);
    removeFile(dir + BestStars::kFileName);
    size_t at = 0;
    if (size > 0 && data[0] != 0xFF) {
        const size_t n = std::min<size_t>(data[0], size - 1);
        writeFile(dir + PlayerOptions::kFileName, data + 1, n);
        at = 1 + n;
    } else if (size > 0) {
        at = 1;
    }
    if (at < size) writeFile(dir + BestStars::kFileName, data + at, size - at);
    eng::FileUtils::getInstance()->setWritablePath(dir);
    const std::vector<uint8_t> stars = readFile(dir + BestStars::kFileName);
    const std::vector<uint8_t> options = readFile(dir + PlayerOptions::kFileName);

    BestStars best;
    checkBest(best);
    PlayerOptions settings;
    check(readFile(dir + BestStars::kFileName) == stars, "reading stars.dat changed it");
    check(readFile(dir + PlayerOptions::kFileName) == options, "reading options.dat changed it");

    // A win is kept, and what is written reads back as it was kept.
    best.recordWin(7, 3, 61.5f);
    check(best.isWon(7), "a win was not kept");
    check(BestStars().all().size() == best.all().size(), "stars.dat does not read back as written");
    settings.setRelaxed(!settings.relaxed());
    check(PlayerOptions().relaxed() == settings.relaxed(), "options.dat does not read back as written");
}

}  // namespace fuzz
