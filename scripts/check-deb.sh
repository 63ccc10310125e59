#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian would (Release, dpkg-buildflags' hardening flags, the
# program stripped) and runs lintian on it: any error or warning fails. The test command
# runs this (the CTest Package.Lintian). The AppStream entry is validated too.
#
#   scripts/check-deb.sh                the package and lintian
#   scripts/check-deb.sh --fresh-root   then also proves it installs and starts on a fresh
#                                       machine: a new Debian bookworm root made by
#                                       debootstrap, the package installed there by apt (so
#                                       its declared dependencies are what gets pulled), the
#                                       installed program run as an ordinary user, without
#                                       --assets and without the source tree. Needs root
#                                       and the network.
#   QB_DEB_BUILD   the Release build folder (default build-deb)
#   QB_DEB_MIRROR  Debian mirror for --fresh-root (default http://deb.debian.org/debian)
#   QB_DEB_OUT     where --fresh-root copies the screenshots (default /tmp/quibbet-deb-check)
# The new root is left in /tmp for a look; the script prints how to remove it.
set -eu
cd "$(dirname "$0")/.."
fresh_root=""
case "${1:-}" in
    --fresh-root) fresh_root=1 ;;
    "") ;;
    *)
        echo "usage: scripts/check-deb.sh [--fresh-root]" >&2
        exit 2
        ;;
esac
mirror="${QB_DEB_MIRROR:-http://deb.debian.org/debian}"
out="${QB_DEB_OUT:-/tmp/quibbet-deb-check}"
build="${QB_DEB_BUILD:-build-deb}"

if [ -n "$fresh_root" ] && [ "$(id -u)" != 0 ]; then
    echo "check-deb: --fresh-root needs root (debootstrap and chroot need it)" >&2
    exit 1
fi
command -v lintian >/dev/null || {
    echo "check-deb: lintian is missing (Debian package lintian; scripts/install-deps.sh installs it)" >&2
    exit 1
}

# Debian's flags for the build: hardening (stack protector, fortified calls, read-only
# relocations bound at start) on top of the Release ones. CMake reads CFLAGS, CXXFLAGS
# and LDFLAGS at the first configure only: a fresh cache keeps them in step.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS
rm -f "$build/CMakeCache.txt"
# The program, its icons, man page and changelog alone: without the skip, cpack would
# first build every test and tool as well.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQB_BENCHMARKS=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target quibbet packaging -j"$(nproc | awk '{ print ($1 > 8) ? 8 : $1 }')" >/dev/null
rm -f "$build"/quibbet_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quibbet_*.deb)"
echo "check-deb: $deb depends on: $(dpkg-deb -f "$deb" Depends)"

# The AppStream entry as software centres read it, without fetching the screenshots.
command -v appstreamcli >/dev/null || {
    echo "check-deb: appstreamcli is missing (Debian package appstream; scripts/install-deps.sh installs it)" >&2
    exit 1
}
appstreamcli validate --no-net packaging/org.quibbet.Quibbet.metainfo.xml

# Errors and warnings fail; the info and pedantic tags are shown, not counted.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"
echo "check-deb: lintian accepts $deb"
[ -n "$fresh_root" ] || exit 0
command -v debootstrap >/dev/null || apt-get install -y debootstrap

root="$(mktemp -d /tmp/quibbet-deb-root.XXXXXX)"
chmod 755 "$root"  # mktemp makes it 0700, which would lock the ordinary user out of /
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    echo "check-deb: debootstrap failed, see $root.debootstrap.log" >&2
    exit 1
}
mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/quibbet.deb"

# No recommended packages: the Depends field alone must be enough.
chroot "$root" apt-get update -q
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/quibbet.deb
chroot "$root" useradd -m player

as_player() { chroot "$root" su player -c "cd ~ && $1"; }
as_player '/usr/games/quibbet --help' >/dev/null
as_player '/usr/games/quibbet --headless --frames 200 --screenshot /tmp/x.png'
as_player '/usr/games/quibbet --headless --frames 200 --start 1:0 --screenshot /tmp/battle.png'

mkdir -p "$out"
cp "$root/tmp/x.png" "$root/tmp/battle.png" "$out/"
# A battle drawn from the installed content has many colours; a missing picture or font
# leaves a screen of one colour. The raw rows of a flat image hold only a few byte values.
if command -v python3 >/dev/null; then
    python3 - "$out/battle.png" <<'EOF'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
values = len(set(zlib.decompress(idat)))
if values < 32:
    sys.exit("check-deb: the battle screenshot is nearly flat (%d byte values): content not drawn" % values)
EOF
else
    echo "check-deb: no python3 here, so look at $out/battle.png yourself"
fi
echo "check-deb: installed and started; screenshots in $out"
echo "check-deb: remove the root with: rm -rf --one-file-system $root $root.debootstrap.log"
