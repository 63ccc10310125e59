#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype and TinyXML for WebAssembly with
# Debian's emscripten, from Debian's own source packages of the versions the desktop build
# links (the installed -dev packages), into one prefix in the user's cache:
#   ${XDG_CACHE_HOME:-~/.cache}/quibbet-web/<versions-key>/prefix
# The sources come through `apt-get source` with a private apt folder (its own deb-src
# list made from the machine's Debian entries, its own lists and cache), so the machine's
# apt setup stays as it is. Nothing is downloaded but the source packages.
# Prints the prefix on the last line of standard output. A finished prefix is reused.
set -eu

log() { echo "web-libs: $*" >&2; }
die() { log "$*"; exit 1; }

command -v emcc >/dev/null || die "emcc not found: install Debian's emscripten (scripts/install-deps.sh --web)"
command -v dpkg-source >/dev/null || die "dpkg-source not found: install dpkg-dev"

# node from another vendor on PATH does not search Debian's JavaScript modules, and emcc
# needs acorn from there; without it every CMake check fails in silence.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }
SDL2_V=$(version_of libsdl2-dev)
IMAGE_V=$(version_of libsdl2-image-dev)
MIXER_V=$(version_of libsdl2-mixer-dev)
TTF_V=$(version_of libsdl2-ttf-dev)
FREETYPE_V=$(version_of libfreetype-dev)
TINYXML_V=$(version_of libtinyxml-dev)
for v in "$SDL2_V" "$IMAGE_V" "$MIXER_V" "$TTF_V" "$FREETYPE_V" "$TINYXML_V"; do
    [ -n "$v" ] || die "the desktop's -dev packages are missing: run scripts/install-deps.sh first"
done
EMCC_V=$(emcc -dumpversion)
# A change of any version (or of this recipe) gives a new folder.
RECIPE_V=1
KEY=$(printf '%s\n' "$RECIPE_V" "$EMCC_V" "$SDL2_V" "$IMAGE_V" "$MIXER_V" "$TTF_V" "$FREETYPE_V" "$TINYXML_V" |
    sha256sum | cut -c1-16)
ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/quibbet-web/$KEY"
PREFIX="$ROOT/prefix"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi
log "building the libraries into $ROOT (once per set of versions)"
mkdir -p "$ROOT"
JOBS=${QB_WEB_JOBS:-$(nproc)}

# ---- the private apt folder: deb-src entries of the machine's own Debian sources
APT="$ROOT/apt"
mkdir -p "$APT/sources.list.d" "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/preferences.d"
: >"$APT/sources.list"
CODENAME=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$CODENAME" ] || die "cannot tell the Debian release from /etc/os-release"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Paragraphs of the release's suites, signed by Debian's keyring: Debian's own registry.
    awk -v rel="$CODENAME" 'BEGIN { RS = ""; ORS = "\n\n" }
        $0 ~ ("Suites:[^\n]*(^|[ \t])" rel "([ \t-]|$)") && /debian-archive-keyring/ {
            sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$APT/sources.list.d/debian-src.sources"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v rel="$CODENAME" '$1 == "deb" && $0 ~ ("[ \t]" rel "([ \t-]|$)") { $1 = "deb-src"; print }' "$f" \
        >>"$APT/sources.list"
done
[ -s "$APT/sources.list" ] || [ -s "$APT/sources.list.d/debian-src.sources" ] ||
    die "no Debian entry for $CODENAME in /etc/apt to take the source packages from"
apt_private() {
    apt-get -q -o Dir::Etc::sourcelist="$APT/sources.list" -o Dir::Etc::sourceparts="$APT/sources.list.d" \
        -o Dir::Etc::preferencesparts="$APT/preferences.d" -o Dir::State="$APT" -o Dir::State::Lists="$APT/lists" \
        -o Dir::Cache="$APT/cache" -o Dir::State::status=/var/lib/dpkg/status -o APT::Sandbox::User=root "$@"
}
log "apt-get update (private lists)"
apt_private update >"$ROOT/apt-update.log" 2>&1 || { cat "$ROOT/apt-update.log" >&2; die "apt-get update failed"; }

SRC="$ROOT/src"
rm -rf "$SRC"
mkdir -p "$SRC"
fetch() {  # source package, version -> prints the unpacked folder
    (cd "$SRC" && apt_private source --only-source "$1=$2" >"$SRC/$1.log" 2>&1) ||
        { cat "$SRC/$1.log" >&2; die "apt-get source $1=$2 failed"; }
    dir=$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1)
    [ -n "$dir" ] || die "no folder unpacked for $1"
    echo "$dir"
}
# Binary package versions name the source version (no binNMU suffix on these).
SDL2_SRC=$(fetch libsdl2 "$SDL2_V")
IMAGE_SRC=$(fetch libsdl2-image "$IMAGE_V")
MIXER_SRC=$(fetch libsdl2-mixer "$MIXER_V")
TTF_SRC=$(fetch libsdl2-ttf "$TTF_V")
FREETYPE_SRC=$(fetch freetype "$FREETYPE_V")
TINYXML_SRC=$(fetch tinyxml "$TINYXML_V")

rm -rf "$PREFIX"
mkdir -p "$PREFIX/lib/pkgconfig" "$PREFIX/include"
FLAGS="-pthread"
cmake_build() {  # name, source folder, cmake options...
    name=$1 src=$2
    shift 2
    log "building $name"
    emcmake cmake -S "$src" -B "$ROOT/build/$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" "$@" >"$ROOT/$name-configure.log" 2>&1 ||
        { tail -40 "$ROOT/$name-configure.log" >&2; die "configuring $name failed"; }
    cmake --build "$ROOT/build/$name" -j "$JOBS" >"$ROOT/$name-build.log" 2>&1 ||
        { tail -40 "$ROOT/$name-build.log" >&2; die "building $name failed"; }
    cmake --install "$ROOT/build/$name" >>"$ROOT/$name-build.log" 2>&1 || die "installing $name failed"
}

# freetype and TinyXML build while SDL2 runs its long configure.
(
    cmake_build freetype "$FREETYPE_SRC" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    log "building tinyxml"
    mkdir -p "$ROOT/build/tinyxml"
    for f in tinyxml tinystr tinyxmlerror tinyxmlparser; do
        em++ -O2 $FLAGS -DTIXML_USE_STL -c "$TINYXML_SRC/$f.cpp" -o "$ROOT/build/tinyxml/$f.o"
    done
    emar rcs "$PREFIX/lib/libtinyxml.a" "$ROOT/build/tinyxml/"*.o
    cp "$TINYXML_SRC/tinyxml.h" "$TINYXML_SRC/tinystr.h" "$PREFIX/include/"
) &
SIDE=$!
cmake_build sdl2 "$SDL2_SRC" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
wait "$SIDE" || die "freetype or tinyxml failed"

cmake_build sdl2_image "$IMAGE_SRC" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_TESTS=OFF &
P1=$!
cmake_build sdl2_mixer "$MIXER_SRC" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON &
P2=$!
cmake_build sdl2_ttf "$TTF_SRC" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
P3=$!
wait "$P1" && wait "$P2" && wait "$P3" || die "an SDL2 library failed"

# Their CMake writes .pc files only for shared builds; the game finds them by pkg-config.
write_pc() {  # name, library, description, requires
    cat >"$PREFIX/lib/pkgconfig/$1.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $3
Version: 0
Requires: $4
Libs: -L\${libdir} -l$2
Cflags: -I\${includedir}/SDL2
EOF
}
[ -f "$PREFIX/lib/pkgconfig/SDL2_image.pc" ] || write_pc SDL2_image SDL2_image "image loading for SDL2" sdl2
[ -f "$PREFIX/lib/pkgconfig/SDL2_mixer.pc" ] || write_pc SDL2_mixer SDL2_mixer "audio mixing for SDL2" sdl2
[ -f "$PREFIX/lib/pkgconfig/SDL2_ttf.pc" ] || write_pc SDL2_ttf SDL2_ttf "TrueType text for SDL2" "sdl2 freetype2"
cat >"$PREFIX/lib/pkgconfig/tinyxml.pc" <<EOF
prefix=$PREFIX
Name: tinyxml
Description: a small XML parser
Version: 2.6.2
Libs: -L\${prefix}/lib -ltinyxml
Cflags: -I\${prefix}/include -DTIXML_USE_STL
EOF
rm -rf "$ROOT/build" "$SRC"
touch "$PREFIX/.complete"
log "done"
echo "$PREFIX"
