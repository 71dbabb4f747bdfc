#!/usr/bin/env bash
# Runs a script on a copy of a fixture, then launches the game again on the
# same data directory with a second script that checks what was saved.
# usage: run_relaunch.sh ZUMPEL FIXTURE_DIR SCRIPT AFTER_SCRIPT
set -euo pipefail
zumpel=$1
fixture=$2
script=$3
after=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp -R "$fixture"/. "$data"/
"$zumpel" --headless --data-dir "$data" --script "$script"
"$zumpel" --headless --data-dir "$data" --script "$after"
