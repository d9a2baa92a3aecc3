#!/usr/bin/env bash
# run_on_own_x_server.sh [--window-manager] <test program> [arguments...]
# Runs one window test on a virtual X server of its own, so that window
# tests can run side by side: focus, simulated input and the stacking of
# windows belong to one test per server. An inherited DISPLAY is replaced.
# The server stops with the test (also when the test fails, hangs or this
# script is stopped) and the test's exit status is passed on.
# QV_TEST_SCREEN gives the screen (default 1024x768x24, as in CI).
# --window-manager: a window manager runs on the server too, as on a
# desktop, and the test starts once it manages windows; the test then finds
# QV_WINDOW_MANAGER set to its name and QV_WINDOW_MANAGER_LOG to the file
# with what the window manager logged. QV_TEST_WINDOW_MANAGER chooses it:
# openbox (the default), metacity (GNOME Flashback's), mutter (GNOME's) or
# xfwm4 (Xfce's). Without it installed the test runs without one (and can
# skip).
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
session_bus=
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
  # The bus goes after its last client; the settings service it started
  # ends with it.
  if [[ -n $session_bus ]]; then
    kill -TERM "$session_bus" 2>/dev/null
    wait "$session_bus" 2>/dev/null
    session_bus=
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
unset QV_WINDOW_MANAGER QV_WINDOW_MANAGER_LOG

# Starts the window manager in the background (its process id in
# window_manager), with a scratch home of its own for whatever settings it
# writes. xfwm4 reads its settings through the desktop's settings service,
# which it reaches over a session bus, and mutter offers its services on
# one: a bus of its own is started for either, so that the test keeps none.
start_window_manager() {
  local name=$1
  local home="$work/window-manager-home"
  mkdir -p "$home"
  local -a environment=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
    XDG_DATA_HOME="$home/.local/share" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory)
  local -a command
  case $name in
    openbox) command=(openbox --sm-disable) ;;
    # Each composites, as on its desktop: a pop-up drawn only in part, and
    # a screen change not shown, showed only with a compositor. xfwm4's
    # does not wait for a vertical sync, which a virtual X server has none
    # of.
    metacity) command=(metacity --sm-disable --composite --compositor=xrender) ;;
    mutter | xfwm4)
      if [[ $name == mutter ]]; then
        command=(mutter --x11 --replace --sm-disable)
      else
        command=(xfwm4 --compositor=on --vblank=off --sm-client-disable)
      fi
      mkfifo "$work/bus"
      setpriv --pdeathsig TERM "${environment[@]}" dbus-daemon --session --nofork --print-address=3 \
        3>"$work/bus" >"$work/bus.log" 2>&1 </dev/null &
      session_bus=$!
      local address=
      read -r -t 30 address <"$work/bus"
      if [[ -z $address ]]; then
        echo "run_on_own_x_server.sh: the session bus for $name did not start:" >&2
        cat "$work/bus.log" >&2
        return 1
      fi
      environment+=(DBUS_SESSION_BUS_ADDRESS="$address")
      ;;
    *)
      echo "run_on_own_x_server.sh: unknown window manager $name" >&2
      return 1
      ;;
  esac
  setpriv --pdeathsig TERM "${environment[@]}" "${command[@]}" >"$work/window-manager.log" 2>&1 </dev/null &
  window_manager=$!
}

manages_windows() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

if [[ -n $with_window_manager ]]; then
  name=${QV_TEST_WINDOW_MANAGER:-openbox}
  if ! command -v "$name" >/dev/null || ! command -v xprop >/dev/null; then
    echo "run_on_own_x_server.sh: $name or xprop is not installed: no window manager runs" >&2
  else
    start_window_manager "$name" || exit 1
    # It manages windows once it has announced itself on the root window.
    for _ in {1..300}; do
      manages_windows && break
      running "$window_manager" || break
      sleep 0.1
    done
    if manages_windows; then
      export QV_WINDOW_MANAGER=$name
      # What it logs, for a test that checks what the program asked of it.
      export QV_WINDOW_MANAGER_LOG=$work/window-manager.log
    else
      echo "run_on_own_x_server.sh: $name did not start:" >&2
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
