#!/bin/sh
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

# 2. A history holding a record of a chapter set the tables do not know (id 2147483000,
#    version 1, index 3) is rewritten without it.
stale="$scratch/stale"
mkdir "$stale"
printf '\170\375\377\177\001\000\000\000\003\000\000\000' >"$stale/history.dat"
[ "$(hex "$stale/history.dat")" = "78fdff7f0100000003000000" ] || fail "the fixture record was not written as meant"
run "$stale"
if [ -f "$stale/history.dat" ] && [ ! -s "$stale/history.dat" ]; then ok "the unknown set's record is removed"
else fail "history.dat still holds $(hex "$stale/history.dat")"; fi

[ "$failures" -eq 0 ] && echo "all state checks passed"
exit "$failures"
