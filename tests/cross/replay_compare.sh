#!/usr/bin/env bash
# Replays one headless script on the build machine's driver and on a cross
# build's (under its emulator) and fails unless both print the same bytes:
# every line of the script's own dumps, a closing `dump all` (boards,
# globals, nodes, requests), the exit codes, and the save files left on
# disk. Both start from the same fixture, written by the build machine's
# writer, so the cross build also reads saves written on another processor.
# A NAME.after.zs beside the script is run by a second launch on the same
# data directory, as the script tests do.
# usage: replay_compare.sh NATIVE_ZUMPEL CROSS_ZUMPEL SAVE_FIXTURE SCRIPT
set -uo pipefail
native=$1
cross=$2
save_fixture=$3
script=$(realpath "$4") || exit 1
after=${script%.zs}.after.zs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fields=$(sed -n 's/^# fixture: *//p' "$script" | head -n 1)
mkdir "$work/fixture"
# shellcheck disable=SC2086 # the fixture's fields are words
if [ -n "$fields" ] && ! "$save_fixture" "$work/fixture" $fields; then
  echo "cannot write the fixture: $fields"
  exit 1
fi

# run SIDE ZUMPEL: the launches in $work/SIDE, stdout and exit codes in
# $work/SIDE/out; the data directory is named alike on both sides, so a
# message that names it reads the same.
run() {
  local side=$work/$1 zumpel=$2 launch
  mkdir "$side"
  cp -R "$work/fixture" "$side/data"
  for launch in "$script" "$after"; do
    [ -f "$launch" ] || continue
    # Included by its absolute path, so its own includes resolve beside it.
    (cd "$side" && printf 'include %s\ndump all\n' "$launch" |
      "$zumpel" --headless --data-dir data --script - >>out 2>>err)
    echo "exit $? after $(basename "$launch")" >>"$side/out"
  done
}
run native "$native"
run cross "$cross"

failed=0
if ! grep -qx "exit 0 after $(basename "$script")" "$work/native/out"; then
  echo "the script fails on the build machine:"
  cat "$work/native/err"
  failed=1
fi
if ! cmp -s "$work/native/out" "$work/cross/out"; then
  echo "the dumps differ (- build machine, + cross build):"
  diff -u "$work/native/out" "$work/cross/out" | head -n 60 | cut -c 1-600
  echo "cross build's messages:"
  head -n 20 "$work/cross/err"
  failed=1
fi
if ! diff -r "$work/native/data" "$work/cross/data" >"$work/files"; then
  echo "the save files differ:"
  cat "$work/files"
  failed=1
fi
[ $failed -eq 0 ] && echo "same dumps and save files: $(grep -c '^{' "$work/native/out") JSON lines"
exit $failed
