# Shared by the window scripts (sourced): finding the game's window and
# starting a window manager. Expects $work (a scratch folder) and the
# array pids (processes to end on exit).

# The game's window once it is shown (SDL may make more than one X window
# of that name); polled, as a window manager may map it late.
find_window() {
  for _ in $(seq 100); do
    local found
    found=$(xdotool search --onlyvisible --name '^zumpel$' 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
}

# Windows mapped while openbox is still starting may never be shown: wait
# until it has started (it runs the --startup command then).
start_openbox() {
  openbox --startup "touch $work/openbox.ready" > "$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "$work/openbox.ready" ] && break; sleep 0.1; done
  [ -e "$work/openbox.ready" ] || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }
}
