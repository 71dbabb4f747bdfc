#!/usr/bin/env bash
# The settings panel in the window (openbox): the first launch names its
# key in a toast and keeps that it did; F2 opens the panel, a click on the
# music switch turns the game's music off, Esc closes the panel, and the
# choice is kept, also through the next launch.
# usage: window_settings_panel.sh ZUMPEL SAVE_FIXTURE   (under with_xvfb.sh)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
begin_window_test "$1" "$2"
state=(m_saveTutorialOk=1)

start_openbox

launch first
sleep 7    # the logos, then the title
xdotool key F2
sleep 0.5
tap 372 575    # the music switch
xdotool key Escape    # closes the panel; a second Esc is the title's back key
sleep 0.3
xdotool key BackSpace BackSpace
ended "on two presses of the back key on the title"
grep -q '^music=0$' "$settings" || fail "the music switch was not kept: $(cat "$settings")"
grep -q '^announced=1$' "$settings" || fail "the settings toast was not marked shown: $(cat "$settings")"
grep -q '^effects=1$' "$settings" && grep -q '^hint=1$' "$settings" ||
  fail "switches not touched changed: $(cat "$settings")"

# The next launch reads the choice and keeps it.
launch second
sleep 2
kill -TERM "$pid"
ended "on SIGTERM" 5
grep -q '^music=0$' "$settings" || fail "the music switch was lost by the next launch: $(cat "$settings")"
echo "window settings panel: the music switch kept across launches, the toast marked shown"
