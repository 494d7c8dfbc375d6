#!/usr/bin/env bash
# End-to-end: the real program under Xvfb. Types a start level, then checks one composed frame
# pixel by pixel, reads the status window through AT-SPI, and closes the main window.
# Usage: frame_shot.sh <crumblet binary> <source dir>
set -euo pipefail

py=/usr/bin/python3 # Debian's: it has the AT-SPI bindings
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
level=7

# ---- Inside the D-Bus session: run the game and check it. ----
scenario() {
  local bin=$1 src=$2 work=$3
  app=""
  trap 'if [[ -n $app ]]; then kill "$app" 2>/dev/null || true; fi' EXIT
  cd "$work"

  # Qt joins the accessibility bus only when it is already there when the program starts.
  timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the AT-SPI bus did not start"

  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin" >app.log 2>&1 &
  app=$!

  local prompt main=""
  wait_for 10 find_titled '^開始レベル設定$' || fail "no start-level prompt; log: $work/app.log"
  prompt=$found
  timeout 5 xdotool windowfocus --sync "$prompt"
  timeout 5 xdotool type --delay 50 "$level"
  timeout 5 xdotool key Return

  # Several windows bear the title "Crumblet" (the splash among them); the main one has the game's size.
  wait_for 10 find_window Crumblet 632x453 || fail "no visible 632x453 main window \"Crumblet\"; log: $work/app.log"
  main=$found
  client_origin "$main" || fail "the main window went away"
  local x=$ox y=$oy
  sleep 1 # about ten frames
  kill -0 "$app" 2>/dev/null || fail "the program ended early; log: $work/app.log"

  local ok=1
  timeout 10 import -window root "$work/shot.png" || fail "no screenshot"
  timeout 30 "$py" "$here/read_screen.py" frame --shot "$work/shot.png" --origin "$x,$y" \
    --bimg "$work/bimg.bmp" --pictures "$src/assets/pictures" || ok=0
  timeout 20 "$py" "$here/read_screen.py" status --pid "$app" --level "$level" --stamina 100 || ok=0

  close_and_expect_exit_0 "$main" "$app" 10 || ok=0
  app=""
  ((ok)) || fail "screenshot: $work/shot.png, program log: $work/app.log"
  echo "closed, exit code 0"
}

# ---- Outside: a private X server and D-Bus session for one run. ----
take_arguments "" "$@"
require_tools Xvfb xdotool xwininfo import convert dbus-run-session dbus-send timeout
"$py" -c 'import pyatspi' 2>/dev/null || fail "$py has no pyatspi (package python3-pyatspi)"
[[ -x $bin ]] || fail "no program at $bin"
[[ -f $src/assets/bimg.bmp ]] || fail "no background picture $src/assets/bimg.bmp"

work=$(mktemp -d /tmp/crumblet-frame.XXXXXX)
trap end_run EXIT
cp "$src/assets/bimg.bmp" "$work/"

start_xvfb
run_scenario 50 "$bin" "$src" "$work"
passed=1
echo "PASS"
