#!/usr/bin/env bash
# Runs a script against the asset pack with one catalogue key removed: the
# pack is linked into a temporary directory and its testString.xml replaced
# by a copy without the key's line. The data directory starts from the
# saved state that save_fixture writes from the assignments.
# usage: run_without_text.sh ZUMPEL SAVE_FIXTURE ASSETS SECTION KEY SCRIPT [NAME=VALUE ...]
set -euo pipefail
zumpel=$1
save_fixture=$2
assets=$3
section=$4
key=$5
script=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/assets"
"$save_fixture" "$work/data" "$@"
for entry in "$assets"/*; do ln -s "$entry" "$work/assets/"; done
rm "$work/assets/testString.xml"
sed "/<$section>/,/<\/$section>/{/<$key>/d}" "$assets/testString.xml" >"$work/assets/testString.xml"
if cmp -s "$assets/testString.xml" "$work/assets/testString.xml"; then
    echo "run_without_text.sh: no line <$key> in <$section>" >&2
    exit 2
fi
"$zumpel" --headless --data-dir "$work/data" --assets "$work/assets" --script "$script"
