#!/usr/bin/env bash
# The window under a virtual X server, as a plain launch chooses its
# renderer (RENDER=NAME sets SDL_RENDER_DRIVER): CPU in % of one core,
# frames shown per second, wake-ups per second (voluntary context switches
# of the game's own threads, not SDL's or the sound server's), peak RSS and
# the launch to the first frame shown, for the idle missions menu, a game
# left alone and a game with a move every 1.5 s (SCENARIOS= picks some).
# Prints the median of RUNS runs of each.
# usage: window_bench.sh ZUMPEL SAVE_FIXTURE PRESENT_COUNTER.so [SECONDS] [RUNS]
#        (under an X server: bench/run.sh starts one with xvfb-run)
set -euo pipefail
zumpel=$1 fixture=$2 counter=$3 seconds=${4:-10} runs=${5:-3}

# The game's own threads carry its name; SDL and the sound libraries name theirs.
wakeups() {
  local pid=$1 total=0 task
  for task in /proc/$pid/task/*; do
    [ "$(cat "$task/comm" 2> /dev/null)" = zumpel ] || continue
    total=$((total + $(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2> /dev/null || echo 0)))
  done
  echo $total
}

presents() { cut -d' ' -f1 "$1" 2> /dev/null || echo 0; }

# Nanoseconds on a CPU of all the process's threads (finer than the clock
# ticks of /proc/PID/stat, a tenth of a percent over ten seconds).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { printf "%d", s }'; }

# measure SCENARIO: one line "cpu fps wakeups_per_s rss_kb launch_ms".
measure() {
  local scenario=$1 work pid w
  work=$(mktemp -d)
  XDG_CONFIG_HOME=$work/config "$fixture" "$work/data" m_saveTutorialOk=1 m_nHeartNum=5 \
    m_savePreTime="$(date +%s)" > /dev/null
  local launched
  launched=$(date +%s%N)
  env XDG_CONFIG_HOME="$work/config" ${RENDER:+SDL_RENDER_DRIVER="$RENDER"} PRESENT_LOG="$work/presents" \
    LD_PRELOAD="$counter" "$zumpel" --data-dir "$work/data" > "$work/log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name '^zumpel$' 2> /dev/null | head -n 1) && [ -n "$w" ] && break
    sleep 0.2
  done
  eval "$(xdotool getwindowgeometry --shell "$w" | grep -E '^(WIDTH|HEIGHT)=')"
  tap() { xdotool mousemove --window "$w" $(($1 * WIDTH / 480)) $(((800 - $2) * HEIGHT / 800)) click 1; sleep 0.4; }
  sleep 7           # the logo
  tap 240 400       # title -> missions
  if [ "$scenario" != menu ]; then tap 240 484; tap 240 52; sleep 9; fi  # ranking row, start, countdown
  sleep 1
  local c0 f0 t0 w0 c1 f1 t1 w1
  c0=$(cpu_ns $pid); f0=$(presents "$work/presents"); t0=$(date +%s.%N)
  w0=$(wakeups $pid)
  if [ "$scenario" = moves ]; then
    local end=$(($(date +%s) + seconds)) col=0 x y
    while [ "$(date +%s)" -lt "$end" ]; do
      x=$(((60 + 68 * (col % 6)) * WIDTH / 480)) y=$(((800 - 300) * HEIGHT / 800))
      xdotool mousemove --window "$w" $x $y mousedown 1 mousemove --window "$w" $((x + 50)) $y mouseup 1
      col=$((col + 1))
      sleep 1.5
    done
  else
    sleep "$seconds"
  fi
  c1=$(cpu_ns $pid); f1=$(presents "$work/presents"); t1=$(date +%s.%N)
  w1=$(wakeups $pid)
  local rss first
  rss=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
  first=$(cut -d' ' -f2 "$work/presents")
  kill -9 $pid; wait $pid 2> /dev/null || true
  rm -rf "$work"
  awk -v c=$((c1 - c0)) -v t0="$t0" -v t1="$t1" -v f=$((f1 - f0)) -v w=$((w1 - w0)) \
    -v rss="$rss" -v launch=$(((first - launched) / 1000000)) \
    'BEGIN { d = t1 - t0; printf "%.3f %.2f %.1f %d %d\n", 100 * c / 1e9 / d, f / d, w / d, rss, launch }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for scenario in ${SCENARIOS:-menu game moves}; do
  results=$(for _ in $(seq "$runs"); do measure "$scenario"; done)
  column() { cut -d' ' -f"$1" <<< "$results" | median; }
  printf 'window %-5s cpu %5s %% of a core  frames/s %5s  wake-ups/s %6s  peak RSS %6s kB  first frame %4s ms  (median of %d)\n' \
    "$scenario" "$(column 1)" "$(column 2)" "$(column 3)" "$(column 4)" "$(column 5)" "$runs"
done
