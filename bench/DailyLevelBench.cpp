// SPDX-License-Identifier: MIT
// Making the day's level on the device, on one core: the level maker's scenes, edits and
// acceptance rules, the three JPEG pictures and the two point files, in memory. The aim is
// under a second per level; each iteration is another day, so the spread of days shows.
#include <benchmark/benchmark.h>

#include "daily/DailyLevel.h"
#include "levelgen/LevelFiles.h"

namespace {

void DailyLevelMake(benchmark::State& state) {
    int day = 20819;  // 2027-01-01
    size_t bytes = 0;
    for (auto _ : state) {
        const daily_level::Recipe recipe = daily_level::recipeOf(day++);
        lvl::LevelFiles files;
        if (!lvl::makeLevelFiles(recipe.theme, recipe.setting, recipe.seed, files)) state.SkipWithError("no level");
        for (const auto& picture : files.pictures) bytes += picture.size();
        benchmark::DoNotOptimize(files);
    }
    state.counters["jpeg_kB"] = benchmark::Counter(double(bytes) / 1024.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DailyLevelMake)->Unit(benchmark::kMillisecond)->Iterations(18);

}  // namespace
