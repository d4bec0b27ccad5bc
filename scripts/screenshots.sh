#!/usr/bin/env bash
# Starts the real desktop program ORVEX6 on a virtual display with the
# bundled example, runs the analysis and drives its windows with the
# keyboard as a user would, writing a PNG screenshot of each window into
# build/screenshots/. Installs the virtual display and its tools when they
# are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/ensure-deps.sh

tools=(xvfb xdotool imagemagick openbox x11-utils)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ORVEX6

out=$root/build/screenshots
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
config=$(mktemp -d)
cp examples/pipe_pile_sand_over_clay.or6d examples/pipe_pile_sand_over_clay.cpt "$work/"

# A display of its own, a window manager for the captions, and settings
# that are not the user's.
display_number=$((90 + RANDOM % 100))
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 1400x950x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config
cleanup() {
  kill "${program_pid:-}" "${wm_pid:-}" "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work" "$config"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

"$root/build/bin/ORVEX6" "$work/pipe_pile_sand_over_clay.or6d" >/dev/null 2>&1 &
program_pid=$!
main_window=$(xdotool search --sync --name "ORVEX 2014.6.7" | head -n 1)
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
xdotool windowsize --sync "$main_window" 1380 900 2>/dev/null || true
sleep 1

# Keys go to whichever window of the program has the focus, with a pause for
# it to answer.
keys() {
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.4
  done
}
shot() {
  sleep 0.8
  import -window root "$out/$1.png"
  echo "wrote $out/$1.png"
}
close_child() {
  keys ctrl+F4
}

shot 01-main-window

# Run the analysis: Computation > Run Analysis, then the completion box.
keys alt+c r
sleep 2
shot 02-analysis-completed
keys Return

# Every result graph, in the order of the Graphics menu.
graphs=(unit-skin-friction skin-friction tip-resistance total-capacity load-distribution combined
        load-settlement tz-curves extra-tz-curves qw-curve)
for i in "${!graphs[@]}"; do
  keys alt+g
  for _ in $(seq "$i"); do keys Down; done
  keys Return
  shot "$(printf '%02d' $((10 + i)))-graph-${graphs[$i]}"
  close_child
done

# The plot window's menu and its dialogs, on the combined plot. Some items
# of the Plot menu share their access key, so items are chosen by position:
# Show Legend, Show Soil Layer, Show Markers, Font Size, Line Width, Graph
# Title, Edit Legend, Active Curves, Print, Page Setup, Save To Disk.
plot_item() {
  keys alt+p
  for _ in $(seq "$1"); do keys Down; done
  keys Return
}
keys alt+g Down Down Down Down Down Return
keys alt+p
shot 30-plot-menu
keys Escape Escape
plot_item 5
xdotool type --delay 40 "Pipe pile, 24 in"
shot 31-graph-title-dialog
keys Return
shot 32-graph-with-title
plot_item 6
shot 33-legend-dialog
keys Escape
plot_item 7
shot 34-active-curves-dialog
keys Escape
plot_item 10
xdotool type --delay 40 "$work/combined.png"
shot 35-save-to-disk-file
keys Return
shot 36-save-attributes-dialog
# Enter stays in an entry field; the OK button is four fields further on.
keys Tab Tab Tab Tab space
sleep 1
[ -s "$work/combined.png" ] && cp "$work/combined.png" "$out/37-saved-combined-plot.png"
close_child

# The soil layers in their table window, in English and in S.I. units.
keys alt+t l
shot 40-soil-layers-english
close_child
keys alt+o u s
keys alt+t l
shot 41-soil-layers-si
close_child

echo "Screenshots in $out"
