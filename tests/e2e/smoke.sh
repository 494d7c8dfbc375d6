#!/usr/bin/env bash
# End-to-end smoke test: the real program on a private Xvfb.
#   start          type a start level; the main and the status window appear at their client sizes;
#                  closing the main window ends the program with exit code 0
#   no-background  without "bimg.bmp" the error box "Crumblet" comes before the prompt; after it
#                  the game starts and ends as above
# Usage: smoke.sh <crumblet binary> <source dir> <start|no-background>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
level=7

# The visible windows, one "id WIDTHxHEIGHT title" line each.
visible_windows() {
  local id info
  for id in $(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null); do
    info=$(timeout 5 xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    echo "$id $(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info") $(timeout 5 xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# Sets $found to the id of the visible window with this exact title and client size.
find_window() {
  local title=$1 size=$2 id rest
  found=""
  while read -r id rest; do
    [[ $rest == "$size $title" ]] && found=$id && return 0
  done < <(visible_windows)
  return 1
}

# Succeeds when exactly the windows with these titles are on the screen, in any order.
only_shown() {
  [[ $(visible_windows | cut -d' ' -f3- | sort) == "$(printf '%s\n' "$@" | sort)" ]]
}

# Waits a moment for exactly these windows, else fails with what is on the screen.
expect_only() {
  wait_for 3 only_shown "$@" || fail "expected only [$*] on the screen, found:
$(visible_windows)"
}

# ---- One scenario, on the display that the outer part set up. ----
scenario() {
  local bin=$1 work=$2 name=$3
  cd "$work"
  "$bin" >app.log 2>&1 &
  local app=$!
  echo "$app" >app.pid

  if [[ $name == no-background ]]; then
    local box=""
    box=$(timeout 8 xdotool search --sync --onlyvisible --name '^Crumblet$' | head -1) ||
      fail "no error box \"Crumblet\" for the missing background; log: $work/app.log"
    expect_only Crumblet
    if find_window Crumblet 632x453; then fail "the main window came before the start-level prompt"; fi
    timeout 5 xdotool windowfocus --sync "$box"
    timeout 5 xdotool key Return
    echo "error box closed with Return"
  fi

  local prompt=""
  prompt=$(timeout 8 xdotool search --sync --onlyvisible --name '^開始レベル設定$' | head -1) ||
    fail "no start-level prompt; log: $work/app.log"
  # Only the splash, which bears the program's name, stands beside the prompt.
  expect_only Crumblet 開始レベル設定
  find_window Crumblet 468x119 || fail "the splash is not the 468x119 window beside the prompt"
  timeout 5 xdotool windowfocus --sync "$prompt"
  timeout 5 xdotool type --delay 50 "$level"
  timeout 5 xdotool key Return

  wait_for 5 find_window ステータス 170x261 || fail "no visible 170x261 status window; on the screen:
$(visible_windows)"
  wait_for 5 find_window Crumblet 632x453 || fail "no visible 632x453 main window; on the screen:
$(visible_windows)"
  local main=$found
  expect_only Crumblet ステータス
  echo "main window $main and status window shown at their sizes"

  local closed=1
  close_and_expect_exit_0 "$main" "$app" 5 || closed=0
  rm -f app.pid
  ((closed)) || fail "log: $work/app.log"
  echo "closed, exit code 0"
}

if [[ ${1-} == --scenario ]]; then
  shift
  scenario "$@"
  exit
fi

# ---- Outside: a private X server for one run, a screenshot when the scenario fails. ----
(($# == 3)) || fail "usage: $0 <crumblet binary> <source dir> <start|no-background>"
bin=$(realpath "$1")
src=$(realpath "$2")
name=$3
[[ $name == start || $name == no-background ]] || fail "unknown scenario $name"
require_tools Xvfb xdpyinfo xdotool xwininfo import timeout /usr/bin/python3
[[ -x $bin ]] || fail "no program at $bin"
[[ -f $here/read_screen.py ]] || fail "no $here/read_screen.py to close the window with"

work=$(mktemp -d "/tmp/crumblet-smoke-$name.XXXXXX")
cleanup() {
  if [[ -s $work/app.pid ]]; then
    kill "$(cat "$work/app.pid")" 2>/dev/null || true
  fi
  end_run
}
trap cleanup EXIT
if [[ $name == start ]]; then
  [[ -f $src/assets/bimg.bmp ]] || fail "no background picture $src/assets/bimg.bmp"
  cp "$src/assets/bimg.bmp" "$work/"
fi

start_xvfb 90 99
export QT_QPA_PLATFORM=xcb

if ! timeout --kill-after=3 30 bash "$0" --scenario "$bin" "$work" "$name"; then
  timeout 10 import -window root "$work/failure.png" 2>/dev/null &&
    echo "screenshot: $work/failure.png"
  fail "scenario $name; program log: $work/app.log"
fi
passed=1
echo "PASS $name"
