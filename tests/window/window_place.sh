#!/usr/bin/env bash
# Under a window manager (openbox) the window opens where it was left: a
# window moved by the player, then three launches, all at the same place on
# the screen (the place kept is the window's own, not its frame's).
# usage: window_place.sh ZUMPEL SAVE_FIXTURE   (under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
begin_window_test "$1" "$2"
state=(m_saveTutorialOk=1)

start_openbox

# Where the window's own area sits on the screen.
place() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }
leave() {
  kill -TERM "$pid"
  ended "on SIGTERM" 5
}

launch moved
xdotool windowmove "$window" 300 150
sleep 0.5
moved=$(place)
leave
places=()
for run in 1 2 3; do
  launch "run$run"
  sleep 0.5
  places+=("$(place)")
  leave
done
for at in "${places[@]}"; do
  [ "$at" = "$moved" ] || fail "left at $moved, the launches opened at ${places[*]}"
done
echo "window place: left at $moved, three launches opened there"
