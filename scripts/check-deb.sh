#!/bin/sh
# Builds the Debian package and proves it installs and starts on a fresh machine: a new
# Debian bookworm root made by debootstrap, the package installed there by apt (so its
# declared dependencies are what gets pulled), then the installed program run as an
# ordinary user, without --assets and without the source tree.
# Needs root and the network, so the test command does not run it.
#   QB_DEB_MIRROR  Debian mirror (default http://deb.debian.org/debian)
#   QB_DEB_OUT     where the screenshots are copied (default /tmp/quibbet-deb-check)
#   QB_DEB_BUILD   the Release build folder (default build-deb)
# The new root is left in /tmp for a look; the script prints how to remove it.
set -eu
cd "$(dirname "$0")/.."
mirror="${QB_DEB_MIRROR:-http://deb.debian.org/debian}"
out="${QB_DEB_OUT:-/tmp/quibbet-deb-check}"
build="${QB_DEB_BUILD:-build-deb}"

if [ "$(id -u)" != 0 ]; then
    echo "check-deb: run as root (debootstrap and chroot need it)" >&2
    exit 1
fi
command -v debootstrap >/dev/null || apt-get install -y debootstrap

# A Release build of the program alone: without the skip, cpack would first build every
# test and tool as well.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQB_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target quibbet -j"$(nproc | awk '{ print ($1 > 8) ? 8 : $1 }')"
rm -f "$build"/quibbet_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quibbet_*.deb)"
echo "check-deb: $deb depends on: $(dpkg-deb -f "$deb" Depends)"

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
as_player 'quibbet --help' >/dev/null
as_player 'quibbet --headless --frames 200 --screenshot /tmp/x.png'
as_player 'quibbet --headless --frames 200 --start 1:0 --screenshot /tmp/battle.png'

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
