#!/usr/bin/env bash
# A bad line stops the run before the first frame, naming the line; a failed
# expect stops it with exit code 1; a script that cannot be read is a bad
# script, never an empty one.
set -euo pipefail
zumpel=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# run SCRIPT EXPECTED_STATUS EXPECTED_MESSAGE: the run's exit code and its
# first line on standard error.
run() {
    set +e
    timeout 60 "$zumpel" --headless --data-dir "$data" --script "$1" 2>"$data/err" >/dev/null
    local status=$?
    set -e
    local message
    message=$(head -c 1000 "$data/err" | grep -m1 -E "^(script|zumpel|')" || true)
    [ "$status" -eq "$2" ] || { echo "$1: exit $status, expected $2 ($message)"; exit 1; }
    [ "$message" = "$3" ] || { echo "$1: message '$message', expected '$3'"; exit 1; }
}

printf 'wait 1\n# fine so far\njump 3\n' > "$data/bad.zs"
run "$data/bad.zs" 2 "script line 3: unknown command 'jump'"
# Nothing ran: not even the launch wrote its save files.
[ -z "$(ls "$data"/*.dat 2>/dev/null)" ] || { echo "a bad script still launched the game"; exit 1; }

printf 'dump\nexpect m_nHeartNum == 9\n' > "$data/fails.zs"
run "$data/fails.zs" 1 "script line 2: expected m_nHeartNum == 9, got 10"

mkdir "$data/folder.zs"
run "$data/folder.zs" 2 "zumpel: the script $data/folder.zs is a directory"
run "$data/missing.zs" 2 "zumpel: cannot read the script $data/missing.zs: No such file or directory"

# Deep nesting is refused before it is parsed, and a huge word is echoed cut.
{ printf 'expect screen == '; head -c 30000 /dev/zero | tr '\0' '['; head -c 30000 /dev/zero | tr '\0' ']'; echo; } \
    > "$data/deep.zs"
run "$data/deep.zs" 2 "script line 1: the value nests deeper than 64 levels"
{ head -c 65536 /dev/zero | tr '\0' 'w'; echo; } > "$data/long.zs"
run "$data/long.zs" 2 "script line 1: unknown command '$(printf 'w%.0s' $(seq 80))...'"

# A line is at most 64 KiB: a longer one, or an endless one, is refused
# before it is held.
{ echo 'wait 1'; head -c 65537 /dev/zero | tr '\0' 'w'; echo; } > "$data/longer.zs"
run "$data/longer.zs" 2 "script line 2: longer than 65536 bytes"
run /dev/zero 2 "script line 1: longer than 65536 bytes"

# An included file's lines run in its place and name their own file.
mkdir "$data/lib"
printf 'dump\nexpect m_nHeartNum == 9\n' > "$data/lib/check.zs"
printf 'wait 0\ninclude lib/check.zs\n' > "$data/includes.zs"
run "$data/includes.zs" 1 "'lib/check.zs' line 2: expected m_nHeartNum == 9, got 10"
printf 'repeat 2\ninclude lib/missing.zs\nend\n' > "$data/missing_include.zs"
run "$data/missing_include.zs" 2 "script line 2: cannot read 'lib/missing.zs': No such file or directory"

# A script saved with a byte-order mark runs.
printf '\xef\xbb\xbfdump\nexpect m_nHeartNum == 10\n' > "$data/bom.zs"
run "$data/bom.zs" 0 ""
echo "script errors: reported with their lines"
