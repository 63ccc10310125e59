#!/bin/sh
# Builds everything and runs every test (unit, scene, content checker, Java
# host, end-to-end), then the thread tests again under ThreadSanitizer.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)
if [ -z "$QB_SKIP_TSAN" ]; then
    cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=thread -DQB_BENCHMARKS=OFF >/dev/null
    cmake --build build-tsan --target game_tests -j"$jobs"
    # Suites whose name holds "Thread" exercise the two background threads.
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build-tsan/tests/game_tests --gtest_filter='*Thread*'
fi
