#!/usr/bin/env bash
# Pictures of every input dialog (each page of a tabbed one) and of the
# elevation view, in English and S.I. units, into build/screenshots/dialogs/.
# Needs xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target dialog_screenshots
rm -rf build/screenshots/dialogs
xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/dialog_screenshots build/screenshots/dialogs
ls build/screenshots/dialogs
