#!/usr/bin/env bash
# Runs a script with a data directory that is an ordinary file, so that no
# save file can be read or written.
# usage: run_on_a_file.sh ZUMPEL SCRIPT
set -euo pipefail
data=$(mktemp)
trap 'rm -f "$data"' EXIT
"$1" --headless --data-dir "$data" --script "$2"
