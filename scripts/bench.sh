#!/usr/bin/env bash
# Prints the benchmark figures: the largest analysis, the report writer, the
# expression evaluator and loading a 40-layer project into the document
# (Google Benchmark, bench/), then the speed-up of orvex batch with 2 jobs
# over 1 job on a generated study of 200 projects (scripts/make-study.sh),
# each the median of five runs. Builds what it needs in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(orvex engine_bench report_writer_bench)
[ -n "$(cmake --build build --target help | grep -w shell_bench || true)" ] && targets+=(shell_bench)
cmake --build build --target "${targets[@]}" >/dev/null

format=(--benchmark_counters_tabular=true --benchmark_min_time=0.5)
build/bin/engine_bench --benchmark_filter=BM_LargestAnalysis "${format[@]}"
build/bin/report_writer_bench "${format[@]}"
[ -x build/bin/shell_bench ] && build/bin/shell_bench "${format[@]}"

study=$(mktemp -d)
trap 'rm -rf "$study"' EXIT
scripts/make-study.sh "$study" 200
# The median of five runs: one lucky or one disturbed run does not move it.
median_seconds() {
  local times=()
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s.%N)
    build/bin/orvex batch "$study" --jobs "$1" --summary "$study/summary.csv" >/dev/null || true
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n 3p
}
one=$(median_seconds 1)
two=$(median_seconds 2)
printf '\norvex batch, 200 generated projects (median of 5): 1 job %.2f s, 2 jobs %.2f s, speed-up %.2f\n' \
  "$one" "$two" "$(echo "$one / $two" | bc -l)"
