#!/usr/bin/env bash
# Start-up measurement of qv2008 against a bare toolkit frame.
#
#   bench/start_bench.sh [build folder (default build)] [runs (default 7)]
#
# Each run starts the program from the build's output folder and takes the
# time from exec to the mapping of its main window, then, after the program
# settled, its peak resident size (VmHWM) just before it is ended. qv2008
# starts with a ten-children application as its last document, in a scratch
# HOME of its own. The same is measured for a bare frame of the toolkit.
# Prints the median of the runs beside the goals (1.5 times the bare
# frame's start, 120 MB). Without a display it runs itself under xvfb-run.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
out=$build/out
tools=$build/bench/start

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

for needed in "$out/qv2008" "$tools/qv_bare_frame" "$tools/qv_start_probe" "$tools/qv_start_document"; do
  if [ ! -x "$needed" ]; then
    echo "start_bench: $needed is missing; build the project first" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DOCUMENTS_DIR=$HOME/Documents
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_DOCUMENTS_DIR"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

document=$("$tools/qv_start_document" "$out")
echo "start document: $document"

# measure <name> <title> <program>: one line "start_ms=.. vmhwm_kb=.." per run
measure() {
  local name=$1 title=$2 program=$3
  : >"$scratch/$name"
  for ((i = 1; i <= runs; i++)); do
    "$tools/qv_start_probe" --title "$title" --settle 2000 -- "$program" >>"$scratch/$name"
  done
}

# median <name> <field>
median() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$scratch/$1" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure bare "qv bare frame" "$tools/qv_bare_frame"
measure qv2008 "Kroostvergoeding" "$out/qv2008"

bare_ms=$(median bare start_ms)
bare_kb=$(median bare vmhwm_kb)
qv_ms=$(median qv2008 start_ms)
qv_kb=$(median qv2008 vmhwm_kb)

awk -v runs="$runs" -v bms="$bare_ms" -v bkb="$bare_kb" -v qms="$qv_ms" -v qkb="$qv_kb" 'BEGIN {
  printf "median of %d runs          start (ms)   peak resident (MB)\n", runs
  printf "bare toolkit frame         %10.1f   %18.1f\n", bms, bkb / 1024
  printf "qv2008, ten children       %10.1f   %18.1f\n", qms, qkb / 1024
  printf "start ratio %.2f (goal at most 1.5), peak %.1f MB (goal at most 120)\n", qms / bms, qkb / 1024
}'
