#!/usr/bin/env bash
# End-to-end: the splash and the placing of the windows, with the real program under Xvfb and a
# window manager that frames the windows.
#   plain  while the prompt is open the splash shows its blue title over the grey shadow, above
#          other windows, centred a little high, without the red demonstration line; after the
#          prompt it is gone, the main window stands where its outer size puts it and the status
#          window's outer right edge touches its outer left edge
#   demo   the same with "admin.key" present, and the red demonstration line on the splash
# Usage: splash.sh <crumblet binary> <source dir> <plain|demo>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
level=7
screen_w=1024
screen_h=768

# Round(n / 2), halves to the even neighbour.
half() {
  local n=$1 q=$(($1 / 2))
  ((n % 2 == 0 || q % 2 == 0)) && echo "$q" || echo $((q + 1))
}

# Sets left, top, width, height to a window's outer geometry: its client area and the frame the
# window manager reports around it.
outer_geometry() {
  local id=$1 extents l r t b
  client_origin "$id" || return 1
  extents=$(timeout 5 xprop -id "$id" _NET_FRAME_EXTENTS) || return 1
  [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || return 1
  l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
  left=$((ox - l)) top=$((oy - t)) width=$((ow + l + r)) height=$((oh + t + b))
}

# How many pixels of the screenshot in the rectangle x y w h have a colour matching the pattern.
count_pixels() {
  local x=$1 y=$2 w=$3 h=$4 pattern=$5
  timeout 20 convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage txt:- | grep -cE " #$pattern " || true
}

blue='0000FF'
grey='808080'
red_ink='FF([0-7][0-9A-F])\1' # red smoothed onto white: the other two channels alike

# Takes a screenshot and succeeds when the splash at $sx,$sy shows its blue title over the shadow.
title_shows() {
  timeout 10 import -window root "$work/shot.png" 2>/dev/null || return 1
  (($(count_pixels $((sx + 66)) $((sy + 10)) 189 32 "$blue") > 100)) &&
    (($(count_pixels $((sx + 70)) $((sy + 14)) 189 32 "$grey") > 100))
}

splash_gone() { ! find_window Crumblet 468x119; }

# ---- One scenario, on the display that the outer part set up. ----
scenario() {
  local bin=$1 work=$2 name=$3 app
  start_program "$bin"

  wait_for 20 find_titled '^開始レベル設定$' || fail "no start-level prompt; log: $work/app.log"
  local prompt=$found
  wait_for 10 find_window Crumblet 468x119 || fail "no 468x119 splash beside the prompt; on the screen:
$(visible_windows)"
  local splash=$found
  wait_for 10 outer_geometry "$splash" || fail "the window manager reports no frame for the splash"
  ((width == 468 && height == 119)) || fail "the splash is ${width}x$height outside, not 468x119 without a frame"
  sx=$left sy=$top
  local want_x want_y
  want_x=$(half $((screen_w - 468))) want_y=$(half $((screen_h - 4 * 119)))
  ((sx == want_x && sy == want_y)) || fail "the splash stands at $sx,$sy, not at $want_x,$want_y"
  timeout 5 xprop -id "$splash" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the splash is not kept above other windows"
  wait_for 10 title_shows || fail "no blue title over a grey shadow on the splash; screenshot: $work/shot.png"
  local red
  red=$(count_pixels $((sx + 64)) $((sy + 56)) 120 12 "$red_ink")
  if [[ $name == demo ]]; then
    ((red > 10)) || fail "no red demonstration line on the splash ($red red pixels); screenshot: $work/shot.png"
  else
    ((red == 0)) || fail "a red demonstration line without admin.key ($red red pixels); screenshot: $work/shot.png"
  fi
  echo "splash at $sx,$sy above the prompt, title shown, $red red pixels of the demonstration line"

  timeout 5 xdotool windowfocus --sync "$prompt"
  timeout 5 xdotool type --delay 50 "$level"
  timeout 5 xdotool key Return

  wait_for 10 find_window ステータス 170x261 || fail "no visible 170x261 status window; on the screen:
$(visible_windows)"
  local status=$found
  wait_for 10 find_window Crumblet 632x453 || fail "no visible 632x453 main window; on the screen:
$(visible_windows)"
  local main=$found
  wait_for 10 splash_gone || fail "the splash stays after the prompt"

  wait_for 10 outer_geometry "$main" || fail "the window manager reports no frame for the main window"
  local main_left=$left main_top=$top main_w=$width main_h=$height
  ((main_w > 632 && main_h > 453)) || fail "the main window has no frame: ${main_w}x$main_h outside"
  want_x=$(($(half $((screen_w - main_w))) + 100)) want_y=$(half $((screen_h - main_h)))
  ((main_left == want_x && main_top == want_y)) ||
    fail "the ${main_w}x$main_h main window stands at $main_left,$main_top, not at $want_x,$want_y"
  wait_for 10 outer_geometry "$status" || fail "the window manager reports no frame for the status window"
  ((left + width == main_left)) ||
    fail "the status window's outer right edge is at $((left + width)), the main window's left at $main_left"
  ((top == 187)) || fail "the status window's outer top is $top, not 187"
  echo "main window ${main_w}x$main_h at $main_left,$main_top; status window ${width}x$height at $left,$top"

  close_and_end "$main" "$app" 10
}

# ---- Outside: a private X server and D-Bus session for one run, a screenshot when it fails. ----
take_arguments "plain demo" "$@"
require_tools Xvfb xdotool xwininfo xprop import convert timeout /usr/bin/python3
[[ -x $bin ]] || fail "no program at $bin"
[[ -f $src/assets/bimg.bmp ]] || fail "no background picture $src/assets/bimg.bmp"

work=$(mktemp -d "/tmp/crumblet-splash-$name.XXXXXX")
trap end_scenario_run EXIT
cp "$src/assets/bimg.bmp" "$work/"
if [[ $name == demo ]]; then touch "$work/admin.key"; fi

start_xvfb
export QT_QPA_PLATFORM=xcb

run_scenario 80 "$bin" "$work" "$name"
passed=1
echo "PASS $name"
