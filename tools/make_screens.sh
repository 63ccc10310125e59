#!/bin/sh
# Screenshots of the screens a player passes between levels, taken from the real program
# (headless, pinned clock, taps from input scripts), at 1334x750 and at a 2:1 phone frame of
# 2160x1080, and a contact sheet of them in docs/screens.png.
#
#   tools/make_screens.sh [output folder for the full-size pictures, default build/screens]
set -e
cd "$(dirname "$0")/.."
out=${1:-build/screens}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quibbet contactsheet -j8 >/dev/null
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shot NAME SIZE FRAMES [FRAME X Y]...: taps at design points of the 1334-wide layout,
# moved as the game moves adapted nodes on a wider design area.
shot() {
    name=$1 size=$2 frames=$3
    shift 3
    scale=1
    [ "$size" = 2160x1080 ] && scale=1.124438  # design width 1500 / 1334
    script="$data/$name.txt"
    : >"$script"
    while [ $# -ge 3 ]; do
        x=$(awk "BEGIN { printf \"%.1f\", $2 * $scale }")
        printf '%s down %s %s\n%s up %s %s\n' "$1" "$x" "$3" "$(($1 + 1))" "$x" "$3" >>"$script"
        shift 3
    done
    rm -rf "$data/saves"
    ./build/app/desktop/quibbet --headless --window "$size" --data-dir "$data/saves" --clock 1700000000 \
        --frames "$frames" --input "$script" --screenshot "$out/${name}_$size.png" >/dev/null
}

for size in 1334x750 2160x1080; do
    shot menu "$size" 110
    shot gift "$size" 100 80 820 680
    shot web_view "$size" 100 80 530 80
    shot chooser_food "$size" 120 80 259 400
    shot chooser_landscape "$size" 150 80 259 400 110 667 80
    shot chooser_pets "$size" 150 80 259 400 110 947 80
done

set --
for name in menu chooser_food chooser_landscape chooser_pets gift web_view; do
    for size in 1334x750 2160x1080; do
        set -- "$@" "$name $size=$out/${name}_$size.png"
    done
done
./build/tools/contactsheet/contactsheet docs/screens.png 2 560 "$@"
echo "wrote docs/screens.png and the full-size pictures in $out"
