#!/bin/sh
# SPDX-License-Identifier: MIT
# CPU share of the real game in a window under Xvfb, in per cent of one core, on the main
# menu, the chooser, a paused battle, a running battle, the challenge and the two-player
# match, with the game's resident memory, and beside it the X server's share (it copies what
# the game presents onto the screen). Each run lasts WARMUP + SECONDS seconds; the share is
# taken over the last SECONDS, once the screen stands.
# By default no renderer variable is set, as a player starts the game, and the game picks its
# renderer itself (the output names the setting and the renderer it drew with). Set
# QUIBBET_RENDERER, SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION to measure others, e.g.
# SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 for SDL's software renderer
# forced from outside.
#   bench/idle-cpu.sh [BUILD_DIR]     (default build; SECONDS_MEASURED=20 WARMUP=6)
set -e
cd "$(dirname "$0")/.."
build="${1:-build}"
game="$build/app/desktop/quibbet"
seconds="${SECONDS_MEASURED:-20}"
warmup="${WARMUP:-6}"
[ -x "$game" ] || { echo "idle-cpu: build the game first ($game is missing)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "idle-cpu: xvfb-run is needed (apt-get install xvfb)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
frames=$(( (warmup + seconds + 4) * 32 ))
# Pause 4 s in, once the opening is over.
printf '128 down 1270 699\n129 up 1270 699\n' > "$work/pause.txt"
# Single player on the main menu, once it stands.
printf '96 down 259 400\n97 up 259 400\n' > "$work/chooser.txt"
ticks="$(getconf CLK_TCK)"

setting=""
for v in QUIBBET_RENDERER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION; do
    eval "value=\${$v:-}"
    [ -n "$value" ] && setting="$setting $v=$value"
done
echo "setting:${setting:- no renderer variables}"

# CPU seconds (user + system) used so far by process $1.
cpu_seconds() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }
# Resident memory of process $1 in MB.
resident_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo "?"; }

measure() {  # name, then the game's arguments
    name="$1"; shift
    rm -rf "$work/data"
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1334x750x24" \
        "$game" --data-dir "$work/data" --frames "$frames" --verbose "$@" >/dev/null 2>"$work/log" &
    runner=$!
    pid=""
    for _ in $(seq 50); do
        pid="$(pgrep -n -P "$runner" -f "$game" 2>/dev/null || true)"
        # The oldest: the game forks a short-lived child to ask which renderer is cheap.
        [ -z "$pid" ] && pid="$(pgrep -o -f "^$game --data-dir $work/data" || true)"
        [ -n "$pid" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || { echo "idle-cpu: the game did not start for $name" >&2; wait "$runner" || true; return; }
    server="$(pgrep -n -P "$runner" Xvfb 2>/dev/null || true)"
    sleep "$warmup"
    before="$(cpu_seconds "$pid" 2>/dev/null || echo 0)"
    xBefore="$( [ -n "$server" ] && cpu_seconds "$server" 2>/dev/null || echo 0)"
    sleep "$seconds"
    after="$(cpu_seconds "$pid" 2>/dev/null || echo "$before")"
    xAfter="$( [ -n "$server" ] && cpu_seconds "$server" 2>/dev/null || echo "$xBefore")"
    rss="$(resident_mb "$pid")"
    wait "$runner" || true
    renderer="$(sed -n "s/.*drawing with SDL's '\([^']*\)' renderer.*/\1/p" "$work/log" | head -n 1)"
    awk -v n="$name" -v a="$after" -v b="$before" -v xa="$xAfter" -v xb="$xBefore" -v s="$seconds" \
        -v m="$rss" -v r="${renderer:-?}" \
        'BEGIN { printf "%-16s %5.1f %% of one core  %4s MB resident  (X server %5.1f %%)  [%s]\n", n, (a - b) * 100 / s, m, (xa - xb) * 100 / s, r }'
}

measure "main menu"
measure "chooser" --input "$work/chooser.txt"
measure "paused battle" --start 1 --input "$work/pause.txt"
measure "running battle" --start 1
measure "challenge" --start challenge
measure "two-player" --start two
