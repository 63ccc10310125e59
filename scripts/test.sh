#!/bin/sh
# Builds everything with warnings as errors and runs every test (unit, scene, content
# checker, layering, format, Java host, end-to-end, crash test, fuzz replay); builds
# everything again with Clang; then the whole suite again under AddressSanitizer with
# UndefinedBehaviorSanitizer, the thread tests under ThreadSanitizer, and each fuzz target
# for a short time (scripts/fuzz.sh, when clang is there).
# QB_SKIP_SANITIZERS=1 skips the sanitizer and fuzz passes; QB_SKIP_FUZZ=1 the fuzzing only.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"
# A test whose outside program is missing would skip; here the configure fails instead.
require_tools=-DQB_REQUIRE_TEST_TOOLS=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_WARNINGS_AS_ERRORS=ON $require_tools >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

# Clang warns where GCC does not; an unoptimised build is enough to hear it.
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF >/dev/null
cmake --build build-clang -j"$jobs"
[ -n "$QB_SKIP_SANITIZERS" ] && exit 0

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Suppressions cover faults inside system libraries only; each file says why.
supp="$(pwd)/scripts/sanitizers"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=address -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF $require_tools >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 900)

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=thread -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan --target game_tests -j"$jobs"
# Suites whose name holds "Thread" exercise the two background threads.
./build-tsan/tests/game_tests --gtest_brief=1 --gtest_filter='*Thread*'

[ -n "${QB_SKIP_FUZZ:-}" ] || ! command -v clang++ >/dev/null || ./scripts/fuzz.sh
