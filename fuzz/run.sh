#!/usr/bin/env bash
# Runs the libFuzzer targets of build-fuzz/ (cmake --preset fuzz).
#   run.sh smoke     each target from its seed corpus for a fixed number of
#                    runs with a fixed seed (part of `make test`)
#   run.sh campaign  each target for FUZZ_SECONDS (default 600), keeping what
#                    it finds in build-fuzz/corpus/<target>/
# A crash stops with the failing input under build-fuzz/artifacts/.
set -euo pipefail
mode=${1:?usage: run.sh smoke|campaign}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build-fuzz/fuzz
artifacts=$root/build-fuzz/artifacts
mkdir -p "$artifacts"

for target in save_read script_parse catalogue; do
    seeds=$root/fuzz/corpus/$target
    args=(-dict="$root/fuzz/$target.dict" -artifact_prefix="$artifacts/$target-" -print_final_stats=1)
    log=$artifacts/$target.log
    if [ "$mode" = smoke ]; then
        scratch=$(mktemp -d)
        set -- -seed=1 -runs="${FUZZ_SMOKE_RUNS:-3000}" "$scratch" "$seeds"
    else
        corpus=$root/build-fuzz/corpus/$target
        mkdir -p "$corpus"
        set -- -max_total_time="${FUZZ_SECONDS:-600}" "$corpus" "$seeds"
    fi
    status=0
    start=$(date +%s%N)
    "$bin/${target}_fuzz" "${args[@]}" "$@" >"$log" 2>&1 || status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    [ "$mode" = smoke ] && rm -rf "$scratch"
    runs=$(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    if [ "$status" -ne 0 ]; then
        grep -v '^\*\*\*' "$log" | grep -m1 -E 'runtime error|ERROR' || true
        echo "fuzz $target: FAILED after $runs runs (log: $log)"
        exit 1
    fi
    echo "fuzz $target: $runs runs in $((ms / 1000)).$((ms % 1000 / 100)) s, $((runs * 1000 / (ms > 0 ? ms : 1))) exec/s, no crash"
done
