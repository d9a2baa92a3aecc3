#!/usr/bin/env bash
# run_on_own_x_server.sh [--window-manager] <test program> [arguments...]
# Runs one window test on a virtual X server of its own, so that window
# tests can run side by side: focus, simulated input and the stacking of
# windows belong to one test per server. An inherited DISPLAY is replaced.
# The server stops with the test (also when the test fails, hangs or this
# script is stopped) and the test's exit status is passed on.
# QV_TEST_SCREEN gives the screen (default 1024x768x24, as in CI).
# --window-manager: openbox runs on the server too, as on a desktop, and
# the test starts once it manages windows; the test then finds
# QV_WINDOW_MANAGER=openbox. Without openbox installed the test runs
# without it (and can skip).
# Listing the tests needs no display: it starts no server.
set -u

with_window_manager=
if [[ ${1:-} == --window-manager ]]; then
  with_window_manager=1
  shift
fi

for argument in "$@"; do
  [[ $argument == --gtest_list_tests ]] && exec "$@"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qv-x-server.XXXXXX") || exit 1
server=
window_manager=
test_pid=

running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [[ $state != Z ]]
}

stop() {
  if [[ -n $test_pid ]]; then
    kill -TERM "$test_pid" 2>/dev/null
    wait "$test_pid" 2>/dev/null
    test_pid=
  fi
  if [[ -n $window_manager ]]; then
    kill -TERM "$window_manager" 2>/dev/null
    wait "$window_manager" 2>/dev/null
    window_manager=
  fi
  if [[ -n $server ]]; then
    kill -TERM "$server" 2>/dev/null
    # A server that does not stop within five seconds is killed.
    for _ in {1..50}; do
      running "$server" || break
      sleep 0.1
    done
    kill -KILL "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
  fi
  rm -rf "$work"
}

trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# -displayfd: the server picks a free display number itself and writes it
# once it accepts connections, so servers started at once never clash.
# The parent-death signal stops it should this script be killed outright.
# -noreset: a reset once the last client is gone could drop a connection
# that is being opened just then.
mkfifo "$work/display"
setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 "${QV_TEST_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/log" </dev/null &
server=$!
number=
read -r -t 60 number <"$work/display"
if [[ ! $number =~ ^[0-9]+$ ]]; then
  echo "run_on_own_x_server.sh: the X server did not start:" >&2
  cat "$work/log" >&2
  exit 1
fi

export DISPLAY=":$number"
unset XAUTHORITY
unset QV_WINDOW_MANAGER

if [[ -n $with_window_manager ]]; then
  if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
    echo "run_on_own_x_server.sh: openbox or xprop is not installed: no window manager runs" >&2
  else
    setpriv --pdeathsig TERM openbox --sm-disable >"$work/window-manager.log" 2>&1 </dev/null &
    window_manager=$!
    # It manages windows once it has announced itself on the root window.
    for _ in {1..100}; do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      running "$window_manager" || break
      sleep 0.1
    done
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      export QV_WINDOW_MANAGER=openbox
    else
      echo "run_on_own_x_server.sh: openbox did not start:" >&2
      cat "$work/window-manager.log" >&2
      exit 1
    fi
  fi
fi
# In the background, so that a stop signal is handled while the test runs;
# a background command would ignore Ctrl-C, the test keeps its default.
setpriv --pdeathsig TERM env --default-signal=INT,QUIT "$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=
exit "$status"
