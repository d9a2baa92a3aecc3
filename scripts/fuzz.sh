#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz into build-fuzz/ (clang,
# QV_FUZZ=ON), seeds each one's corpus once from the product's data and the
# built component files, and runs the harnesses named (all without names)
# for the given seconds each. Crash, hang and leak inputs land in
# build-fuzz/findings/<harness>/.
#   bash scripts/fuzz.sh [-t seconds] [harness...]     e.g. screen_script_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=180
if [ "${1:-}" = -t ]; then seconds=$2; shift 2; fi
dir=${QV_FUZZ_BUILD_DIR:-build-fuzz}
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi

if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" --target "${harnesses[@]}"

# Seeds: the texts and files each reader is given in real use.
seed() {
  local corpus=$dir/corpus/$1
  shift
  [ -d "$corpus" ] && return
  mkdir -p "$corpus"
  for file in "$@"; do [ -f "$file" ] && cp "$file" "$corpus/"; done
  return 0
}
documents=$dir/seed-documents
if [ ! -d "$documents" ] && [ -x build/bench/start/qv_start_document ]; then
  # The start benchmark's full application, written by the gcc build's tool.
  mkdir -p "$documents/home"
  HOME=$PWD/$documents/home build/bench/start/qv_start_document "$PWD/$dir/out" >/dev/null
fi
mapfile -t written < <(find "$documents" -type f 2>/dev/null)
seed document_file_fuzz $(printf '%s\n' "${written[@]}" | grep -i '\.qvd$')
seed program_data_fuzz $(printf '%s\n' "${written[@]}" | grep -i '\.dat$')
seed record_file_fuzz $(printf '%s\n' "${written[@]}" | grep -i '\.pas$')
[ -n "$(ls -A "$dir/corpus/record_file_fuzz")" ] ||
  printf 'Niet-fiscale data\r\n\032\127\001\000\211123456782\377\177\200' >"$dir/corpus/record_file_fuzz/header"
seed component_archive_fuzz "$dir"/out/qv2008.{mld,pfr,efr}
seed screen_script_fuzz data/screens/*.SCR tests/gui/fixtures/navigation/*.SCR
seed print_layout_fuzz data/prints/*.PRT
if [ ! -d "$dir/corpus/text_template_fuzz" ]; then
  # Every line of the product's data that holds a marker.
  mkdir -p "$dir/corpus/text_template_fuzz"
  grep -rh '@@' data | sort -u | split -l 1 - "$dir/corpus/text_template_fuzz/line-"
fi
seed message_template_fuzz data/templates/*
seed sender_config_fuzz sender/qv2008d.cfg
if [ ! -f "$dir/corpus/sender_link_fuzz/conversation" ]; then
  mkdir -p "$dir/corpus/sender_link_fuzz"
  printf 'R0\nP0\t00112233445566778899aabbccddeeff\nR1\nR3\nR4_0\nR7\nR8_0\nR9\nP4\t50\nP5\t(3515)x\nP1\t0\nP3\t\n' \
    >"$dir/corpus/sender_link_fuzz/conversation"
fi

for harness in "${harnesses[@]}"; do
  findings=$dir/findings/$harness
  mkdir -p "$findings"
  echo "== $harness, ${seconds}s"
  "$dir/tests/fuzz/$harness" "$dir/corpus/$harness" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=5 \
    -artifact_prefix="$findings/" -print_final_stats=1 ${QV_FUZZ_ARGS:-} || echo "== $harness found a fault: see $findings"
done
