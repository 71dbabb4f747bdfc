#!/usr/bin/env bash
# The window under a virtual X server: it opens on the logo, a click on the
# title moves on, and two quick presses of Esc end the game. The session is
# recorded, and the recording replayed headless must reach the same screen.
# usage: window_xvfb.sh ZUMPEL   (run under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
zumpel=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$zumpel" --data-dir "$work/data" --record "$work/session.zs" > "$work/log" 2>&1 &
pid=$!
window=$(find_window)
[ -n "$window" ] || { echo "no window appeared"; cat "$work/log"; exit 1; }
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
echo "window ${WIDTH}x${HEIGHT}"
# Portrait, in the canvas's 3:5 shape.
[ $((WIDTH * 5)) -ge $((HEIGHT * 3 - 5)) ] && [ $((WIDTH * 5)) -le $((HEIGHT * 3 + 5)) ] ||
  { echo "window is not 3:5"; exit 1; }

# The logo lasts five to six seconds; then the title takes a click.
sleep 7
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 1
# Keys through the X test extension go where the pointer is: the window.
xdotool key Escape Escape
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end on a double back press"; exit 1; fi
wait "$pid" || { echo "the game exited with an error"; cat "$work/log"; exit 1; }

# The recording: the click on the title led to the mission tutorial (screen
# 22, first run), and the game ended itself with the exit request.
cat "$work/session.zs" - > "$work/replay.zs" <<'CHECKS'
expect screen == 22
expect requests[1].name == "doSmsExit"
CHECKS
mkdir "$work/replay"
"$zumpel" --headless --data-dir "$work/replay" --script "$work/replay.zs" > "$work/replay.out"
echo "window: opened, moved on from the title, replayed to the same screen"
