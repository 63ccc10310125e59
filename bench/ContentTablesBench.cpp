// SPDX-License-Identifier: MIT
// Reading the content tables (themes, chapter sets, chapters) as the load thread does, at
// 10,000 and 100,000 chapters: the time per chapter should stay the same. Also reading one
// level's point file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameBench.h"
#include "battle/DifPointFile.h"
#include "data/XmlCache.h"
#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;

// A content root whose tables hold `chapters` chapters in sets of 20.
std::string writeTables(int chapters) {
    const fs::path root = fs::temp_directory_path() / ("quibbet-bench-tables-" + std::to_string(chapters));
    fs::create_directories(root / "xml");
    std::ofstream(root / "xml" / "modle_c.xml") << "<modle_c><modle><item><id>1001</id><name>food</name>"
                                                   "<sunmodel>1</sunmodel></item></modle></modle_c>";
    std::ofstream sets(root / "xml" / "sunmodel_c.xml");
    sets << "<sunmodel_c><sunmodel>";
    // Sets are numbered from 1 and list consecutive chapters: set index 1 is written as id 2 with
    // chapters 21 to 40. The division drops a remainder, so the count should be a multiple of 20
    // for every chapter to belong to a set.
    for (int set = 0; set < chapters / 20; ++set) {
        sets << "<item><id>" << set + 1 << "</id><chapter>";
        for (int i = 0; i < 20; ++i) sets << (i ? "," : "") << set * 20 + i + 1;
        sets << "</chapter><icon>set_food_01.png</icon><version>1</version></item>";
    }
    sets << "</sunmodel></sunmodel_c>";
    std::ofstream table(root / "xml" / "chapter_c.xml");
    table << "<chapter_c><chapter>";
    for (int id = 1; id <= chapters; ++id) table << "<item><id>" << id << "</id><icon>food_01_01</icon></item>";
    table << "</chapter></chapter_c>";
    // The two named streams are flushed and closed as the function returns, so the files are
    // complete before the caller loads them.
    return root.string() + "/";
}

void BM_ContentTables(benchmark::State& state) {
    const int chapters = int(state.range(0));
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The resource root is shared by the whole process, so it is put back after the loop for the
    // benchmarks that run later.
    const std::string previousRoot = files->getDefaultResourceRootPath();
    files->setDefaultResourceRootPath(writeTables(chapters));
    size_t loaded = 0;
    for (auto _ : state) {
        // A new cache each time makes every iteration load from empty; its destruction is kept out
        // of the timing below.
        auto cache = std::make_unique<XmlCache>();
        cache->loadTables();
        loaded = cache->allChapters.size();
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    files->setDefaultResourceRootPath(previousRoot);
    // A partial load would make the time per chapter look better than it is, so it is reported as
    // an error.
    if (loaded != size_t(chapters)) state.SkipWithError("the tables did not load in full");
    // The rate is chapters per second and kInvert turns it into seconds per chapter: 10,000
    // chapters over 50 iterations in one second give 2e-6, that is 2 microseconds.
    state.counters["us_per_chapter"] = benchmark::Counter(double(chapters) * double(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                          benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_ContentTables)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PointFileParse(benchmark::State& state) {
    // The sample has CR LF line ends and a blank line between its third and fourth rows, so both
    // are part of what is timed.
    const std::string text = "120,80,60,60\r\n300,200,80,64\r\n450,400,56,90\r\n\r\n90,470,70,70\r\n520,60,64,64\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(DifPointFile::parse(text, 540));
}
BENCHMARK(BM_PointFileParse);

}  // namespace
