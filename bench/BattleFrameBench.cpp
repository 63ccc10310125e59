// SPDX-License-Identifier: MIT
// A frame of the real battle, running and paused, against a bare SDL2 program drawing the
// battle's background, both frames and both pictures at the same places; the two are timed
// in turn within one run and the ratio printed. Run: build/bench/quibbet_bench
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "battle/BattleLayer.h"
#include "engine/Engine.h"

namespace {

// Alternates one frame of `real` with one of `bare`; reports both and their ratio.
template <class F, class B>
void pairWith(benchmark::State& state, F&& real, B&& bare) {
    double realMs = 0, bareMs = 0;
    for (auto _ : state) {
        realMs += gamebench::millis(real);
        bareMs += gamebench::millis(bare);
    }
    const double n = double(state.iterations());
    state.counters["real_ms"] = realMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = realMs / bareMs;
}

// The battle `open` gets ready, each frame stepped by `frame`, against the bare program
// drawing the whole battle frame.
template <class F>
void battleVsBare(benchmark::State& state, BattleLayer* (*open)(), F&& frame,
                  gamebench::BareSdl::Tuning tuning = gamebench::BareSdl::Tuning::NAIVE) {
    if (!open()) {
        state.SkipWithError("the battle did not get ready");
        return;
    }
    gamebench::BareSdl bare(tuning);
    gamebench::addBattlePictures(bare, "food_01_01");
    pairWith(state, frame, [&] { bare.frame(); });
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

// The same whole frame against a bare loop written with care: the target's pixel format,
// opaque pictures copied unblended, no clear.
void BM_RunningBattleFrameVsTunedSdl(benchmark::State& state) {
    battleVsBare(state, gamebench::runningBattle, stepDrawn, gamebench::BareSdl::Tuning::TUNED);
}
BENCHMARK(BM_RunningBattleFrameVsTunedSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

// As the frame loop runs it, against the tuned bare loop drawing its pictures in just the
// areas the game's frame drew again (the bare loop has no timer bar or particles there).
void BM_RunningBattleTickVsBareAreas(benchmark::State& state) {
    if (!gamebench::runningBattle()) {
        state.SkipWithError("the battle did not get ready");
        return;
    }
    gamebench::BareSdl bare(gamebench::BareSdl::Tuning::TUNED);
    gamebench::addBattlePictures(bare, "food_01_01");
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    uint64_t pixels = 0;
    pairWith(
        state,
        [&] {
            const uint64_t before = view->getDrawnPixels();
            stepAsTheLoop();
            pixels += view->getDrawnPixels() - before;
        },
        [&] { bare.frameIn(view->getDrawnAreas()); });
    state.counters["drawn_pct"] =
        double(pixels) * 100 / (double(state.iterations()) * gamebench::kWidth * gamebench::kHeight);
}
BENCHMARK(BM_RunningBattleTickVsBareAreas)->Unit(benchmark::kMillisecond)->Iterations(300);

// Drawn in full every frame, as when the window has lost its pixels.
void BM_PausedBattleFrameVsBareSdl(benchmark::State& state) { battleVsBare(state, gamebench::pausedBattle, stepDrawn); }
BENCHMARK(BM_PausedBattleFrameVsBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_PausedBattleFrameVsTunedSdl(benchmark::State& state) {
    battleVsBare(state, gamebench::pausedBattle, stepDrawn, gamebench::BareSdl::Tuning::TUNED);
}
BENCHMARK(BM_PausedBattleFrameVsTunedSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

// As the frame loop runs it: a paused battle shows the same pixels frame after frame.
void BM_PausedBattleTickVsBareSdl(benchmark::State& state) {
    battleVsBare(state, gamebench::pausedBattle, stepAsTheLoop);
}
BENCHMARK(BM_PausedBattleTickVsBareSdl)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
