#!/usr/bin/env bash
# Runs one headless script test: a fresh data directory (seeded from a
# fixture directory when given), then the driver; the script's own expect
# lines decide the outcome.
# usage: run_script.sh ZUMPEL SCRIPT [FIXTURE_DIR]
set -euo pipefail
zumpel=$1
script=$2
fixture=${3:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [ -n "$fixture" ]; then cp -R "$fixture"/. "$data"/; fi
"$zumpel" --headless --data-dir "$data" --script "$script"
