#!/usr/bin/env bash
# A bad line stops the run before the first frame, naming the line; a failed
# expect stops it with exit code 1.
set -euo pipefail
zumpel=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

printf 'wait 1\n# fine so far\njump 3\n' > "$data/bad.zs"
set +e
"$zumpel" --headless --data-dir "$data" --script "$data/bad.zs" 2>"$data/err" >/dev/null
status=$?
message=$(grep '^script line' "$data/err")
set -e
[ "$status" -eq 2 ] || { echo "bad line: exit $status, expected 2"; exit 1; }
[ "$message" = "script line 3: unknown command 'jump'" ] || { echo "bad line message: $message"; exit 1; }
# Nothing ran: not even the launch wrote its save files.
[ -z "$(ls "$data"/*.dat 2>/dev/null)" ] || { echo "a bad script still launched the game"; exit 1; }

printf 'dump\nexpect m_nHeartNum == 9\n' > "$data/fails.zs"
set +e
"$zumpel" --headless --data-dir "$data" --script "$data/fails.zs" 2>"$data/err" >/dev/null
status=$?
message=$(grep '^script line' "$data/err")
set -e
[ "$status" -eq 1 ] || { echo "failed expect: exit $status, expected 1"; exit 1; }
[ "$message" = "script line 2: expected m_nHeartNum == 9, got 10" ] || { echo "failed expect message: $message"; exit 1; }
echo "script errors: reported with their lines"
