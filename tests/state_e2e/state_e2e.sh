#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: state_e2e.sh QUIBBET_EXE SCRATCH_DIR
# Runs `quibbet --headless --frames 96` twice and checks the save files byte for byte.
set -u
exe="$1"
scratch="$2"
failures=0

fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

# The bytes of a file as hex, one line.
hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }

run() {
    if ! "$exe" --headless --data-dir "$1" --frames 96 >"$1.log" 2>&1; then
        fail "quibbet exited non-zero on $1 (log: $1.log)"
    fi
}

rm -rf "$scratch" && mkdir -p "$scratch"

# 1. A first start on an empty data directory.
first="$scratch/first"
mkdir "$first"
run "$first"
if [ -f "$first/history.dat" ] && [ ! -s "$first/history.dat" ]; then ok "history.dat is created empty"
else fail "history.dat is not an empty file"; fi
if [ -f "$first/testGetMoney.dat" ] && [ "$(hex "$first/testGetMoney.dat")" = "$(printf '%064d' 0)" ]; then
    ok "testGetMoney.dat holds 32 zero bytes"
else fail "testGetMoney.dat is not 32 zero bytes"; fi
if [ ! -e "$first/props.dat" ]; then ok "no props.dat before a count changes"; else fail "props.dat was written"; fi
leftovers=$(ls "$first" | grep -v -e '^history.dat$' -e '^testGetMoney.dat$' || true)
if [ -z "$leftovers" ]; then ok "nothing else is written"; else fail "unexpected files: $leftovers"; fi

# The four little-endian bytes of a non-negative 32-bit value.
le32() {
    v=$1
    for _ in 1 2 3 4; do
        printf "\\$(printf '%03o' $((v % 256)))"
        v=$((v / 256))
    done
}

# 2. A history holding a record of a chapter set the tables do not know (id 2147483000)
#    and one of the first packaged set at its version is rewritten with the second only.
stale="$scratch/stale"
mkdir "$stale"
sets="$(dirname "$0")/../../res/xml/sunmodel_c.xml"
item=$(grep -o '<item>.*</item>' "$sets" | head -n 1)
set_id=$(echo "$item" | sed -n 's|^<item><[^>]*>\([0-9]*\)<.*|\1|p')
set_version=$(echo "$item" | sed -n 's|.*<[^>/]*>\([0-9]*\)</[^>]*></item>$|\1|p')
if [ -z "$set_id" ] || [ -z "$set_version" ]; then
    fail "cannot read the first chapter set of $sets"
    set_id=1 set_version=1
fi
{ le32 2147483000; le32 1; le32 3; le32 "$set_id"; le32 "$set_version"; le32 7; } >"$stale/history.dat"
kept=$({ le32 "$set_id"; le32 "$set_version"; le32 7; } | od -An -v -tx1 | tr -d ' \n')
[ "$(hex "$stale/history.dat")" = "78fdff7f0100000003000000$kept" ] || fail "the fixture records were not written as meant"
run "$stale"
if [ "$(hex "$stale/history.dat")" = "$kept" ]; then
    ok "the unknown set's record is removed and set $set_id's record (version $set_version) kept"
else fail "history.dat holds $(hex "$stale/history.dat"), not $kept"; fi

[ "$failures" -eq 0 ] && echo "all state checks passed"
exit "$failures"
