#!/bin/sh
# Builds everything with warnings as errors and runs every test (unit, scene, content
# checker, layering, Java host, end-to-end); builds everything again with Clang; then runs
# the engine and game tests again under AddressSanitizer with UndefinedBehaviorSanitizer,
# and the thread tests under ThreadSanitizer.
# QB_SKIP_SANITIZERS=1 skips the two sanitizer passes.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

# Clang warns where GCC does not; an unoptimised build is enough to hear it.
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF >/dev/null
cmake --build build-clang -j"$jobs"
[ -n "$QB_SKIP_SANITIZERS" ] && exit 0

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=address -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF >/dev/null
cmake --build build-asan --target engine_tests game_tests -j"$jobs"
./build-asan/tests/engine_tests --gtest_brief=1
./build-asan/tests/game_tests --gtest_brief=1

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=thread -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan --target game_tests -j"$jobs"
# Suites whose name holds "Thread" exercise the two background threads.
./build-tsan/tests/game_tests --gtest_brief=1 --gtest_filter='*Thread*'
