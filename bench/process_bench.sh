#!/usr/bin/env bash
# One scripted bot game (logo, missions, item shop, a 60 s ranking game, the
# result) as a whole `zumpel --headless` process, start-up and dynamic
# linking included: game-seconds per CPU-second (median of RUNS batches of
# GAMES processes each) and, under callgrind, instructions per game-second
# of one such process (repeatable on a loaded machine).
# usage: process_bench.sh ZUMPEL SAVE_FIXTURE [RUNS] [GAMES]
set -euo pipefail
zumpel=$1 fixture=$2 runs=${3:-5} games=${4:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly clock_start=1767225600
printf 'wait 6.5\ntap 240 400\nwait 0.3\ntap 240 484\nwait 0.3\ntap 240 52\nwait 1\nbot 10000\nwait 12\ndump\n' \
  > "$work/game.zs"
"$fixture" "$work/saves" m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=1000 > /dev/null

# play DIR [WRAPPER...]: one game on a fresh copy of the saves; prints its game-seconds.
play() {
  local dir=$1
  shift
  rm -rf "$dir" && cp -r "$work/saves" "$dir"
  "$@" "$zumpel" --headless --data-dir "$dir" --script "$work/game.zs" --clock $clock_start 2> /dev/null \
    | tail -n 1 | grep -o '"clock":[0-9]*' | awk -F: -v s=$clock_start '{ print $2 - s }'
}

seconds=$(play "$work/probe")
[ -n "$seconds" ] && [ "$seconds" -gt 60 ] || { echo "the bot game did not reach its result"; exit 1; }

rates=()
for _ in $(seq "$runs"); do
  for i in $(seq "$games"); do rm -rf "$work/g$i" && cp -r "$work/saves" "$work/g$i"; done
  cpu=$( { /usr/bin/time -f '%U %S' bash -c '
      for i in $(seq '"$games"'); do
        "$0" --headless --data-dir "$1/g$i" --script "$1/game.zs" --clock '"$clock_start"' > /dev/null 2>&1
      done' "$zumpel" "$work"; } 2>&1 | tail -n 1 | awk '{ print $1 + $2 }')
  rates+=("$(awk -v g="$games" -v s="$seconds" -v c="$cpu" 'BEGIN { printf "%.0f", g * s / c }')")
done
median=$(printf '%s\n' "${rates[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
printf 'whole process: one bot game of %d game-s, %s game-s per CPU-s (median of %d batches of %d)\n' \
  "$seconds" "$median" "$runs" "$games"

if command -v valgrind > /dev/null; then
  play "$work/cg" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" > /dev/null
  instructions=$(awk '/^totals:/ { print $2 }' "$work/callgrind.out")
  awk -v i="$instructions" -v s="$seconds" \
    'BEGIN { printf "whole process under callgrind: %.1f M instructions, %.2f M per game-s\n", i / 1e6, i / 1e6 / s }'
fi
