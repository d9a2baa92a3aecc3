#!/usr/bin/env bash
# repeat_window_manager_tests.sh [rounds] [manager...]
# Runs the window-manager tests (those that also run under metacity) the
# given number of rounds (default 3) in a row under each installed window
# manager (default: openbox, metacity, mutter and xfwm4), and reports per
# test and manager how many rounds failed, and how long each manager's run
# took. A test that fails in any round is a fault to be found, not noise.
# Uses build/ (or $QV_BUILD_DIR), built beforehand; QV_JOBS tests run side
# by side (default 3), each on an X server of its own. The exit status is
# 1 when any test failed, 2 when nothing could be run.
set -uo pipefail
cd "$(dirname "$0")/.."
build_dir=${QV_BUILD_DIR:-build}
jobs=${QV_JOBS:-3}
rounds=${1:-3}
shift || true
if [[ ! $rounds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [rounds] [manager...]" >&2
  exit 2
fi
managers=("$@")
if ((${#managers[@]} == 0)); then
  for manager in openbox metacity mutter xfwm4; do
    command -v "$manager" >/dev/null && managers+=("$manager")
  done
fi

# The tests registered under metacity are the window-manager tests.
mapfile -t names < <(ctest --test-dir "$build_dir" -N | sed -n 's/^ *Test *#[0-9]*: \(.*\)\.metacity$/\1/p')
if ((${#names[@]} == 0)); then
  echo "$0: no window-manager tests in $build_dir (is it built, with metacity installed?)" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qv-repeat.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
declare -A failures seconds
any_failed=0
# Each manager runs the tests by their plain names, with the manager chosen
# through QV_TEST_WINDOW_MANAGER: so also the tests that the suite itself
# runs under fewer managers.
pattern=
for name in "${names[@]}"; do
  pattern+="${pattern:+|}^${name//./\\.}\$"
done
for manager in "${managers[@]}"; do
  seconds[$manager]=0
  for ((round = 1; round <= rounds; round++)); do
    log="$work/$manager.$round.log"
    start=$(date +%s)
    QV_TEST_WINDOW_MANAGER=$manager ctest --test-dir "$build_dir" -R "$pattern" -j"$jobs" --output-on-failure >"$log" 2>&1
    seconds[$manager]=$((seconds[$manager] + $(date +%s) - start))
    if ! grep -q "tests passed" "$log"; then
      echo "$0: ctest did not run under $manager (round $round):" >&2
      tail -20 "$log" >&2
      exit 2
    fi
    while read -r failed; do
      failures[$failed/$manager]=$((${failures[$failed/$manager]:-0} + 1))
      any_failed=1
      echo "round $round, $manager: $failed failed" >&2
      keep="$build_dir/repeat-failures/$manager.$round.log"
      mkdir -p "$(dirname "$keep")" && cp "$log" "$keep"
    done < <(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*)$/\1/p' "$log")
  done
done

printf '%-75s %-9s %s\n' test manager "failures of $rounds"
for name in "${names[@]}"; do
  for manager in "${managers[@]}"; do
    printf '%-75s %-9s %d\n' "$name" "$manager" "${failures[$name/$manager]:-0}"
  done
done
echo
printf '%-9s %s\n' manager "seconds per round (mean over $rounds, $jobs side by side)"
for manager in "${managers[@]}"; do
  printf '%-9s %d\n' "$manager" $((seconds[$manager] / rounds))
done
exit "$any_failed"
