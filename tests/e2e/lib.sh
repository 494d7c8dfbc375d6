# Shared by the end-to-end scripts; sourced, never run.
# A script sets $work to its work folder before start_xvfb, sets passed=1 at the end of a good run
# and calls end_run, or end_scenario_run, on exit.
# shellcheck shell=bash disable=SC2154,SC2034

read_screen=$(dirname "${BASH_SOURCE[0]}")/read_screen.py
# The game in its own language and the system's messages in English whatever the machine's
# locale: the scripts read the game's Japanese texts (a scenario in another language says so where
# it starts the game) and the system's English ones.
export LC_ALL=C.UTF-8
unset LANGUAGE
xvfb=""
wm=""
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

# The game records every game in $XDG_STATE_HOME: into the work folder, never into the home of
# whoever runs the tests.
keep_state_in_work() {
  export XDG_STATE_HOME=$work/state
}

# Starts Xvfb on a display that it finds free itself, so runs side by side never race for one, and
# exports DISPLAY; with a window manager that frames the windows and with key auto-repeat on, as
# players have them.
start_xvfb() {
  keep_state_in_work
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  wait_for 10 display_ready || fail "Xvfb did not start; log: $work/xvfb.log"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
  start_window_manager
  timeout 5 xset r on || fail "could not switch key auto-repeat on"
}

# Xvfb tells its display number once it accepts connections.
display_ready() {
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended; log: $work/xvfb.log"
  grep -qx '[0-9]\+' "$work/display"
}

# The window manager manages windows once it names its check window on the root.
wm_running() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The server answers requests: it has come up all the way.
server_answers() { timeout 5 xprop -root _NET_ACTIVE_WINDOW >/dev/null 2>&1; }
wm_running_or_ended() { wm_running || ! kill -0 "$wm" 2>/dev/null; }

# Now and then openbox cannot open a display that has only just come up, and ends at once: it is
# started again then. Its own settings, but without the minimise animation: a window restored while
# that plays is hidden again at its end, and a test restores at once, faster than any player.
start_window_manager() {
  require_tools openbox xprop xset
  wait_for 10 server_answers || fail "the X server does not answer; log: $work/xvfb.log"
  [[ -f $work/openbox.xml ]] ||
    sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' /etc/xdg/openbox/rc.xml >"$work/openbox.xml"
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable --config-file "$work/openbox.xml" >>"$work/openbox.log" 2>&1 &
    wm=$!
    wait_for 10 wm_running_or_ended
    wm_running && return 0
    wait "$wm" 2>/dev/null || true
    sleep 0.5
  done
  fail "openbox did not start managing windows; log: $work/openbox.log"
}

stop_xvfb() {
  if [[ -n $wm ]]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    wm=""
  fi
  [[ -n $xvfb ]] || return 0
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# Ends the program if $app still runs, stops Xvfb; removes the work folder after a pass and keeps it
# to look at after a failure.
end_run() {
  if [[ -n ${app-} ]]; then
    kill "$app" 2>/dev/null || true
  fi
  stop_xvfb
  if ((passed)); then rm -rf "$work"; else echo "kept $work"; fi
}

# ---- For scripts that run the program in a scenario of their own, a child of the outer part ----

# The outer part's arguments, <crumblet binary> <source dir> <scenario>, the scenario one of the
# words in $1 (no scenario argument when $1 is empty): sets bin, src and name. Run again as the
# scenario (run_scenario), it runs scenario() and exits.
take_arguments() {
  local known=$1
  shift
  if [[ ${1-} == --scenario ]]; then
    shift
    scenario "$@"
    exit
  fi
  local count=3 usage="<crumblet binary> <source dir> <${known// /|}>"
  [[ -n $known ]] || count=2 usage="<crumblet binary> <source dir>"
  (($# == count)) || fail "usage: $0 $usage"
  bin=$(realpath "$1")
  src=$(realpath "$2")
  name=${3-}
  [[ -z $known || " $known " == *" $name "* ]] || fail "unknown scenario $name"
}

# Starts the program $1 in the scenario's work folder: its pid in $app, and in app.pid for the outer
# part.
start_program() {
  cd "$work" || return
  "$1" >app.log 2>&1 &
  app=$!
  echo "$app" >app.pid
}

# Ends the run, and first the program if a scenario left it running ($work/app.pid).
end_scenario_run() {
  if [[ -s $work/app.pid ]]; then
    kill "$(cat "$work/app.pid")" 2>/dev/null || true
  fi
  end_run
}

# Runs this script again as the scenario, with these arguments, for at most $1 s, in a private
# D-Bus session (where the AT-SPI bus starts) with a runtime folder of its own; a screenshot and a
# FAIL line when it fails.
run_scenario() {
  local seconds=$1
  shift
  require_tools dbus-run-session
  mkdir -m 700 "$work/runtime"
  if ! XDG_RUNTIME_DIR=$work/runtime timeout --kill-after=5 "$seconds" \
    dbus-run-session -- bash "$0" --scenario "$@" 2>>"$work/session.log"; then
    timeout 10 import -window root "$work/failure.png" 2>/dev/null &&
      echo "screenshot: $work/failure.png"
    fail "scenario${name:+ $name}; session log: $work/session.log, program log: $work/app.log"
  fi
}

# The end of a scenario: closes the main window $1 of the program $2 and expects it to end cleanly
# within $3 s.
close_and_end() {
  local closed=1
  close_and_expect_exit_0 "$1" "$2" "$3" || closed=0
  rm -f app.pid
  ((closed)) || fail "log: $work/app.log"
  echo "closed, exit code 0"
}

# The visible windows, one "id WIDTHxHEIGHT title" line each.
visible_windows() {
  local id info
  for id in $(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null); do
    info=$(timeout 5 xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    echo "$id $(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info") $(timeout 5 xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# Sets $found to a visible window whose title matches the pattern. xdotool gives up when a window
# vanishes while it looks, as windows and their frames come and go, so a caller asks again.
find_titled() {
  found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $found ]]
}

# Sets $found to the id of the visible window with this exact title and client size, other than the
# window $3 if given.
find_window() {
  local title=$1 size=$2 other=${3-} id rest
  found=""
  while read -r id rest; do
    [[ $rest == "$size $title" && $id != "$other" ]] && found=$id && return 0
  done < <(visible_windows)
  return 1
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }
is_viewable() { timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_hidden() { ! is_viewable "$1"; }

# Sets ox, oy to the top-left corner of window $1's client area on the screen, and ow, oh to its
# size.
client_origin() {
  local info
  info=$(timeout 5 xwininfo -id "$1") || return 1
  ox=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  oy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  ow=$(sed -n 's/^ *Width: *//p' <<<"$info")
  oh=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Asks the main window $1 of the program $2 to close and waits at most $3 s for the program to end.
# Fails when either does not happen; returns 1 after a FAIL line when the exit code is not 0.
close_and_expect_exit_0() {
  local window=$1 app=$2 seconds=$3 rc=0
  timeout 10 /usr/bin/python3 "$read_screen" close --window "$window" ||
    fail "could not ask the main window to close"
  wait_for "$seconds" has_ended "$app" || {
    # A box that came just before the close keeps the main window from closing: name what is shown.
    echo "the windows shown: $(visible_windows | tr '\n' ';')"
    fail "the program still runs $seconds s after its main window was asked to close"
  }
  wait "$app" || rc=$?
  ((rc == 0)) || { echo "FAIL exit code $rc after closing the main window"; return 1; }
}
