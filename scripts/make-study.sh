#!/usr/bin/env bash
# Writes a study of COUNT generated projects into DIR, in four subfolders:
# steel pipe piles in sand over clay of lengths 30 to 90 ft and outside
# diameters 18 to 36 in. Some are broken on purpose: every 50th file is not a
# project at all, and every 50th from the 25th is 120 ft long in a 100 ft
# profile, which the engine refuses. Used by the batch tests and by
# scripts/bench.sh.
#
#   scripts/make-study.sh DIR COUNT
set -euo pipefail
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/make-study.sh DIR COUNT" >&2
  exit 64
fi
dir=$1
count=$2
for group in 1 2 3 4; do mkdir -p "$dir/group$group"; done
for ((i = 1; i <= count; i++)); do
  file=$(printf '%s/group%d/pile%03d.or6d' "$dir" $(( (i - 1) % 4 + 1 )) "$i")
  if (( i % 50 == 0 )); then
    printf 'This is not a project file.\n' >"$file"
    continue
  fi
  length=$(( 30 + (i % 7) * 10 ))
  (( i % 50 == 25 )) && length=120
  diameter=$(( 18 + (i % 4) * 6 ))
  cat >"$file" <<PROJECT
Generated pile $i: ${length} ft, ${diameter} in
ORVEX study
STUDY-$i
1 5 4
0 0 $diameter $(( diameter - 1 )) 29000000 $length 0
0 $(( diameter - 1 ))
0 1 1 0 4 1 0
1 0 0 1 0 0 0 0 0 
100 0
0.0 1 0.8 57.6 32 20 
9999 0 0.0 12 0.0 0.0 150000 0 0 1 1 
40 1 0.8 57.6 32 20 
9999 0 0.0 18 0.0 0.0 180000 0 0 1 1 
40 2 0.0 50 0.0 0.0 
0 0 1000 500 2 25 20000 0 0 1 1 
100 2 0.0 50 0.0 0.0 
0 0 2000 1000 1.5 25 30000 0 0 1 1 
0
0 1
0 0
0 0
0 0
PROJECT
done
