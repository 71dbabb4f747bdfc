#!/usr/bin/env bash
# Full screen under a virtual X server, with a window manager (openbox) or
# none: F11 shows the 3:5 canvas centred between even bars over the whole
# screen, a click lands on the button under it, and F11 again gives back
# the window at its size and place.
# usage: window_fullscreen.sh ZUMPEL LETTERBOX_CHECK SAVE_FIXTURE wm|none   (under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
begin_window_test "$1" "$3"
check=$2
mode=$4

[ "$mode" = wm ] && start_openbox
"$fixture" "$work/data" m_saveTutorialOk=1 > /dev/null
"$zumpel" --data-dir "$work/data" --record "$work/session.zs" > "$work/log" 2>&1 &
pids+=($!)
pid=$!
window=$(find_window)
[ -n "$window" ] || { echo "no window appeared; windows: $(xdotool search --name . 2>&1 | head -5)"; cat "$work/log"; exit 1; }
place() { xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
before=$(place)
echo "window: $before"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

# Past the logo, the title takes a click: the missions screen.
sleep 7
eval "$before"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 1

xdotool key F11
sleep 1.5
eval "$(place)"
[ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ] ||
  { echo "full screen is ${WIDTH}x${HEIGHT}, not the screen's ${screen_w}x${screen_h}"; exit 1; }
xwd -root -silent > "$work/full.xwd"
"$check" "$work/full.xwd"

# The ranking row of the missions (design point 240, 484) in screen pixels.
scale_num=$screen_h
scale_den=800
if [ $((screen_w * 800)) -lt $((screen_h * 480)) ]; then scale_num=$screen_w; scale_den=480; fi
x=$(((screen_w - 480 * scale_num / scale_den) / 2 + 240 * scale_num / scale_den))
y=$(((screen_h - 800 * scale_num / scale_den) / 2 + (800 - 484) * scale_num / scale_den))
xdotool mousemove "$x" "$y" click 1
sleep 1

xdotool key F11
sleep 1.5
after=$(place)
[ "$after" = "$before" ] || { echo "back from full screen: $after, was $before"; exit 1; }

# Leaving from a menu needs no question: two quick presses of the back key.
xdotool key BackSpace BackSpace
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end"; exit 1; fi
wait "$pid" || { echo "the game exited with an error"; cat "$work/log"; exit 1; }

# The click in full screen reached the ranking row: the item shop.
cat "$work/session.zs" - > "$work/replay.zs" <<'CHECKS'
expect screen == 4
expect m_nSelectMission == 4
CHECKS
mkdir "$work/replay"
"$fixture" "$work/replay" m_saveTutorialOk=1 > /dev/null
"$zumpel" --headless --data-dir "$work/replay" --script "$work/replay.zs" > "$work/replay.out" ||
  { echo "the replay did not reach the item shop"; tail -c 2000 "$work/replay.out"; exit 1; }
echo "full screen ($mode): 3:5 with bars, a click on its button, the window restored"
