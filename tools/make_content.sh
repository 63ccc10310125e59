#!/bin/sh
# SPDX-License-Identifier: MIT
# Remakes the packaged content under res/ from the code in tools/. Everything is drawn
# and synthesised with fixed seeds, so a rerun reproduces the committed files.
#
#   tools/make_content.sh            (from anywhere; builds the tools in build-content/)
set -e
cd "$(dirname "$0")/.."
root="$(pwd)"
build="$root/build-content"
cmake -S "$root" -B "$build" -DQB_BENCHMARKS=OFF >/dev/null

# ---- levels, tables and set pictures (levelgen) ---------------------------------
# 180 levels on both cores; the same seed gives the same pictures and point files.
cmake --build "$build" --target levelgen -j2
"$build/tools/levelgen/levelgen" --root "$root" --seed 20261223 --jobs 2

# ---- art, sheets, layouts, particles (artgen) -------------------------------------
cmake --build "$build" --target artgen -j2
"$build/tools/artgen/artgen" "$root"

# ---- sounds (soundgen, then lame) ----------------------------------------------
cmake --build "$build" --target soundgen -j2
wav="$(mktemp -d)"
trap 'rm -rf "$wav"' EXIT
"$build/tools/soundgen/soundgen" "$wav"
mkdir -p "$root/res/music"
for loop in welcom_bg battle_bg_1 battle_bg_2 battle_bg_3 battle_bg_4; do
    lame --silent --noreplaygain -m m -b 64 "$wav/$loop.wav" "$root/res/music/$loop.mp3"
done
for effect in button find open_master battle_win fail challege_battle_win; do
    lame --silent --noreplaygain -m m -b 96 "$wav/$effect.wav" "$root/res/music/$effect.mp3"
done
cp "$wav/nofind.wav" "$root/res/music/nofind.wav"

# ---- check the whole tree (content_checker) ---------------------------------------
cmake --build "$build" --target content_checker -j2
"$build/tools/checker/content_checker" --manifest "$root/tools/checker/required_assets.txt" "$root"
