#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the game and starts it: a window when there is a display, otherwise a
# short headless run that says so. Extra arguments go to the game.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quibbet -j"$(nproc)"
exec ./build/app/desktop/quibbet "$@"
