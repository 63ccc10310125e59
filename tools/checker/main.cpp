// SPDX-License-Identifier: MIT
// content_checker: checks a content tree and prints every problem it finds.
//
//   content_checker [--manifest FILE] [--jobs N] [--stats] ROOT
//   content_checker --data-dir DIR [--jobs N] [--stats]
//
// ROOT is the asset root (the folder that holds res/); DIR a data directory, whose made
// levels are checked by the same rules. Exits 0 when the content is sound, 1 when something
// is wrong (or DIR holds no level), 2 on bad arguments.
#include "ContentChecker.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kUsage =
    "usage: content_checker [--manifest FILE] [--jobs N] [--stats] ROOT\n"
    "       content_checker --data-dir DIR [--jobs N] [--stats]\n";

void printStats(const check::LevelStats& stats) {
    std::printf("weakest difference: %.1f%% of its pixels change clearly; loudest noise outside: %.2f\n",
                stats.weakestChange * 100, stats.loudestNoise);
}

int checkDataDir(const std::string& dir, int jobs, bool stats) {
    int levels = 0;
    check::LevelStats levelStats;
    check::Report report = check::checkDataLevels(dir, jobs, levels, levelStats);
    for (const std::string& p : report.problems()) std::printf("%s\n", p.c_str());
    if (stats) printStats(levelStats);
    if (!report.ok()) {
        std::printf("level check FAILED: %zu problems in %s\n", report.problems().size(), dir.c_str());
        return 1;
    }
    if (levels == 0) {
        std::printf("level check FAILED: %s holds no level\n", dir.c_str());
        return 1;
    }
    std::printf("level check passed: %d levels in %s\n", levels, dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    check::CheckOptions options;
    std::string dataDir;
    bool stats = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--manifest" && i + 1 < argc)
            options.manifest = argv[++i];
        else if (a == "--jobs" && i + 1 < argc)
            options.jobs = std::atoi(argv[++i]);
        else if (a == "--data-dir" && i + 1 < argc)
            dataDir = argv[++i];
        else if (a == "--stats")
            stats = true;
        else if (!a.empty() && a[0] != '-' && options.root.empty())
            options.root = a;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!dataDir.empty() && options.root.empty() && options.manifest.empty())
        return checkDataDir(dataDir, options.jobs, stats);
    if (options.root.empty() || !dataDir.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    check::CheckSummary summary;
    check::Report report = check::checkContent(options, summary);
    for (const std::string& p : report.problems()) std::printf("%s\n", p.c_str());
    if (stats) printStats(summary.stats);
    if (!report.ok()) {
        std::printf("content check FAILED: %zu problems in %s\n", report.problems().size(), options.root.c_str());
        return 1;
    }
    std::printf("content check passed: %d sets, %d chapters%s\n", summary.sets, summary.chapters,
                options.manifest.empty() ? " (no asset manifest given)" : ", every named asset present");
    return 0;
}
