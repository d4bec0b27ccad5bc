#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each of them
# in turn for SECONDS seconds, one job each, from its seed corpus under
# fuzz/corpus/. New inputs go to build-fuzz/corpus/<target>/, so the seeds in
# the repository stay as they are; a crash, a hang or a failed check leaves
# its input in build-fuzz/findings/ and ends the script with status 1.
#
#   scripts/fuzz.sh SECONDS [TARGET...]     (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh SECONDS [TARGET...]" >&2
  exit 64
fi
seconds=$1
shift

# Each target with the seed folder it starts from.
declare -A seeds=(
  [project_input_fuzzer]=project
  [analysis_fuzzer]=project
  [project_file_fuzzer]=project
  [word_reader_fuzzer]=words
  [expression_evaluator_fuzzer]=expression
  [plot_file_fuzzer]=plot
  [cpt_field_file_fuzzer]=cpt
)
order=(project_input_fuzzer analysis_fuzzer word_reader_fuzzer expression_evaluator_fuzzer project_file_fuzzer
       plot_file_fuzzer cpt_field_file_fuzzer)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${order[@]}")
for target in "${targets[@]}"; do
  [ -n "${seeds[$target]:-}" ] || { echo "fuzz.sh: no fuzz target '$target' (targets: ${order[*]})" >&2; exit 64; }
done

scripts/ensure-deps.sh
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_BUILD_FUZZ=ON \
  -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  echo "== $target: ${seconds} s"
  # -timeout: one input that runs longer than 10 s counts as a hang.
  if ! build-fuzz/bin/"$target" "$work" "fuzz/corpus/${seeds[$target]}" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$target"- \
       >build-fuzz/"$target".log 2>&1; then
    tail -n 40 build-fuzz/"$target".log >&2
    echo "fuzz.sh: $target failed; the input is in build-fuzz/findings/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done ' build-fuzz/"$target".log || true
done
