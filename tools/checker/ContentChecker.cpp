// SPDX-License-Identifier: MIT
#include "ContentChecker.h"

#include "AssetCheck.h"
#include "TableCheck.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

namespace check {

namespace {

// The frame picture the battle puts each level picture in.
const char* const kBattleFrame = "res/battle/battle_img_background.png";

// folder is where the files are read from, shown is the prefix put before the name in messages,
// and name is the stem that the level's file names start with.
struct LevelPlace {
    std::string folder, shown, name;
};

// Each level gets its own report so the output keeps the given order whatever the threads do.
void checkLevels(const std::vector<LevelPlace>& levels, int frameWidth, int frameHeight, int jobs, Report& report,
                 LevelStats& stats) {
    // Sized before the threads start; each index is then written by a single thread, so the
    // elements need no lock.
    std::vector<Report> reports(levels.size());
    std::vector<LevelStats> levelStats(levels.size());
    // The threads share this counter; next++ is atomic, so no two of them get the same level and a
    // fast thread simply takes more.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < levels.size(); i = next++)
            checkLevelFiles(levels[i].folder, levels[i].shown, levels[i].name, reports[i], levelStats[i], frameWidth,
                            frameHeight);
    };
    std::vector<std::thread> pool;
    // At least one thread is started, so a job count of zero or less still checks the levels.
    for (int t = 0; t < std::max(1, jobs); ++t) pool.emplace_back(work);
    // The results may be read only after all threads have finished.
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < levels.size(); ++i) {
        report.append(reports[i]);
        stats.weakestChange = std::min(stats.weakestChange, levelStats[i].weakestChange);
        stats.loudestNoise = std::max(stats.loudestNoise, levelStats[i].loudestNoise);
    }
}

}  // namespace

Report checkContent(const CheckOptions& options, CheckSummary& summary) {
    Report report;
    ContentTables tables = checkTables(options.root, report);
    std::vector<std::string> icons;
    std::set<std::string> seen;
    // Chapters may share an icon; its level is checked once, in the order of first appearance.
    for (const auto& c : tables.chapters)
        if (seen.insert(c.icon).second) icons.push_back(c.icon);
    // A width of 0 turns off the comparison with the frame in checkLevelFiles.
    int frameWidth = 0, frameHeight = 0;
    std::string error;
    pictureSize(options.root + "/" + kBattleFrame, frameWidth, frameHeight, error);  // stays 0x0 when absent
    std::vector<LevelPlace> places;
    for (const std::string& icon : icons) places.push_back({options.root + "/res/chapterimg", "res/chapterimg/", icon});
    checkLevels(places, frameWidth, frameHeight, options.jobs, report, summary.stats);
    if (!options.manifest.empty()) checkAssets(options.root, options.manifest, report);
    summary.sets = int(tables.sets.size());
    summary.chapters = int(tables.chapters.size());
    return report;
}

Report checkDataLevels(const std::string& dataDir, int jobs, int& levels, LevelStats& stats) {
    namespace fs = std::filesystem;
    Report report;
    std::vector<LevelPlace> places;
    std::error_code ec;
    auto hidden = [](const fs::path& p) { return p.filename().string().rfind('.', 0) == 0; };
    for (const auto& set : fs::directory_iterator(dataDir, ec)) {
        // Symbolic links are passed over, so the walk stays within real folders of the data
        // directory.
        if (!set.is_directory() || set.is_symlink() || hidden(set.path())) continue;
        for (const auto& level : fs::directory_iterator(set.path(), ec)) {
            if (!level.is_directory() || level.is_symlink() || hidden(level.path())) continue;
            const std::string setName = set.path().filename().string(), name = level.path().filename().string();
            places.push_back({level.path().string(), setName + "/" + name + "/", name});
        }
    }
    if (ec) report.problem(dataDir, "cannot be read (" + ec.message() + ")");
    // Directory order is unspecified; sorting by the shown path makes two runs over the same data
    // report alike.
    std::sort(places.begin(), places.end(), [](const LevelPlace& a, const LevelPlace& b) { return a.shown < b.shown; });
    // The zeros leave out the frame size test for these levels.
    checkLevels(places, 0, 0, jobs, report, stats);
    levels = int(places.size());
    return report;
}

}  // namespace check
