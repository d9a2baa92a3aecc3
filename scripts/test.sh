#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the display tests
# under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh "$@"
build_dir=${QV_BUILD_DIR:-build}
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
