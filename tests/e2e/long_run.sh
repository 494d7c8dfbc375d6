#!/usr/bin/env bash
# A long run of the real program under Xvfb with a window manager: random keys, clicks and wheel
# notches at a human rate, in demonstration mode so that the items are used too. It must not crash,
# must write nothing to its error stream, and its resident memory must stay flat after the first
# minute (less than 1 MB of growth).
# Now and then the player hunts: puts out a net and holds it in a bread's path, so that levels are
# cleared too.
# Usage: long_run.sh <crumblet binary> <source dir> <seconds>
set -euo pipefail

py=/usr/bin/python3

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

(($# == 3)) || fail "usage: $0 <crumblet binary> <source dir> <seconds>"
bin=$(realpath "$1")
src=$(realpath "$2")
seconds=$3
require_tools Xvfb xdotool xwininfo xprop numlockx timeout

work=$(mktemp -d /tmp/crumblet-long.XXXXXX)
app=""
trap end_run EXIT
cp "$src/assets/bimg.bmp" "$work/"
: >"$work/admin.key"
start_xvfb
export QT_QPA_PLATFORM=xcb
timeout 5 numlockx on

cd "$work"
"$bin" >app.out 2>app.err &
app=$!
wait_for 10 find_titled '^開始レベル設定$' || fail "no start-level prompt"
timeout 5 xdotool windowfocus --sync "$found"
timeout 5 xdotool type --delay 50 1
timeout 5 xdotool key Return
wait_for 10 find_window Crumblet 632x453 || fail "no main window"
main=$found
wait_for 10 find_window ステータス 170x261 || fail "no status window"
status=$found

client_origin "$main"
mx=$ox my=$oy
client_origin "$status"
sx=$ox sy=$oy
IFS=', ' read -r frame_left _ frame_top _ < <(timeout 5 xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
[[ -n $frame_top ]] || fail "no frame extents on the main window"
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$app/status"; }

# A box or the shop may have opened: answered as a player would; true when there was one.
clears=0
answer_boxes() {
  if find_titled '^レベル.*クリア!!$'; then
    clears=$((clears + 1))
    timeout 5 xdotool windowfocus --sync "$found" 2>/dev/null && timeout 5 xdotool key Return
  elif find_titled '^ERROR$'; then
    timeout 5 xdotool windowfocus --sync "$found" 2>/dev/null && timeout 5 xdotool key Return
  elif find_titled '^スーパー$'; then
    local shop=$found
    client_origin "$shop" || return 0 # closed meanwhile
    timeout 5 xdotool mousemove $((ox + 312)) $((oy + 30)) click 1 # a net, for the hunts
    timeout 5 xdotool windowfocus --sync "$shop" 2>/dev/null && timeout 5 xdotool key Escape
  else
    return 1
  fi
}

# A net put out and held for its 5 s well ahead of a bread found on the screen, at its height: the
# net hangs left of the cursor, its catching strip its right 11 columns.
hunt() {
  local until=$((SECONDS + 5)) seen bx by
  timeout 5 xdotool mousemove $((sx + 16)) $((sy + 141)) click 1
  while ((SECONDS < until)); do
    answer_boxes && return
    if seen=$(timeout 20 "$py" "$here/game_screen.py" bread --origin "$mx,$my" --pictures "$src/assets/pictures"); then
      read -r bx by <<<"$seen"
      timeout 5 xdotool mousemove $((mx - frame_left + bx - 154 + 81)) $((my - frame_top + by - 24 + 25))
      sleep 0.8
    else
      sleep 0.3
    fi
  done
}

keys=(KP_2 KP_4 KP_5 KP_6 KP_8)
pictures=(22 42 61 81 101 121 141) # the status window's item pictures, top to bottom
start=$SECONDS
first_minute_rss=""
events=0
while ((SECONDS - start < seconds)); do
  kill -0 "$app" 2>/dev/null || fail "the program ended after $((SECONDS - start)) s; see $work/app.err"
  case $((RANDOM % 12)) in
    0 | 1 | 2 | 3)
      key=${keys[RANDOM % ${#keys[@]}]}
      timeout 5 xdotool keydown "$key"
      sleep "0.$((RANDOM % 9 + 1))"
      timeout 5 xdotool keyup "$key"
      ;;
    4 | 5)
      timeout 5 xdotool mousemove $((mx + RANDOM % 632)) $((my + RANDOM % 300)) click $((4 + RANDOM % 2))
      ;;
    6)
      timeout 5 xdotool mousemove $((sx + 16)) $((sy + pictures[RANDOM % 7])) click 1
      ;;
    7) answer_boxes || true ;;
    8) hunt ;;
    *)
      timeout 5 xdotool mousemove $((mx + RANDOM % 632)) $((my + RANDOM % 453))
      ;;
  esac
  events=$((events + 1))
  if [[ -z $first_minute_rss ]] && ((SECONDS - start >= 60 || SECONDS - start >= seconds / 2)); then
    first_minute_rss=$(rss)
  fi
  sleep "0.$((RANDOM % 3 + 1))"
done
last_rss=$(rss)
echo "$events events and $clears level clears in $seconds s; resident memory ${first_minute_rss} kB after the first minute, ${last_rss} kB at the end"
# Under the sanitizers freed memory is held back for a while: there the figure says nothing.
if [[ ${CRUMBLET_MEMORY_CHECK:-on} == on ]]; then
  ((last_rss - first_minute_rss < 1024)) || fail "resident memory grew by $((last_rss - first_minute_rss)) kB"
fi
if grep -v -e '^$' -e 'XDG_RUNTIME_DIR' app.err | grep -q .; then
  fail "the program wrote to its error stream: $(head -5 app.err)"
fi
# A box open at the end holds the main window's close back, as it holds all input.
for _ in 1 2 3 4 5; do answer_boxes || break; sleep 0.5; done
close_and_expect_exit_0 "$main" "$app" 10 || fail "see $work/app.err"
app=""
passed=1
echo "PASS"
