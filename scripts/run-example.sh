#!/usr/bin/env bash
# Builds the engine and its command-line front end, then analyses the
# bundled example project. The results are written to build/example/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orvex ORVEX2014_DLL
mkdir -p build/example
cp examples/pipe_pile_sand_over_clay.or6d examples/pipe_pile_sand_over_clay.cpt build/example/
build/bin/orvex run build/example/pipe_pile_sand_over_clay.or6d --quiet
