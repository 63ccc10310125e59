#!/bin/sh
# SPDX-License-Identifier: MIT
# A long autoplay session and its memory: the desktop program plays headless with the bot
# for MINUTES minutes on a copy of the content in which the second copy of every third level
# has differences of no size, so the bot's taps there miss: those levels fail, are replayed
# (with the other copy) and then won. The resident
# memory (RSS) is sampled every 10 s.
#
#   scripts/soak.sh [MINUTES] [LIMIT_MB]       default 15 minutes, limit 120 MB
#
# Ends with a table of the samples. Exit status 1 when memory keeps growing after warm-up
# (the last third of the samples peaks more than 10% + 4 MB above the middle third), when
# the peak passes LIMIT_MB, or when the program dies; 0 otherwise. Not part of the test
# command: it takes minutes by design.
set -eu
cd "$(dirname "$0")/.."
minutes="${1:-15}"
limit_mb="${2:-120}"
exe="${QB_SOAK_EXE:-build/app/desktop/quibbet}"
interval=10

if [ ! -x "$exe" ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target quibbet -j"$(nproc)" >/dev/null
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/quibbet-soak-XXXXXX")"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Differences of no size: a tap on the centre is a miss.
mkdir -p "$work/assets" "$work/data"
cp -R res "$work/assets/res"
n=0
for f in "$work"/assets/res/chapterimg/*_2.txt; do
    n=$((n + 1))
    [ $((n % 3)) -eq 0 ] || continue
    printf '300,200,0,0\n300,200,0,0\n300,200,0,0\n300,200,0,0\n300,200,0,0\n' >"$f"
done

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" --assets "$work/assets" --data-dir "$work/data" \
    --headless --autoplay --start 1 --clock 1700000000 >"$work/run.log" 2>&1 &
pid=$!

samples=""
count=$((minutes * 60 / interval))
[ "$count" -lt 3 ] && count=3
i=0
echo "soak: $minutes min, RSS every $interval s, pid $pid"
while [ "$i" -lt "$count" ]; do
    sleep "$interval"
    i=$((i + 1))
    rss=$(awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$pid/status" 2>/dev/null || true)
    if [ -z "$rss" ]; then
        echo "soak: the program died after $((i * interval)) s; the end of its log:"
        tail -n 20 "$work/run.log"
        exit 1
    fi
    samples="$samples $rss"
    printf '  %5d s  %5d MB\n' $((i * interval)) "$rss"
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""

echo "$samples" | awk -v limit="$limit_mb" -v interval="$interval" '
{
    n = NF
    for (i = 1; i <= n; ++i) s[i] = $i
    third = int(n / 3); if (third < 1) third = 1
    peak = 0; mid = 0; last = 0
    for (i = 1; i <= n; ++i) if (s[i] > peak) peak = s[i]
    for (i = third + 1; i <= n - third; ++i) if (s[i] > mid) mid = s[i]
    for (i = n - third + 1; i <= n; ++i) if (s[i] > last) last = s[i]
    if (mid == 0) mid = s[1]
    printf "\n| phase | samples | peak RSS (MB) |\n|---|---|---|\n"
    printf "| warm-up (first third) | %d | %d |\n", third, 0 + max1(s, 1, third)
    printf "| middle third | %d | %d |\n", n - 2 * third, mid
    printf "| last third | %d | %d |\n", third, last
    printf "| whole run | %d | %d |\n\n", n, peak
    bad = 0
    if (last > mid * 1.10 + 4) { print "FAIL: memory keeps growing after warm-up"; bad = 1 }
    if (peak > limit) { printf "FAIL: the peak of %d MB passes the limit of %d MB\n", peak, limit; bad = 1 }
    if (!bad) printf "ok: flat after warm-up, peak %d MB (limit %d MB)\n", peak, limit
    exit bad
}
function max1(a, from, to,    i, m) { m = 0; for (i = from; i <= to; ++i) if (a[i] > m) m = a[i]; return m }
'
