# Shared by the window scripts (sourced): their common start, finding the
# game's window and starting a window manager. Expects $work (a scratch
# folder) and the array pids (processes to end on exit), which
# begin_window_test sets.

# begin_window_test ZUMPEL SAVE_FIXTURE: the driver and the fixture writer,
# a scratch folder removed at exit with every process still running, and a
# settings folder of the test's own ($settings is its window settings file).
begin_window_test() {
  zumpel=$1
  fixture=$2
  work=$(mktemp -d)
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME=$work/config
  settings=$XDG_CONFIG_HOME/zumpel/window.conf
}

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

# The helpers below also expect $zumpel, $fixture and the array state (the
# saved state each launch starts from).

fail() { echo "$*"; grep -v destory "$work/log" 2>/dev/null | tail -20; exit 1; }

# launch NAME [ARGS]: starts the game on a fresh saved state, recording to
# $work/NAME.zs; sets pid, window, WIDTH, HEIGHT.
launch() {
  local name=$1
  shift
  rm -rf "$work/data"
  "$fixture" "$work/data" "${state[@]}" > /dev/null
  "$zumpel" --data-dir "$work/data" --record "$work/$name.zs" "$@" > "$work/log" 2>&1 &
  pid=$!
  pids+=($pid)
  window=$(find_window)
  [ -n "$window" ] || fail "no window appeared; windows: $(xdotool search --name . 2>&1 | head -5)"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
}
# tap X Y: a click on the design point (X, Y) of the canvas filling the window.
tap() {
  xdotool mousemove --window "$window" $(($1 * WIDTH / 480)) $(((800 - $2) * HEIGHT / 800)) click 1
  sleep 0.4
}
running() { kill -0 "$pid" 2>/dev/null; }
# ended WHAT [SECONDS]: the game ends within SECONDS (default 10) with exit 0.
ended() {
  local tries=$((${2:-10} * 5))
  for _ in $(seq "$tries"); do running || break; sleep 0.2; done
  ! running || fail "the game did not end: $1"
  wait "$pid" || fail "the game exited with an error: $1"
}
# From the title to a ranking game (missions, ranking row, start).
to_game() {
  sleep 7
  tap 240 400
  tap 240 484
  tap 240 52
  sleep 3
}
