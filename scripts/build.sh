#!/usr/bin/env bash
# Configures and builds everything into build/ (program, sender, component
# files into build/out). Extra arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QV_BUILD_DIR:-build}
# A new build folder is made for Ninja: unlike make, it compiles a target's
# files while the libraries it links are still being built, which keeps a
# machine of few cores busy. A folder made before keeps its generator.
generator=()
if [ ! -f "$build_dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S . -B "$build_dir" "${generator[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
