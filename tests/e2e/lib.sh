# Shared by the end-to-end scripts; sourced, never run.
# A script sets $work to its work folder before start_xvfb, sets passed=1 at the end of a good run
# and calls end_run on exit.
# shellcheck shell=bash disable=SC2154

read_screen=$(dirname "${BASH_SOURCE[0]}")/read_screen.py
xvfb=""
passed=0

fail() {
  echo "FAIL $*"
  exit 1
}

# Polls a command until it succeeds, at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

require_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
  done
}

# Starts Xvfb on the first free display from :$1 to :$2 and exports DISPLAY. These displays belong
# to the calling test; another run may hold one of them.
start_xvfb() {
  local first=$1 last=$2 n
  for ((n = first; n <= last; n++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    if wait_for 5 timeout 5 xdpyinfo -display ":$n" >/dev/null 2>&1 && kill -0 "$xvfb" 2>/dev/null; then
      export DISPLAY=:$n
      return 0
    fi
    stop_xvfb
  done
  fail "no free display among :$first to :$last"
}

stop_xvfb() {
  [[ -n $xvfb ]] || return 0
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# Stops Xvfb; removes the work folder after a pass and keeps it to look at after a failure.
end_run() {
  stop_xvfb
  if ((passed)); then rm -rf "$work"; else echo "kept $work"; fi
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Asks the main window $1 of the program $2 to close and waits at most $3 s for the program to end.
# Fails when either does not happen; returns 1 after a FAIL line when the exit code is not 0.
close_and_expect_exit_0() {
  local window=$1 app=$2 seconds=$3 rc=0
  timeout 10 /usr/bin/python3 "$read_screen" close --window "$window" ||
    fail "could not ask the main window to close"
  wait_for "$seconds" has_ended "$app" ||
    fail "the program still runs $seconds s after its main window was asked to close"
  wait "$app" || rc=$?
  ((rc == 0)) || { echo "FAIL exit code $rc after closing the main window"; return 1; }
}
