#!/usr/bin/env bash
# run_on_own_x_server.sh <test program> [arguments...]
# Runs one window test on a virtual X server of its own, so that window
# tests can run side by side: focus, simulated input and the stacking of
# windows belong to one test per server. An inherited DISPLAY is replaced.
# The server stops with the test (also when the test fails, hangs or this
# script is stopped) and the test's exit status is passed on.
# QV_TEST_SCREEN gives the screen (default 1024x768x24, as in CI).
# Listing the tests needs no display: it starts no server.
set -u

for argument in "$@"; do
  [[ $argument == --gtest_list_tests ]] && exec "$@"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qv-x-server.XXXXXX") || exit 1
server=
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
# In the background, so that a stop signal is handled while the test runs;
# a background command would ignore Ctrl-C, the test keeps its default.
setpriv --pdeathsig TERM env --default-signal=INT,QUIT "$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=
exit "$status"
