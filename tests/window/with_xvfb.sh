#!/usr/bin/env bash
# Runs a command under its own virtual X server (1280 x 1024). Xvfb picks a
# free display itself (-displayfd), so tests side by side never share one.
# -noreset: by default the server resets whenever its last client leaves, and
# a client connecting meanwhile is refused; with no window manager the last
# client is often a short one (xdotool polling for the window, the renderer
# probe), so the game's own connection could fail ("no display available").
# usage: with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5> "$dir/display" 2> "$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start:"; cat "$dir/log"; exit 1; }
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb named no display"; exit 1; }
DISPLAY=:$(tr -d '\n' < "$dir/display")
export DISPLAY
"$@"
