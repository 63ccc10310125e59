// SPDX-License-Identifier: MIT
// levelgen: makes every level of the game from one seed.
//
//   levelgen [--root DIR] [--seed N] [--jobs N] [--levels N] [--sets ID,ID] [--sheet-scale S]
//
// --levels, --sets and --sheet-scale are for looking at a few levels while drawing: with
// --sets only those sets are made and the tables are left alone.
// Writes DIR/res/chapterimg/ (pictures and point files), DIR/res/xml/ (the three tables),
// DIR/res/choosemodel/set_*.png (set pictures) and DIR/docs/levels.png (contact sheet).
// The same seed gives the same files.
#include "ContentWriter.h"
#include "LevelFiles.h"
#include "LevelMaker.h"
#include "Rng.h"

#include <fontconfig/fontconfig.h>  // Required for: FcFini()

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace lvl;

namespace fs = std::filesystem;

namespace {

// Plans the sets, turns each wanted level into a job, and lets a pool of threads make the levels
// and write their files. Once the threads have joined, the main thread draws the set icons, tables
// and contact sheet from the finished jobs. Jobs point into the list of sets, so that list must
// stay unchanged while they are in use. A level's seed comes from the run's seed and its chapter
// id, not from the thread that makes it, so the number of jobs doesn't affect it.
constexpr unsigned kDefaultSeed = kContentSeed;
constexpr int kSetsPerTheme = 3;  // in each of the two rounds of sets

struct Options {
    std::string root = ".";
    unsigned seed = kDefaultSeed;
    int jobs = 2;
    int levels = 20;
    std::vector<int> sets;  // empty: all
    double sheetScale = 0.3;
};

// Stops at the first unknown argument, or at an option that lacks its value, and main() then exits
// with 2. A repeated option overrides the earlier one, except --sets, which adds to the list.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--root" && hasValue)
            o.root = argv[++i];
        else if (a == "--seed" && hasValue)
            o.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--jobs" && hasValue)
            o.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--levels" && hasValue)
            o.levels = std::clamp(std::atoi(argv[++i]), 1, 99);
        else if (a == "--sheet-scale" && hasValue)
            o.sheetScale = std::clamp(std::atof(argv[++i]), 0.05, 1.0);
        else if (a == "--sets" && hasValue) {
            for (char* p = argv[++i]; *p;) {
                o.sets.push_back(int(std::strtol(p, &p, 10)));
                while (*p == ',') ++p;
            }
        } else {
            std::fprintf(stderr,
                         "usage: levelgen [--root DIR] [--seed N] [--jobs N] [--levels N] "
                         "[--sets ID,ID] [--sheet-scale S]\n");
            return false;
        }
    }
    return true;
}

// Sets 1-9 are each theme's first three settings, sets 10-18 its later three, so the
// first sets keep their ids, chapter ids and seeds.
std::vector<SetPlan> planSets(int levels) {
    std::vector<SetPlan> sets;
    // Ids run on across the sets: with 20 levels the second set has 21 to 40, with 5 levels it has
    // 6 to 10. The level count therefore also decides which seeds the later sets get.
    int chapterId = 1;
    for (int first : {0, kSetsPerTheme})
        for (int theme : kThemeIds)
            for (int setting = first; setting < first + kSetsPerTheme; ++setting) {
                SetPlan s;
                s.id = int(sets.size()) + 1;
                s.theme = theme;
                s.style = setting;
                s.themeName = themeOf(theme, setting).name();
                s.number = setting + 1;
                for (int l = 0; l < levels; ++l) s.chapterIds.push_back(chapterId++);
                sets.push_back(s);
            }
    return sets;
}

struct Job {
    // Not owned; writeSheet() also compares this address to find a set's jobs.
    const SetPlan* set;
    int level;  // 1-based
    Level made;
    bool ok = false;
};

// The caller owns the surface and must destroy it.
cairo_surface_t* render(const Theme& theme, const Scene& scene) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    renderScene(theme, scene, s);
    return s;
}

bool writeLevel(Job& job, const std::string& dir) {
    const LevelFiles files = encodeLevel(themeOf(job.set->theme, job.set->style), job.made);
    std::string base = dir + "/" + job.set->chapterIcon(job.level);
    bool ok = true;
    for (int p = 0; p < 3; ++p) {
        ok = !files.pictures[p].empty() && ok;
        // The call stands before "&& ok" so that the remaining files are still written after one
        // has failed.
        ok = writeBytes(files.pictures[p].data(), files.pictures[p].size(), base + kPictureSuffixes[p]) && ok;
    }
    for (int c = 0; c < 2; ++c)
        ok = writeBytes(files.points[c].data(), files.points[c].size(), base + kPointSuffixes[c]) && ok;
    return ok;
}

// Removes the pictures and point files of earlier runs, since a run with fewer levels would not
// overwrite them all. Other file types stay.
void clearLevels(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        auto ext = e.path().extension();
        if (ext == ".jpg" || ext == ".txt") fs::remove(e.path());
    }
}

bool writeSheet(const std::vector<Job>& jobs, const std::vector<SetPlan>& sets, double scale, const std::string& path) {
    std::vector<std::vector<SheetEntry>> rows;
    // The entries hold plain pointers, so the surfaces are kept here and destroyed only after the
    // sheet is written.
    std::vector<cairo_surface_t*> owned;
    for (const SetPlan& set : sets) {
        const Theme& theme = themeOf(set.theme, set.style);
        std::vector<SheetEntry> row;
        int n = int(set.chapterIds.size());
        // Pairs of level and copy (0 or 1). With 20 levels these are both copies of level 1, then
        // one copy each of levels 8, 14 and 20.
        std::vector<std::pair<int, int>> picks = {{1, 0}, {1, 1}, {std::min(n, 8), 0}, {std::min(n, 14), 1}, {n, 0}};
        // Short sets produce repeats, and unique() drops only neighbours, hence the sort. With one
        // level, the five pairs shrink to two.
        std::sort(picks.begin(), picks.end());
        picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
        for (auto [level, copy] : picks) {
            for (const Job& j : jobs) {
                if (j.set != &set || j.level != level || !j.ok) continue;
                SheetEntry e;
                e.label = set.chapterIcon(level) + (copy ? " copy 2" : " copy 1");
                e.base = render(theme, j.made.base);
                e.copy = render(theme, j.made.copies[copy]);
                e.diffs = j.made.diffs[copy];
                owned.push_back(e.base);
                owned.push_back(e.copy);
                row.push_back(e);
            }
        }
        // Sets left out by --sets, or without a finished level among the picks, get no row.
        if (!row.empty()) rows.push_back(row);
    }
    bool ok = writeContactSheet(rows, scale, path);
    for (cairo_surface_t* s : owned) cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    fs::path root(opt.root);
    fs::path levelDir = root / "res/chapterimg", xmlDir = root / "res/xml", iconDir = root / "res/choosemodel";
    // Must come before clearLevels(), whose directory iterator throws if the folder doesn't exist.
    for (const fs::path& d : {levelDir, xmlDir, iconDir, root / "docs"}) fs::create_directories(d);

    std::vector<SetPlan> sets = planSets(opt.levels);
    std::vector<Job> jobs;
    bool all = opt.sets.empty();
    // A run limited by --sets keeps the files of the other sets.
    if (all) clearLevels(levelDir);
    // The loop variable must be a reference: the jobs store its address, and a copy would be gone
    // after each pass.
    for (const SetPlan& s : sets)
        if (all || std::find(opt.sets.begin(), opt.sets.end(), s.id) != opt.sets.end())
            for (int l = 1; l <= opt.levels; ++l) jobs.push_back({&s, l, {}, false});

    std::atomic<size_t> next{0};
    std::atomic<int> done{0}, failed{0};
    std::mutex logLock;
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread, so a job needs no lock of
        // its own. A thread ends when its index passes the last job; the vector must not grow
        // meanwhile.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& j = jobs[i];
            unsigned seed = levelSeed(opt.seed, uint64_t(j.set->chapterIds[size_t(j.level - 1)]));
            // The files are written only if the level could be made.
            j.ok = makeLevel(themeOf(j.set->theme, j.set->style), seed, styleOf(j.set->style), j.made) &&
                   writeLevel(j, levelDir.string());
            // Held over both the count and the print, so the progress numbers appear in order.
            std::lock_guard<std::mutex> lock(logLock);
            if (!j.ok) ++failed;
            std::printf("[%3d/%zu] %s %s\n", ++done, jobs.size(), j.set->chapterIcon(j.level).c_str(),
                        j.ok ? "" : "FAILED");
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < opt.jobs; ++t) pool.emplace_back(work);
    // From here on the results can be read without locking.
    for (auto& t : pool) t.join();

    bool ok = failed == 0;
    for (const SetPlan& s : sets) {
        if (!all) break;
        const Theme& theme = themeOf(s.theme, s.style);
        // Works only for a full run, where the jobs follow the order of the sets: with 20 levels,
        // set 3 starts at job 40. The icon shows the base picture of the set's first level.
        cairo_surface_t* pic = render(theme, jobs[size_t((s.id - 1) * opt.levels)].made.base);
        ok = writeSetIcon(pic, (iconDir / s.icon()).string()) && ok;
        cairo_surface_destroy(pic);
    }
    if (all) ok = writeTables(sets, xmlDir.string()) && ok;
    // Written for partial runs too, with just the chosen sets.
    ok = writeSheet(jobs, sets, opt.sheetScale, (root / "docs/levels.png").string()) && ok;
    std::printf("%s: %zu levels, seed %u\n", ok ? "done" : "FAILED", jobs.size(), opt.seed);
    // The contact sheet's labels load fonts; free the caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    // A single failed level or output file makes the exit code 1, though the rest is still
    // produced.
    return ok ? 0 : 1;
}
