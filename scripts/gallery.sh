#!/usr/bin/env bash
# Writes a PNG picture of every product screen and pop-up, in each state
# that changes its layout, into the folder given as the argument. Uses the
# build in build/ (or $QV_BUILD_DIR); the pictures come from the screen
# geometry test, which also lists what it finds wrong on each picture.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <output folder>" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
build_dir=$(cd "${QV_BUILD_DIR:-build}" && pwd)
cmake --build "$build_dir" --target test_e2e >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$build_dir/tests"
status=0
QV_GALLERY_DIR="$out" QV_TEST_TMP="$scratch" \
  xvfb-run -a -s "-screen 0 1280x1024x24" ./test_e2e --gtest_filter='ScreenGeometryTest.*' || status=$?
count=$(find "$out" -maxdepth 1 -name '*.png' | wc -l)
echo "$count pictures in $out"
[ "$count" -gt 0 ] || exit 1
# Findings of the geometry check do not stop the gallery; they are listed above.
[ "$status" -eq 0 ] || echo "The geometry check found faults (see above)."
