#!/bin/sh
# SPDX-License-Identifier: MIT
# Screenshots of the game's screens, taken from the real program (headless, pinned clock,
# taps from input scripts, the autoplay bot where it plays the part of a player), at 1334x750,
# at a 2:1 phone frame of 2160x1080 and held upright at 750x1334, and contact sheets of them:
# docs/screens.png (on the side) and docs/screens-portrait.png (upright). The side sheet ends
# with the page in headless Chromium (scripts/web-test.sh --shots: set 1, level 0 in English)
# at 1334x750 and at a phone's 844x390 held in landscape.
#
#   tools/make_screens.sh [OUT [SHOT...]]
#
# OUT is the folder for the full-size pictures (default build/screens). Naming shots (for
# example "zoom reveal") takes only those, for a look, and leaves the contact sheet alone.
#
# Every run plays the same: the clock is pinned and headless frames are stepped at 1/32 s.
# The frame numbers below were chosen by looking at the pictures; after a change to the
# screens or their timing, look at the full-size pictures again.
set -e
cd "$(dirname "$0")/.."
out=${1:-build/screens}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quibbet contactsheet -j8 >/dev/null
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# --- input script lines, in the design space of the frame size being shot ($scale)

# tap FRAME X Y [ID]: a tap at a point of the 1334-wide layout, moved as the game moves
# adapted nodes on a wider design area, and up into the box an upright frame shows it in.
tap() {
    press "$1" "$(awk "BEGIN { printf \"%.1f\", $2 * $scale }")" "$(awk "BEGIN { print $3 + $oy }")" "${4:-0}"
}

# top FRAME X Y: a tap on the battle's top band, which an upright frame moves to its top.
top() {
    press "$1" "$(awk "BEGIN { printf \"%.1f\", $2 * $scale }")" "$(awk "BEGIN { print $3 + 2 * $oy }")" 0
}

# dialog FRAME X Y: a tap on a dialog, which stays centred on a wider design area.
dialog() {
    press "$1" "$(awk "BEGIN { printf \"%.1f\", $2 + $offset }")" "$(awk "BEGIN { print $3 + $oy }")" 0
}

# press FRAME X Y ID: one touch down and up again a frame later, at a design point.
press() {
    printf '%s down %s %s %s\n%s up %s %s %s\n' "$1" "$2" "$3" "$4" "$(($1 + 1))" "$2" "$3" "$4" >>"$script"
}

# picture SIDE X Y: sets px py to the design point of pixel X,Y (counted from the top-left
# corner, as the point files count) of the left (L) or right (R) picture of a battle. The
# pictures (600 x 540) sit centred in their frames, whose centres are adapted nodes; upright,
# the frames (640 x 580) are stacked as game/battle/BattlePortrait.cpp stacks them.
picture() {
    if [ "$oy" != 0 ]; then
        upright "$@"
        return
    fi
    centre=325
    [ "$1" = R ] && centre=1009
    px=$(awk "BEGIN { printf \"%.1f\", $centre * $scale - 300 + $2 }")
    py=$((330 + 270 - $3))
}

# The left picture above, the right one below, scaled alike: a band over them (and in the
# match one under them for player 2), the bar or both clocks in the gap; player 1's picture
# in the match is turned half round.
upright() {
    case "$flags" in
        *"start two"*) band=100 under=100 gap_per=41.142857 gap=30 turn=-1 ;;
        *) band=110 under=0 gap_per=37.028571 gap=20 turn=1 ;;
    esac
    [ "$1" = R ] && turn=1
    set -- "$@" "$band" "$under" "$gap_per" "$gap" "$turn" "$area"
    eval "$(awk -v side="$1" -v X="$2" -v Y="$3" -v band="$4" -v under="$5" -v per="$6" -v gap="$7" \
        -v turn="$8" -v H="$9" 'BEGIN {
        room = H - under - band - 40
        s = (room - gap) / (1160 + per); if (1294 / 640 < s) s = 1294 / 640
        middle = under + 20 + room / 2
        off = (per * s + gap) / 2 + 290 * s
        c = side == "R" ? middle - off : middle + off
        printf "px=%.1f py=%.1f", 667 + turn * s * (X - 300), c + turn * s * (270 - Y)
    }')"
}

# miss FRAME SIDE COUNT [ID]: COUNT taps, four frames apart, on pixel 10,10 of a picture,
# which no difference of the content covers: each costs the tapper 36 s.
miss() {
    picture "$2" 10 10
    i=0
    while [ $i -lt "$3" ]; do
        press $(($1 + 4 * i)) "$px" "$py" "${4:-0}"
        i=$((i + 1))
    done
}

# wheel FRAME SIDE X Y NOTCHES: the mouse wheel over a picture pixel.
wheel() {
    picture "$2" "$3" "$4"
    printf '%s wheel %s %s %s\n' "$1" "$px" "$py" "$5" >>"$script"
}

# --- the shots: each writes its input script and sets its frame count and flags

# The menus and their dialogs, in Chinese.
shot_menu() { frames=110; }
shot_gift() { frames=100; tap 80 820 680; }
shot_web_view() { frames=100; tap 80 530 80; }
shot_chooser_food() { frames=120; tap 80 259 400; }
shot_chooser_landscape() { frames=150; tap 80 259 400; tap 110 667 80; }
shot_chooser_pets() { frames=150; tap 80 259 400; tap 110 947 80; }

# The challenge, played by the bot (it misses every third tap, so the clock runs out):
# four finds of a pair ringed, then the result dialog, which is up from frame 998 until
# the bot presses "play again" about frame 1020.
shot_challenge_run() { frames=300 flags="--start challenge --autoplay"; }
shot_challenge_result() { frames=1008 flags="--start challenge --autoplay"; }
# Left alone, the run ends when its 300 s are up (about frame 9830); the result's "show me"
# rings the last pair's differences for three seconds.
shot_challenge_reveal() { frames=9940 flags="--start challenge"; dialog 9900 827 350; }

# The two-player match. The bot plays both sides (finger 77 left, 78 right); a player who
# only taps beside the differences empties their own clock in seven taps and leaves the
# other side to the bot. With both players doing so the match ends 0 : 0.
shot_two_player_match() { frames=250 flags="--start two --autoplay"; }
shot_two_player_1p_wins() { frames=900 flags="--start two --autoplay"; miss 160 R 7 2; }
shot_two_player_2p_wins() { frames=900 flags="--start two --autoplay"; miss 160 L 7 1; }
shot_two_player_draw() { frames=400 flags="--start two"; miss 160 L 7 1; miss 190 R 7 2; }

# The single-player battle (set 1, level 0): five taps beside the differences empty its
# 180 s clock; the fail dialog's fourth button rings what was missed for three seconds.
shot_reveal() { frames=320 flags="--start 1:0"; miss 160 L 5; dialog 260 846 386; }
# Three wheel notches zoom both pictures around one picture point, while the bot finds
# differences: the rings of two finds in the window follow the zoom.
shot_zoom() { frames=240 flags="--start 1:0 --autoplay"; wheel 190 L 300 470 3; }

# A level made from a test photo (a street with a car), as the player's own photo would be:
# the same five taps and "show me" as the reveal ring the differences the photo was given.
# On the chooser the "My pictures" card comes after the food sets: a drag turns the page.
make_level() { ./build/app/desktop/quibbet --data-dir "$data/saves" --make-level "tests/photolevel/photos/$1.jpg" >/dev/null; }
shot_photo_level() { make_level street; frames=320 flags="--start mine"; miss 160 L 5; dialog 260 846 386; }
shot_chooser_mine() {
    make_level street
    frames=160
    tap 80 259 400
    printf '100 down %s 400\n104 move %s 400\n108 up %s 400\n' "$(awk "BEGIN { print 1100 * $scale }")" \
        "$(awk "BEGIN { print 300 * $scale }")" "$(awk "BEGIN { print 300 * $scale }")" >>"$script"
}

# The day's level of the pinned clock's date (2023-11-14), made in the fresh data folder:
# the same five taps and "show me" ring its differences.
shot_daily_level() { frames=320 flags="--start daily"; miss 160 L 5; dialog 260 846 386; }

# English captions. The win dialog is taken once the curtains have closed under it (frame
# 263) and before the bot presses "next level" (about frame 270).
shot_menu_en() { frames=110 flags="--lang en"; }
shot_chooser_en() { frames=120 flags="--lang en"; tap 80 259 400; }
shot_pause_en() { frames=200 flags="--lang en --start 1:0"; top 160 1270 700; }
shot_win_en() { frames=268 flags="--lang en --start 1:0 --autoplay"; }
shot_fail_en() { frames=400 flags="--lang en --start 1:0"; miss 160 L 5; }

# The level map, the settings panel and the first-play hint. The map's set has six levels
# won (stars.dat) and level 6 reached (history.dat); the hint comes after 8 s of play
# without a find in a fresh data folder.
shot_levels() { frames=140 seed=progress; tap 80 259 400; tap 110 388 550; }
shot_settings() { frames=110; tap 80 660 680; }
shot_hint() { frames=400 flags="--start 1:0"; }
shot_levels_en() { frames=140 seed=progress flags="--lang en"; tap 80 259 400; tap 110 388 550; }
shot_settings_en() { frames=110 flags="--lang en"; tap 80 660 680; }
shot_hint_en() { frames=400 flags="--lang en --start 1:0"; }

# ints V...: each value (0 to 255) as the four bytes of a little-endian 32-bit int.
ints() {
    for v in "$@"; do printf "\\$(printf %03o "$v")\\000\\000\\000"; done
}

# seed_progress DIR: set 1 reached at level 6, its first six levels won with these stars.
seed_progress() {
    mkdir -p "$1"
    ints 1 1 6 >"$1/history.dat"
    ints 1 5 82 2 4 214 3 3 250 4 5 96 5 2 255 6 4 180 >"$1/stars.dat"
}

names="menu chooser_food chooser_landscape chooser_pets gift web_view
challenge_run challenge_result challenge_reveal two_player_match two_player_1p_wins two_player_2p_wins two_player_draw
reveal zoom photo_level chooser_mine daily_level menu_en chooser_en pause_en win_en fail_en
levels settings hint levels_en settings_en hint_en"

sizes="1334x750 2160x1080 750x1334"

# shoot NAME SIZE: runs the shot in a fresh data folder and writes $out/NAME_SIZE.png.
shoot() {
    width=${2%x*} height=${2#*x}
    # On its side the design area is 750 high and as wide as the frame's aspect makes it;
    # upright it is 1334 wide, and the 1334 x 750 box the screens are built in lies in its middle.
    if [ "$height" -gt "$width" ]; then
        scale=1 offset=0
        area=$(awk "BEGIN { printf \"%.4f\", 1334 * $height / $width }")
        oy=$(awk "BEGIN { printf \"%.4f\", ($area - 750) / 2 }")
    else
        scale=$(awk "BEGIN { printf \"%.6f\", 750 * $width / $height / 1334 }")
        offset=$(awk "BEGIN { printf \"%.1f\", (750 * $width / $height - 1334) / 2 }")
        area=750 oy=0
    fi
    script="$data/$1_$2.txt"
    : >"$script"
    frames=0 flags= seed=
    rm -rf "$data/saves"
    "shot_$1"
    [ "$seed" = progress ] && seed_progress "$data/saves"
    # shellcheck disable=SC2086  # the flags are words
    ./build/app/desktop/quibbet --headless --window "$2" --data-dir "$data/saves" --clock 1700000000 $flags \
        --frames "$frames" --input "$script" --screenshot "$out/$1_$2.png" >/dev/null
}

# Shots named after the folder are taken alone, and the contact sheet is left as it is.
if [ $# -ge 2 ]; then
    shift
    for name in "$@"; do
        for size in $sizes; do shoot "$name" "$size"; done
    done
    echo "wrote the pictures of $* in $out"
    exit 0
fi
for name in $names; do
    for size in $sizes; do shoot "$name" "$size"; done
done

./scripts/web-test.sh --shots "$out" --shots-only 1 >/dev/null

set --
for name in $names; do
    for size in 1334x750 2160x1080; do
        set -- "$@" "$name $size=$out/${name}_$size.png"
    done
done
set -- "$@" "page 1334x750=$out/web_1334x750.png" "page 844x390=$out/web_844x390.png"
./build/tools/contactsheet/contactsheet docs/screens.png 4 400 "$@"
set --
for name in $names; do set -- "$@" "$name=$out/${name}_750x1334.png"; done
./build/tools/contactsheet/contactsheet docs/screens-portrait.png 5 240 "$@"
echo "wrote docs/screens.png, docs/screens-portrait.png and the full-size pictures in $out"
