#!/bin/sh
# Builds the game and starts it: a window when there is a display, otherwise a
# short headless run that says so. Extra arguments go to the game.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quibbet -j"$(nproc)"
# Until the main menu and the chooser are on screen, a plain start goes straight into the
# first chapter set, at the level the player reached.
[ $# -eq 0 ] && set -- --start 1
exec ./build/app/desktop/quibbet "$@"
