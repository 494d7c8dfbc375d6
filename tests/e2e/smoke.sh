#!/usr/bin/env bash
# End-to-end smoke test: the real program on a private Xvfb.
#   start          type a start level; the main and the status window appear at their client sizes;
#                  closing the main window ends the program with exit code 0
#   no-background  without "bimg.bmp" the error box "Crumblet" comes before the prompt, and the
#                  error stream names the game's recording; after it the game starts and ends as above
#   no-background-english  the same in English: the error stream says the failure in English, as the
#                  box does
# Usage: smoke.sh <crumblet binary> <source dir> <start|no-background|no-background-english>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
level=7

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
  local bin=$1 work=$2 name=$3 app
  local failure='crumblet: 画像ファイル "bimg.bmp" を開けません: '
  if [[ $name == no-background-english ]]; then
    export LANGUAGE=en
    failure='crumblet: Cannot open the picture file "bimg.bmp": '
  fi
  start_program "$bin"

  if [[ $name == no-background* ]]; then
    wait_for 8 find_titled '^Crumblet$' ||
      fail "no error box \"Crumblet\" for the missing background; log: $work/app.log"
    local box=$found
    expect_only Crumblet
    if find_window Crumblet 632x453; then fail "the main window came before the start-level prompt"; fi
    timeout 5 xdotool windowfocus --sync "$box"
    timeout 5 xdotool key Return
    echo "error box closed with Return"
    # The box keeps its designed text; the error stream names the recording to attach.
    grep -q "this game's recording is $XDG_STATE_HOME/crumblet/recordings/.*\.rec$" "$work/app.log" ||
      fail "the error report does not name the game's recording; log: $work/app.log"
    grep -qF "$failure" "$work/app.log" || fail "the error stream does not say '$failure': $(head -c 300 "$work/app.log")"
    echo "the error stream says the failure as the box does: $failure"
  fi
  # The rest reads the game's Japanese titles.
  [[ $name != no-background-english ]] || return 0

  wait_for 8 find_titled '^開始レベル設定$' || fail "no start-level prompt; log: $work/app.log"
  local prompt=$found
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

  close_and_end "$main" "$app" 5
}

# ---- Outside: a private X server and D-Bus session for one run, a screenshot when it fails. ----
take_arguments "start no-background no-background-english" "$@"
require_tools Xvfb xdotool xwininfo import timeout /usr/bin/python3
[[ -x $bin ]] || fail "no program at $bin"
[[ -f $here/read_screen.py ]] || fail "no $here/read_screen.py to close the window with"

work=$(mktemp -d "/tmp/crumblet-smoke-$name.XXXXXX")
trap end_scenario_run EXIT
if [[ $name == start ]]; then
  [[ -f $src/assets/bimg.bmp ]] || fail "no background picture $src/assets/bimg.bmp"
  cp "$src/assets/bimg.bmp" "$work/"
fi

start_xvfb
export QT_QPA_PLATFORM=xcb

run_scenario 30 "$bin" "$work" "$name"
passed=1
echo "PASS $name"
