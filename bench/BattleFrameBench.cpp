// SPDX-License-Identifier: MIT
// A frame of the real battle, running and paused, against a bare SDL2 program drawing the
// battle's background, both frames and both pictures at the same places; the two are timed
// in turn within one run and the ratio printed. Run: build/bench/quibbet_bench
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "battle/BattleLayer.h"

namespace {

// Alternates one frame of `real` with one of the bare program; reports both and their ratio.
template <class F>
void pairWithBare(benchmark::State& state, F&& real) {
    gamebench::BareSdl bare;
    gamebench::addBattlePictures(bare, "food_01_01");
    double realMs = 0, bareMs = 0;
    for (auto _ : state) {
        realMs += gamebench::millis(real);
        bareMs += gamebench::millis([&] { bare.frame(); });
    }
    const double n = double(state.iterations());
    state.counters["real_ms"] = realMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = realMs / bareMs;
}

// The battle `open` gets ready, each frame stepped by `frame`, against the bare program.
template <class F>
void battleVsBare(benchmark::State& state, BattleLayer* (*open)(), F&& frame) {
    if (!open()) {
        state.SkipWithError("the battle did not get ready");
        return;
    }
    pairWithBare(state, frame);
}

void stepDrawn() { gamebench::stepDrawnFrame(); }
void stepAsTheLoop() { gamebench::step(1); }

void BM_RunningBattleFrameVsBareSdl(benchmark::State& state) {
    battleVsBare(state, gamebench::runningBattle, stepDrawn);
}
BENCHMARK(BM_RunningBattleFrameVsBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

// As the frame loop runs it: only the timer bar, its glow and what else moved are drawn again.
void BM_RunningBattleTickVsBareSdl(benchmark::State& state) {
    battleVsBare(state, gamebench::runningBattle, stepAsTheLoop);
}
BENCHMARK(BM_RunningBattleTickVsBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

// Drawn in full every frame, as when the window has lost its pixels.
void BM_PausedBattleFrameVsBareSdl(benchmark::State& state) { battleVsBare(state, gamebench::pausedBattle, stepDrawn); }
BENCHMARK(BM_PausedBattleFrameVsBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

// As the frame loop runs it: a paused battle shows the same pixels frame after frame.
void BM_PausedBattleTickVsBareSdl(benchmark::State& state) {
    battleVsBare(state, gamebench::pausedBattle, stepAsTheLoop);
}
BENCHMARK(BM_PausedBattleTickVsBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
