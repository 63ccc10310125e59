#!/bin/sh
# SPDX-License-Identifier: MIT
# Formats, in place, every C/C++ file the format check reads (cmake/CheckFormat.cmake holds
# the list), as the root's .clang-format says. CLANG_FORMAT=<path> picks another binary.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
exec cmake -DROOT=. -DFIX=ON ${CLANG_FORMAT:+-DCLANG_FORMAT="$CLANG_FORMAT"} -P cmake/CheckFormat.cmake
