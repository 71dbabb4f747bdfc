#!/usr/bin/env bash
# Runs every benchmark of the optimised build, five repetitions each, and
# prints the medians (a benchmark that runs once, as the memory one, prints
# its one run). Machines are shared: compare ratios, not absolutes.
set -euo pipefail
cd "$(dirname "$0")/.."
found=0
while IFS= read -r bench; do
  found=1
  echo "== $bench"
  "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    | grep -E '_median|repeats:1 |^-|^Benchmark' || true
done < <(find build -name '*_bench' -type f -executable | sort)
[ "$found" -eq 1 ] || { echo "no benchmarks built (configure with ZUMPEL_BENCH=ON)"; exit 1; }

echo "== whole process (zumpel --headless, one bot game)"
bash bench/process_bench.sh build/zumpel build/tests/support/save_fixture

echo "== window (the renderer a plain launch chooses, virtual X server)"
counter=$(find build -name 'libpresent_counter.so' | head -n 1)
xvfb-run -a -s "-screen 0 1280x1024x24" bash bench/window_bench.sh build/zumpel build/tests/support/save_fixture \
  "$PWD/$counter"
