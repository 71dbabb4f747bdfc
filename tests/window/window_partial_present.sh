#!/usr/bin/env bash
# The window draws and sends only what changed: what it shows must be what a
# whole frame shows. After menus and a game with moves, in the pause box
# (where nothing moves) a held button is captured; a window over the game
# and gone again makes it draw and send the whole frame, captured again: the
# two must be the same pixels.
# usage: window_partial_present.sh ZUMPEL SAVE_FIXTURE   (run under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
begin_window_test "$1" "$2"
state=(m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 "m_savePreTime=$(date +%s)")

capture() { xwd -silent -id "$window" -out "$work/$1.xwd"; }
same() { cmp -s "$work/$1.xwd" "$work/$2.xwd"; }

launch partial
[ "$WIDTH" -eq 480 ] && [ "$HEIGHT" -eq 800 ] || fail "the window is ${WIDTH}x${HEIGHT}, not the canvas's size"
grep -q "renderer software" "$work/log" || fail "the window does not draw in software"
to_game
sleep 6
for col in 0 1 2 3 4 5; do
  x=$(((60 + 68 * col) * WIDTH / 480)) y=$(((800 - 300) * HEIGHT / 800))
  xdotool mousemove --window "$window" $x $y mousedown 1 mousemove --window "$window" $((x + 50)) $y mouseup 1
  sleep 1.2
done
xdotool key Escape
sleep 2
capture paused
sleep 1
capture still
same paused still || fail "the pause box kept changing: nothing to compare"
# QUIT held down: its pressed look is a small change, drawn in parts.
xdotool mousemove --window "$window" $((348 * WIDTH / 480)) $(((800 - 290) * HEIGHT / 800)) mousedown 1
sleep 1
capture held
! same paused held || fail "the held button was not shown"
# Another window over a corner and gone again: the game draws and sends a whole frame.
xlogo -geometry 120x120+0+0 &
cover=$!
pids+=($cover)
sleep 1
kill "$cover"
sleep 1
capture whole
xdotool mousemove --window "$window" 10 10 mouseup 1
same held whole || fail "the window showed other pixels than a whole frame after frames drawn in parts"
echo "window: frames drawn in parts show what a whole frame shows"
