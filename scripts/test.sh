#!/bin/sh
# SPDX-License-Identifier: MIT
# The test command.
#
#   ./scripts/test.sh          the full run (the README's and CI's): builds everything with
#                              warnings as errors and runs every test (unit, scene, content
#                              checker, layering, format, Java host, end-to-end, crash test,
#                              fuzz replay, real windows, the Debian package and its lintian
#                              check); then the whole suite again built by Clang under
#                              AddressSanitizer with UndefinedBehaviorSanitizer (with -Werror,
#                              so Clang's warnings count too), the thread tests under
#                              ThreadSanitizer, and each fuzz target for a short time
#                              (scripts/fuzz.sh). Between the two, the browser build and
#                              its test in headless Chromium (scripts/web-test.sh).
#   ./scripts/test.sh --quick  for every change: the GCC build and the plain suite (the fuzz
#                              replay and the format check included), without the tests that
#                              open a window or build the package (CTest labels window and
#                              package).
#
# QB_SKIP_SANITIZERS=1 skips the sanitizer and fuzz passes; QB_SKIP_FUZZ=1 the fuzzing only.
# Both modes share the build folder `build`, so switching between them rebuilds nothing.
set -e
cd "$(dirname "$0")/.."
quick=""
case "${1:-}" in
    --quick) quick=1 ;;
    "") ;;
    *)
        echo "usage: scripts/test.sh [--quick]" >&2
        exit 2
        ;;
esac
./scripts/install-deps.sh
jobs="$(nproc)"
# A test whose outside program is missing would skip; here the configure fails instead.
require_tools=-DQB_REQUIRE_TEST_TOOLS=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_WARNINGS_AS_ERRORS=ON $require_tools >/dev/null
cmake --build build -j"$jobs"
if [ -n "$quick" ]; then
    (cd build && ctest --output-on-failure -j"$jobs" --timeout 600 -LE 'window|package')
    exit 0
fi
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)
# The page: the libraries build once into the user's cache; the test drives Debian's chromium.
./scripts/web-test.sh
[ -n "${QB_SKIP_SANITIZERS:-}" ] && exit 0

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Suppressions cover faults inside system libraries only; each file says why.
supp="$(pwd)/scripts/sanitizers"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp"

# Clang here: it warns where GCC does not, and this build is the one that hears it. The
# package tests stay with the plain pass: a package of a sanitizer build is never shipped.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=address \
    -DQB_WARNINGS_AS_ERRORS=ON -DQB_BENCHMARKS=OFF $require_tools >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 900 -LE package)

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=thread -DQB_WARNINGS_AS_ERRORS=ON \
    -DQB_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan --target game_tests -j"$jobs"
# Suites whose name holds "Thread" exercise the two background threads.
./build-tsan/tests/game_tests --gtest_brief=1 --gtest_filter='*Thread*'

[ -n "${QB_SKIP_FUZZ:-}" ] || ! command -v clang++ >/dev/null || ./scripts/fuzz.sh
