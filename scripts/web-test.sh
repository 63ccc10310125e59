#!/bin/sh
# SPDX-License-Identifier: MIT
# The browser test of the full test command: builds the page (scripts/web.sh), installs
# puppeteer-core from the npm registry into build-web/node (it downloads no browser), and
# drives Debian's chromium through tests/web/page-test.js. Extra arguments go to the test
# (--out DIR keeps its screenshots, --bench FILE writes its figures, --shots DIR the
# contact sheet's pictures of the page). Needs the desktop build in build/ (for the
# desktop's own picture of the menu).
set -eu
cd "$(dirname "$0")/.."
./scripts/web.sh
[ -x build/app/desktop/quibbet ] || cmake --build build --target quibbet -j"$(nproc)"
command -v chromium >/dev/null || { echo "web-test: chromium is missing after the install" >&2; exit 1; }
PUPPETEER_VERSION=24.43.1
node_dir=build-web/node
if ! [ -f "$node_dir/node_modules/puppeteer-core/package.json" ] ||
    ! grep -q "\"version\": \"$PUPPETEER_VERSION\"" "$node_dir/node_modules/puppeteer-core/package.json"; then
    mkdir -p "$node_dir"
    PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund --no-save \
        "puppeteer-core@$PUPPETEER_VERSION" >"$node_dir/npm.log" 2>&1 ||
        { cat "$node_dir/npm.log" >&2; echo "web-test: npm install puppeteer-core failed" >&2; exit 1; }
fi
NODE_PATH="$(pwd)/$node_dir/node_modules" exec node tests/web/page-test.js --site build-web/site \
    --quibbet build/app/desktop/quibbet "$@"
