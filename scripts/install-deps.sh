#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the content tools and the tests need,
# only when one is missing. Runs as root, or through sudo.
#   --web   also what the browser build and its test need: emscripten, the font cutter,
#           npm and chromium (scripts/web.sh, the full test command)
set -e

PACKAGES="build-essential cmake pkg-config clang ccache \
libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
libfontconfig-dev fonts-wqy-microhei libtinyxml-dev \
libgtest-dev libgmock-dev libbenchmark-dev \
libcairo2-dev libstb-dev lame sox \
libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libopencv-photo-dev \
default-jdk-headless xvfb xauth xdotool dpkg-dev clang-format lintian appstream \
clang libclang-rt-dev"
if [ "${1:-}" = "--web" ]; then
    PACKAGES="$PACKAGES emscripten fonttools chromium"
    # A node from elsewhere brings its own npm; Debian's would replace that node.
    command -v npm >/dev/null || PACKAGES="$PACKAGES npm"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
