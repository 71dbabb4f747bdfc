#!/usr/bin/env bash
# Whole sessions in the window under a virtual X server with a window
# manager (openbox):
#  1. closing during a game asks first: no quits nothing, yes quits;
#  2. mute, full screen and the window's size are kept for the next launch;
#     a garbage settings file starts with the defaults and one log line;
#  3. two launches deal different first boards (the pieces in play come
#     from one of ten stored layouts, the pieces waiting above them are
#     drawn one by one), and each recording replays headless to its own
#     board, the same every time.
# usage: window_session.sh ZUMPEL SAVE_FIXTURE   (under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
begin_window_test "$1" "$2"
state=(m_saveTutorialOk=1 m_nHeartNum=5 m_savePreTime=1767225600)

start_openbox

# 1. Closing during a game: no keeps playing, yes quits.
launch first
to_game
xdotool key alt+F4
sleep 1.5
running || fail "closing during a game quit without asking"
tap 340 318    # no
sleep 1
running || fail "the game quit on no"
xdotool key Escape    # the pause box's continue
sleep 0.5
xdotool windowsize "$window" 432 720
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool key m
sleep 0.3
xdotool key alt+F4
sleep 1
tap 140 318    # yes
ended "after yes"
grep -q '^muted=1$' "$settings" || fail "mute was not kept: $(cat "$settings")"
grep -q '^width=432$' "$settings" && grep -q '^height=720$' "$settings" ||
  fail "the window's size was not kept: $(cat "$settings")"

# 2. The next launch opens at that size; full screen is kept too.
launch second
[ "$WIDTH" -eq 432 ] && [ "$HEIGHT" -eq 720 ] || fail "the window opened at ${WIDTH}x${HEIGHT}, not 432x720"
to_game
xdotool key BackSpace
sleep 1
running || fail "the back key quit a game without asking"
tap 140 318    # yes
ended "after yes to the back key"
grep -q '^muted=1$' "$settings" || fail "mute was lost on the second launch"

launch third
xdotool key F11
sleep 1.5
xdotool key m
sleep 7
xdotool key BackSpace BackSpace    # from the title: no question
ended "on two presses of the back key on the title"
grep -q '^fullscreen=1$' "$settings" && grep -q '^muted=0$' "$settings" ||
  fail "full screen or sound were not kept: $(cat "$settings")"
launch fourth
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
[ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ] || fail "not full screen at start: ${WIDTH}x${HEIGHT}"
kill "$pid"
wait "$pid" || true

printf 'garbage\x01\xff\nwidth=-3\n' > "$settings"
launch fifth
[ $((WIDTH * 5)) -ge $((HEIGHT * 3 - 5)) ] && [ $((WIDTH * 5)) -le $((HEIGHT * 3 + 5)) ] ||
  fail "with garbage settings the window is ${WIDTH}x${HEIGHT}"
sleep 7
xdotool key BackSpace BackSpace
ended "with garbage settings"
[ "$(grep -c 'using the defaults' "$work/log")" -eq 1 ] || fail "garbage settings: not one log line"

# 3. Each recording replays to its own first board, the same every time;
# the two launches dealt different boards.
board() {
  rm -rf "$work/replay"
  "$fixture" "$work/replay" "${state[@]}" > /dev/null
  { grep -v '^host exitGame$' "$work/$1.zs"; echo "dump board"; echo "expect screen == 7"; } > "$work/replay.zs"
  "$zumpel" --headless --data-dir "$work/replay" --script "$work/replay.zs" | tail -n 1 |
    grep -o '"\(feed\|play\)":\[\[[-0-9,]*\]\(,\[[-0-9,]*\]\)*\]'
}
head -n 1 "$work/first.zs" | grep -qE '^seed [0-9]+$' || fail "the recording does not start with its seed"
first=$(board first)
second=$(board second)
[ -n "$first" ] || fail "no board in the replay"
[ "$first" = "$(board first)" ] || fail "the first recording replays to another board"
[ "$second" = "$(board second)" ] || fail "the second recording replays to another board"
[ "$first" != "$second" ] ||
  fail "two launches dealt the same first board: $first; recordings: $(head -n 3 "$work/first.zs" "$work/second.zs")"
echo "session: asked before quitting a game, settings kept and defaults on garbage, a new deal each launch"
