#!/bin/sh
# SPDX-License-Identifier: MIT
# The browser build.
#
#   ./scripts/web.sh                 installs what it needs (Debian's emscripten and the
#                                    font tools), builds the libraries once into the user's
#                                    cache (scripts/web-libs.sh), then the page into
#                                    build-web/site/ (index.html and its files)
#   ./scripts/web.sh --serve [PORT]  serves build-web/site/ on 127.0.0.1:PORT (default 8080)
#                                    with the cross-origin isolation headers its threads need
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--serve" ]; then
    port=${2:-8080}
    case "$port" in
        '' | *[!0-9]*)
            echo "usage: scripts/web.sh --serve [PORT]" >&2
            exit 2
            ;;
    esac
    [ -f build-web/site/index.html ] || { echo "web.sh: no site yet: run ./scripts/web.sh first" >&2; exit 1; }
    exec node app/web/serve.js build-web/site "$port"
fi
[ $# -eq 0 ] || { echo "usage: scripts/web.sh [--serve [PORT]]" >&2; exit 2; }

./scripts/install-deps.sh --web
command -v emcc >/dev/null || { echo "web.sh: emcc is missing after the install: install Debian's emscripten" >&2; exit 1; }
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
prefix=$(./scripts/web-libs.sh | tail -n 1)
[ -f "$prefix/.complete" ] || { echo "web.sh: the libraries did not build" >&2; exit 1; }
# Only the prefix's .pc files: none of the machine's own libraries may reach the page.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
mkdir -p build-web
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_TESTING=OFF -DQB_BENCHMARKS=OFF >build-web/configure.log 2>&1 ||
    { tail -30 build-web/configure.log >&2; echo "web.sh: configuring the page failed (build-web/configure.log)" >&2; exit 1; }
cmake --build build-web --target quibbet_web -j"${QB_WEB_JOBS:-$(nproc)}"
echo "web.sh: the page is in build-web/site/ (./scripts/web.sh --serve to open it on localhost)"
