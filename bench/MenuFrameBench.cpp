// SPDX-License-Identifier: MIT
// The main menu with its decorations moving (clouds, the plane, the chest's sparkles, the
// gift box) as the frame loop runs it, drawing again only the areas that changed, against
// the same menu drawn in full every frame; the two take turns within one run.
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "engine/Engine.h"

namespace {

void BM_MainMenuTickVsWholeFrame(benchmark::State& state) {
    if (!gamebench::mainMenu()) {
        state.SkipWithError("no main menu");
        return;
    }
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    double tickMs = 0, wholeMs = 0;
    uint64_t tickPixels = 0;
    for (auto _ : state) {
        const uint64_t before = view->getDrawnPixels();
        tickMs += gamebench::millis([] { gamebench::step(1); });
        tickPixels += view->getDrawnPixels() - before;
        wholeMs += gamebench::millis([] { gamebench::stepDrawnFrame(); });
    }
    const double n = double(state.iterations());
    state.counters["tick_ms"] = tickMs / n;
    state.counters["whole_ms"] = wholeMs / n;
    state.counters["ratio"] = tickMs / wholeMs;
    // The share of the screen a tick draws again, in per cent.
    state.counters["drawn_pct"] = double(tickPixels) * 100 / (n * gamebench::kWidth * gamebench::kHeight);
}
BENCHMARK(BM_MainMenuTickVsWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
