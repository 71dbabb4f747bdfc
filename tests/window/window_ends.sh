#!/usr/bin/env bash
# The game ends at once when asked from outside, in a game and with no
# question: SIGTERM during play, SIGINT while the quit question is up, and
# the window destroyed by another client. Each ends with exit 0 through the
# normal exit: the settings file written, and the recording replays headless
# into the game that was left.
# usage: window_ends.sh ZUMPEL SAVE_FIXTURE sigterm|sigint|windowclose   (under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
begin_window_test "$1" "$2"
how=$3
state=(m_saveTutorialOk=1 m_nHeartNum=5 m_savePreTime=1767225600)

start_openbox
launch game
to_game
case $how in
  sigterm)
    kill -TERM "$pid"
    ;;
  sigint)
    xdotool key BackSpace    # the quit question comes up over the pause box
    sleep 1
    running || fail "the back key quit a game without asking"
    kill -INT "$pid"
    sleep 0.2
    kill -INT "$pid" 2>/dev/null || true    # a second one changes nothing
    ;;
  windowclose)
    xdotool windowclose "$window"
    ;;
  *)
    fail "unknown way to end: $how"
    ;;
esac
ended "on $how" 3
[ -s "$settings" ] || fail "$how: the window settings were not written"

rm -rf "$work/replay"
"$fixture" "$work/replay" "${state[@]}" > /dev/null
{ cat "$work/game.zs"; echo "dump"; echo "expect screen == 7"; } > "$work/replay.zs"
"$zumpel" --headless --data-dir "$work/replay" --script "$work/replay.zs" > "$work/replay.out" 2>&1 ||
  fail "$how: the recording does not replay into the game: $(tail -c 300 "$work/replay.out")"
echo "window ends on $how: exit 0, settings written, recording replays into the game"
