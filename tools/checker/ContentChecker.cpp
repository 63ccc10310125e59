// SPDX-License-Identifier: MIT
#include "ContentChecker.h"

#include "AssetCheck.h"
#include "TableCheck.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace check {

namespace {

// The frame picture the battle puts each level picture in.
const char* const kBattleFrame = "res/battle/battle_img_background.png";

// Each level gets its own report so the output keeps the table's order whatever the threads do.
void checkLevels(const std::string& root, const std::vector<std::string>& icons, int jobs, Report& report,
                 LevelStats& stats) {
    int frameWidth = 0, frameHeight = 0;
    std::string error;
    pictureSize(root + "/" + kBattleFrame, frameWidth, frameHeight, error);  // stays 0x0 when absent
    std::vector<Report> reports(icons.size());
    std::vector<LevelStats> levelStats(icons.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < icons.size(); i = next++)
            checkLevel(root, icons[i], reports[i], levelStats[i], frameWidth, frameHeight);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, jobs); ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < icons.size(); ++i) {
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
    for (const auto& c : tables.chapters)
        if (seen.insert(c.icon).second) icons.push_back(c.icon);
    checkLevels(options.root, icons, options.jobs, report, summary.stats);
    if (!options.manifest.empty()) checkAssets(options.root, options.manifest, report);
    summary.sets = int(tables.sets.size());
    summary.chapters = int(tables.chapters.size());
    return report;
}

}  // namespace check
