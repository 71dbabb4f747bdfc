#!/usr/bin/env bash
# A first launch on an empty data directory writes the five save files with
# their fresh contents; a second launch reads them and writes none.
set -euo pipefail
zumpel=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'wait 0.5\ndump\nexpect m_nHeartNum == 10\n' > "$data/run.zs"

"$zumpel" --headless --data-dir "$data" --script "$data/run.zs" > /dev/null

words() { od -An -v -t d4 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
zeros() { printf '0%.0s ' $(seq "$1") | sed 's/ $//'; }
check() {
  if [ "$2" != "$3" ]; then echo "$1: expected [$3], got [$2]"; exit 1; fi
}
check "heart file size" "$(stat -c %s "$data/zumpelChinaJuce.dat")" 40
check "time file size" "$(stat -c %s "$data/zumpelChinaTime.dat")" 4
check "progress file size" "$(stat -c %s "$data/zumpelChinaSave.dat")" 188
check "trophy file size" "$(stat -c %s "$data/zumpelChinaTrophy.dat")" 160
check "new-trophy file size" "$(stat -c %s "$data/zumpelChinaTrophyNew.dat")" 160
check "heart file" "$(words "$data/zumpelChinaJuce.dat")" "10 $(zeros 9)"
check "time file" "$(words "$data/zumpelChinaTime.dat")" "0"
check "progress file" "$(words "$data/zumpelChinaSave.dat")" "0 0 0 0 0 2 2 $(zeros 40)"
check "trophy file" "$(words "$data/zumpelChinaTrophy.dat")" "$(zeros 40)"
check "new-trophy file" "$(words "$data/zumpelChinaTrophyNew.dat")" "$(zeros 40)"

# Every write replaces its file, so unchanged inodes mean nothing was written.
before=$(stat -c '%n %i' "$data"/*.dat)
"$zumpel" --headless --data-dir "$data" --script "$data/run.zs" > /dev/null
after=$(stat -c '%n %i' "$data"/*.dat)
check "files rewritten by the second launch" "$after" "$before"
echo "fresh start: 5 files written once"
