#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/out/qv2008 ]; then
  cd build/out && exec ./qv2008 "$@"
else
  echo "Built everything into build/out. There is no program window to start."
fi
