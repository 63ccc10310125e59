#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the libFuzzer programs with clang (address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each target for a bounded time, several at once.
#
#   scripts/fuzz.sh [TARGET...]        all targets when none is named
#   QB_FUZZ_SECONDS=20                 time per target
#   QB_FUZZ_JOBS=N                     targets run at once (default: the cores, at most 8)
#
# The working corpus (build-fuzz/corpus/TARGET) grows from run to run; it starts from the
# committed seeds (fuzz/corpus), the regression inputs (fuzz/regressions) and the packaged
# content of res/. An input that crashes, hangs or breaks an invariant is copied to
# fuzz/regressions/TARGET/, where the replay test picks it up: mend the fault, then commit
# the input with the fix. Exit status 1 when any target found something.
set -eu
cd "$(dirname "$0")/.."
src="$(pwd)"
out="$src/build-fuzz"
seconds="${QB_FUZZ_SECONDS:-20}"
jobs="${QB_FUZZ_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
[ "$jobs" -lt 1 ] && jobs=1

all="xml_tables point_file layout sprite_sheet particles save_files input_script photo keep_files"
targets="${*:-$all}"

CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_FUZZ=ON \
    -DBUILD_TESTING=OFF -DQB_BENCHMARKS=OFF >/dev/null
cmake --build "$out" --target fuzzers -j"$jobs" >/dev/null

dictionary() {
    case "$1" in
        xml_tables) echo xml ;;
        sprite_sheet | particles) echo plist ;;
        *) echo "$1" ;;
    esac
}

# The packaged files that are inputs of a target: copied, so the fuzzer never writes to res/.
seed_from_res() {
    seeds="$out/seeds/$1"
    rm -rf "$seeds" && mkdir -p "$seeds"
    case "$1" in
        xml_tables) cp res/xml/*.xml "$seeds/" ;;
        point_file) cp res/chapterimg/*.txt "$seeds/" ;;
        layout) find res -name '*.csb' -exec cp {} "$seeds/" \; ;;
        sprite_sheet) grep -rl --include='*.plist' '<key>frames</key>' res | xargs -r cp -t "$seeds/" ;;
        particles) grep -rl --include='*.plist' '<key>maxParticles</key>' res | xargs -r cp -t "$seeds/" ;;
    esac
}

run_one() {
    t="$1"
    corpus="$out/corpus/$t"
    found="$out/found/$t"
    mkdir -p "$corpus" "$found" "$out/logs"
    seed_from_res "$t"
    set -- "$corpus" "$out/seeds/$t" "fuzz/corpus/$t"
    [ -d "fuzz/regressions/$t" ] && set -- "$@" "fuzz/regressions/$t"
    # Stdout and stderr of the game go away (its log lines would fill the disk); libFuzzer
    # and the sanitizers keep their own copy of stderr for their reports. The leak check
    # after every input that keeps memory (caches do) costs ten times the throughput; the
    # sanitizer pass of the test command checks leaks at exit instead.
    status=0
    "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 -detect_leaks=0 \
        -dict="fuzz/dict/$(dictionary "$t").dict" -artifact_prefix="$found/" "$@" \
        >"$out/logs/$t.log" 2>&1 || status=$?
    runs=$(grep -o 'Done [0-9]* runs' "$out/logs/$t.log" | grep -o '[0-9]*' || true)
    cov=$(grep -o 'cov: [0-9]*' "$out/logs/$t.log" | tail -n 1 | grep -o '[0-9]*' || true)
    printf '%-13s %10s runs  coverage %6s  exit %s\n' "$t" "${runs:-?}" "${cov:-?}" "$status"
    # A fuzzer that stopped without a finding (a missing dictionary, a bad flag) ran nothing.
    if [ "$status" -ne 0 ] && [ -z "$(ls -A "$found" 2>/dev/null)" ]; then
        echo "$t did not run: $(tail -n 1 "$out/logs/$t.log")" >&2
        : >"$out/failed/$t"
    fi
}

rm -rf "$out/found" "$out/failed"
mkdir -p "$out/failed"
echo "fuzzing for ${seconds} s per target, $jobs at once"
set -- $targets
while [ $# -gt 0 ]; do
    batch=0
    while [ $# -gt 0 ] && [ "$batch" -lt "$jobs" ]; do
        run_one "$1" &
        shift
        batch=$((batch + 1))
    done
    wait
done

new=0
for t in $targets; do
    for f in "$out/found/$t"/*; do
        [ -f "$f" ] || continue
        mkdir -p "fuzz/regressions/$t"
        cp "$f" "fuzz/regressions/$t/"
        echo "FOUND $t: $(basename "$f") (log: build-fuzz/logs/$t.log), copied to fuzz/regressions/$t/"
        new=$((new + 1))
    done
done
if [ -n "$(ls -A "$out/failed")" ]; then
    echo "fuzzers that did not run: $(ls "$out/failed" | tr '\n' ' ')" >&2
    exit 1
fi
[ "$new" -eq 0 ] && echo "no crash, hang or broken invariant found" && exit 0
echo "$new input(s) found: mend each fault, then commit the input with the fix"
exit 1
