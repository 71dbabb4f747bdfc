#!/usr/bin/env bash
# Runs a script with a FIFO in place of every save file and of the journal:
# the launch must not wait for a writer that never comes.
# usage: run_on_fifos.sh ZUMPEL SCRIPT
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for name in zumpelChinaJuce.dat zumpelChinaTime.dat zumpelChinaSave.dat zumpelChinaTrophy.dat \
    zumpelChinaTrophyNew.dat zumpelChinaSave.journal; do
    mkfifo "$data/$name"
done
status=0
timeout 60 "$1" --headless --data-dir "$data" --script "$2" || status=$?
if [ "$status" -eq 124 ]; then
    echo "the launch blocked on a FIFO" >&2
    exit 1
fi
[ "$status" -eq 0 ] || exit "$status"
# Each FIFO was moved aside and a fresh file written in its place.
for name in zumpelChinaJuce.dat zumpelChinaTime.dat zumpelChinaSave.dat zumpelChinaTrophy.dat \
    zumpelChinaTrophyNew.dat; do
    [ -f "$data/$name" ] || { echo "$name was not written afresh" >&2; exit 1; }
    [ -p "$data/$name".unreadable-* ] || { echo "$name was not kept aside" >&2; exit 1; }
done
[ ! -e "$data/zumpelChinaSave.journal" ] || { echo "the journal FIFO is still in place" >&2; exit 1; }
