#!/usr/bin/env bash
# Start-up measurement of qv2008 against a bare toolkit frame.
#
#   bench/start_bench.sh [build folder (default build)] [runs (default 7)]
#
# Each run starts the program from the build's output folder and takes the
# time from exec to the mapping of its main window, then, after the program
# settled, its peak resident size (VmHWM) just before it is ended. qv2008
# starts with a ten-children application as its last document, in a scratch
# HOME of its own. The same is measured for a bare frame of the toolkit,
# once as it starts by itself and once with the environment the program
# gives the toolkit (GDK_GL=disable unless GDK_GL is set already). A frame
# of plain controls of the kinds and numbers the program's first window
# shows is measured in that environment too: what the toolkit alone needs
# for such a window. The four are started in turn, round by round, so that a
# drift of the machine's speed touches each alike. Prints the medians of the
# runs, the start ratio against each yardstick and the peak beside its goal.
# Without a display it runs itself under xvfb-run. Wrap it in taskset to pin
# it to some cores.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
out=$build/out
tools=$build/bench/start

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

for needed in "$out/qv2008" "$tools/qv_bare_frame" "$tools/qv_controls_frame" "$tools/qv_start_probe" "$tools/qv_start_document"; do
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

# measure <name> <title> <program> [environment assignments]: appends one
# line "start_ms=.. vmhwm_kb=.." to the results of that name.
measure() {
  local name=$1 title=$2 program=$3
  shift 3
  env "$@" "$tools/qv_start_probe" --title "$title" --settle 2000 -- "$program" >>"$scratch/$name"
}

# median <name> <field>
median() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$scratch/$1" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# What the program sets for the toolkit before it starts (gui/wx/toolkit_environment.cpp).
program_environment=(GDK_GL="${GDK_GL-disable}")

: >"$scratch/bare" >"$scratch/bare_env" >"$scratch/controls" >"$scratch/qv2008"
for ((i = 1; i <= runs; i++)); do
  measure bare "qv bare frame" "$tools/qv_bare_frame"
  measure bare_env "qv bare frame" "$tools/qv_bare_frame" "${program_environment[@]}"
  measure controls "qv controls frame" "$tools/qv_controls_frame" "${program_environment[@]}"
  measure qv2008 "Kroostvergoeding" "$out/qv2008"
done

awk -v runs="$runs" \
  -v bms="$(median bare start_ms)" -v bkb="$(median bare vmhwm_kb)" \
  -v ems="$(median bare_env start_ms)" -v ekb="$(median bare_env vmhwm_kb)" \
  -v cms="$(median controls start_ms)" -v ckb="$(median controls vmhwm_kb)" \
  -v qms="$(median qv2008 start_ms)" -v qkb="$(median qv2008 vmhwm_kb)" 'BEGIN {
  printf "median of %d runs                      start (ms)   peak resident (MB)\n", runs
  printf "bare toolkit frame                     %10.1f   %18.1f\n", bms, bkb / 1024
  printf "bare frame, the program'"'"'s environment  %10.1f   %18.1f\n", ems, ekb / 1024
  printf "frame of the first window'"'"'s controls   %10.1f   %18.1f\n", cms, ckb / 1024
  printf "qv2008, ten children                   %10.1f   %18.1f\n", qms, qkb / 1024
  printf "start ratio %.2f against the bare frame as it starts by itself\n", qms / bms
  printf "start ratio %.2f against the bare frame in the same environment (goal at most 1.2)\n", qms / ems
  printf "the frame of plain controls alone takes %.2f of the bare frame in the same environment\n", cms / ems
  printf "start ratio %.2f against the frame of plain controls\n", qms / cms
  printf "peak %.1f MB (goal at most 60)\n", qkb / 1024
}'
