#!/usr/bin/env bash
# End-to-end play: the real program under Xvfb with a window manager and key auto-repeat on, driven
# only through its windows as a player would (the keys, clicks, the mouse), and read back from the
# screen and through AT-SPI. NumLock is on unless a scenario says otherwise.
#   walk     keypad 6 held walks right, keypad 4 held walks left facing left
#   tap      keypad 4 tapped for 78 ms moves nothing, held for 250 ms walks exactly two steps
#   jump     keypad 8 held for 2 s at full stamina: the stamina text goes from 100 to 92, once
#   arrows   Left tapped moves nothing, held 250 ms walks two steps; the space bar held opens the
#            mouth; Up held for 2 s jumps once and costs stamina once
#   numlock-off  NumLock off: the keypad's 6 (its right arrow) walks, its 5 (Begin) opens the mouth
#   focus-away   keypad 4 held and let go in another program's window: the player stops when the
#            focus leaves and stays there when the game is active again
#   focus-shop   demonstration mode: keypad 6 held and let go in the shop opened from the coin
#            picture: the same
#   controller   a virtual controller's d-pad walks, and its unplugging while held stops the walk;
#            skipped (exit code 77) where /dev/uinput is not writable
#   hold-clear  demonstration mode: keypad 8 held while the net clears level 1 and let go while the
#            level-clear box is open: no jump, neither in the box nor after it
#   clear    start level 1 in demonstration mode: the net held in the bread's path eats it, the
#            level-clear box comes with its caption and text, Return closes it, and the status
#            window shows level 2 and 0 of 2 eaten
#   refusal  demonstration mode: the communicator at full stamina is refused in a box, and spent
#   shop     demonstration mode: the coin picture opens the shop paying with a coin; a net bought
#   rival    start level 30: the stamina falls when the rival passes the standing player, and a
#            jump in progress stops the drain
#   cancel   the start-level prompt, a fixed-size dialog, cancelled: level 1 with the word "パン"
#            flying instead of the loaf
#   hidpi    a screen of device pixel ratio 2: the windows keep their layout at twice the size and
#            every pixel of the player is a 2 x 2 block of its own colour
#   items    demonstration mode: after a jump each of a power-up, a power-up II and a communicator
#            fills the stamina again and is counted down; the slow item slows the breads for 10 s
#   stun     start level 24 in demonstration mode: a stone caught in the net disables the pad, keys
#            are ignored, and 5 s later every count is one lower and the pad works again
#   windows  demonstration mode at level 5: the hints the window manager is given; the status window
#            framed with nothing to minimise or maximise, and kept on the screen when the window
#            manager is asked to minimise it; keypad 6 walks after a click on the net picture; a shop
#            or a box minimised by the window manager comes back when the coin picture or the game
#            window is clicked
#   record   demonstration mode with --record: keypad 6 held with auto-repeat, the pad's walk button
#            held, wheel notches, a net bought in the shop, the net following the mouse until the
#            level-clear box opens; killed there with SIGKILL, the recording verifies without a
#            display, and --replay of it ends in that box, on the status window texts the game showed
#   english  the record scenario with LANGUAGE=en, after a refusal: the prompt, the status window,
#            the refusal box, the shop and the level-clear box in English, and the recording verifies
#            and replays as any other (the rules wrote their Japanese texts all along), the refusal
#            box with its stop icon
#   space-clear  demonstration mode: the space bar held while the net clears level 1 and let go while
#            the level-clear box is open: the box stays; Return closes it and level 2 starts
#   return-prompt  Return held from before the game starts and let go while the start-level prompt
#            has the focus: the prompt stays; a fresh Return answers it
#   space-shop  demonstration mode: the space bar held on the game while the coin picture opens the
#            shop, its OK button focused, and let go there: the shop stays; a fresh space clicks OK
#   tooltip  the mouse over the net's picture of the status window while the game's window is
#            active: its tool tip shows
# Usage: play.sh <crumblet binary> <source dir> <scenario>
set -euo pipefail

py=/usr/bin/python3 # Debian's: it has the AT-SPI bindings
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/play_items.sh"
source "$here/play_windows.sh"
source "$here/play_keys.sh"
screen_py=$here/game_screen.py

# Places in the status window's client area: the labels' corners and the pictures' middles.
LEVEL=8,245 EATEN=124,182 STAMINA=124,216 COINS=30,36 COMMUNICATORS=30,114 NETS=30,134
DIAMONDS=30,16 POWER_UPS_II=30,56 SLOWS=30,76 POWER_UPS=30,94
IT5=(16 42) IT6=(16 61) IT8=(16 81) IT4=(16 101) IT3=(16 121) IT1=(16 141)

# The texts the scenarios read as the game shows them, in Japanese; in English under LANGUAGE=en.
declare -A T=([status]=ステータス [prompt]=開始レベル設定 [prompt_text]='開始レベルを入力してください(1-2500)：'
  [shop]=スーパー [coin]=所持金1コイン [level]=レベル： [clear]='レベル1クリア!!' [clear_text]='レベル1クリア!!  '
  [refusal]='体力が100なので実行できません。' [communicators]=コミュニケーター× [coins]=コイン× [nets]=網×)
in_english() {
  T=([status]=Status [prompt]='Start level' [prompt_text]='Enter the level to start at (1-2500):'
    [shop]=Shop [coin]='1 coin' [level]='Level: ' [clear]='Level 1 cleared!!' [clear_text]='Level 1 cleared!!  '
    [refusal]='Stamina is at 100: this cannot be used now.' [communicators]='Communicator ×' [coins]='Coin ×'
    [nets]='Net ×')
}

status_texts() { timeout 30 "$py" "$screen_py" texts --pid "$app" --window "${T[status]}" "$@"; }
status_text() { timeout 30 "$py" "$screen_py" text --pid "$app" --window "${T[status]}" --at "$1"; }

click_at() { timeout 5 xdotool mousemove --sync "$1" "$2" click 1; }
click_status() { click_at $((sx + $1)) $((sy + $2)); }

# Prints the player's left edge and picture (146 p1) as the screen shows them now; fails unless it
# stands on the fence.
player_on_screen() {
  timeout 20 "$py" "$screen_py" player --origin "$mx,$my" --pictures "$src/assets/pictures" "$@"
}

# Sets left and picture to the player's left edge and picture.
find_player() {
  local seen
  seen=$(player_on_screen "$@") || fail "$seen"
  read -r left picture <<<"$seen"
}

# Prints the top-left corner of a bread that the screen shows now; the options are game_screen.py
# bread's.
bread_on_screen() {
  timeout 20 "$py" "$screen_py" bread --origin "$mx,$my" --pictures "$src/assets/pictures" "$@"
}

# Moves the cursor so that the net, which hangs to the left of it, has its top-left corner at x $1,
# y $2 of the main window's client area: it follows only every 300 ms. (No --sync: it would wait
# for ever when the cursor is there already.)
aim_net() {
  timeout 5 xdotool mousemove $((mx - frame_left + $1 + 81)) $((my - frame_top + $2 + 25))
}

focus_main() {
  timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$main"
}

# Keypad 8 (or the key $1) held until the jump is charged in full, then released.
full_jump() {
  timeout 5 xdotool keydown "${1:-KP_8}"
  sleep 2
  timeout 5 xdotool keyup "${1:-KP_8}"
}

# ---- The scenarios, with the game started and its windows found ----

# Fails unless the window $1 is a fixed-size dialog to the window manager: it can be closed, but
# neither maximised nor resized.
expect_fixed_dialog() {
  local actions hints
  actions=$(timeout 5 xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  hints=$(timeout 5 xprop -id "$1" WM_NORMAL_HINTS)
  [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *MAXIMIZE* && $actions != *RESIZE* ]] ||
    fail "the dialog can be maximised or resized: $actions"
  [[ $(sed -n 's/.*minimum size: //p' <<<"$hints") == "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ]] ||
    fail "the dialog's size is not fixed: $hints"
}

# The box just found ($found), captioned $1, must say $2; Return closes it.
answer_box() {
  local box=$found text
  expect_fixed_dialog "$box"
  text=$(timeout 20 "$py" "$screen_py" box --pid "$app" --caption "$1") || fail "cannot read the box: $text"
  [[ $text == "$2" ]] || fail "the box $1 says [$text]"
  echo "box $1: [$text]"
  # Under load a Return can come before the box has the keyboard: it is pressed again then, but only
  # while the box is still there to take it.
  local attempt
  for attempt in 1 2 3; do
    { timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$box"; } &&
      timeout 5 xdotool key Return
    wait_for 3 is_hidden "$box" && return 0
  done
  fail "the box $1 is still open after Return"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Presses the key $1 down: held_from and held_since, the moments before the press was sent and after.
key_down() {
  held_from=$(now_ms)
  timeout 5 xdotool keydown "$1"
  held_since=$(now_ms)
}
# Lets the key $1 go: held_min and held_max, the least and the most time it can have been held (ms).
# A loaded machine takes its time to start xdotool; that time counts as held or not.
key_up() {
  local before=$(now_ms)
  timeout 5 xdotool keyup "$1"
  held_min=$((before - held_since)) held_max=$(($(now_ms) - held_from))
}

# Fails unless the player went from $1 to $2 by one 10 px step per 100 ms held (held_min to held_max
# ms), give or take the moments that the keys took to arrive.
expect_walk() {
  local from=$1 to=$2 dir=$3 steps
  steps=$(((to - from) * dir / 10))
  ((steps >= held_min / 100 - 3 && steps <= held_max / 100 + 2)) ||
    fail "$held_min to $held_max ms on the key moved the player $steps steps, from $from to $to"
}

# Keypad 6 (or the key $1) held for a second from where the player stands ($left): it must walk right
# by the steps of the time held. Sets start, left, picture and held.
walk_right() {
  start=$left
  key_down "${1:-KP_6}"
  sleep 1
  key_up "${1:-KP_6}"
  held=$held_max
  sleep 0.3
  find_player
  expect_walk "$start" "$left" 1
}

walk() {
  local start left picture held
  find_player
  [[ $left == 146 && $picture == p1 ]] || fail "the player stands at $left as $picture, not at 146 as p1"
  walk_right
  echo "keypad 6 held $held ms: from $start to $left"
  start=$left
  key_down KP_4
  sleep 0.5
  find_player
  [[ $picture == p3 ]] || fail "walking left the player shows $picture, not p3"
  key_up KP_4
  held=$held_max
  sleep 0.3
  find_player
  expect_walk "$start" "$left" -1
  [[ $picture == p1 ]] || fail "after walking left the player shows $picture, not p1"
  echo "keypad 4 held $held ms: from $start to $left, facing left while walking"
}

# Keypad 8 (or the key $1) held for 2 s at full stamina: one jump, one cost.
jump() {
  status_texts "$STAMINA=100" >/dev/null || fail "the stamina does not read 100 at the start"
  full_jump "${1:-KP_8}"
  status_texts --wait 3 "$STAMINA=92" || fail "a full jump at full stamina did not cost 8 %"
  sleep 1.5
  status_texts --wait 1 "$STAMINA=92" || fail "the stamina changed again after the jump"
}

# Hunts the bread of level 1 with the net until the level-clear box shows ($found).
hunt_until_level_clear() {
  local net_at=0 deadline=$((SECONDS + 60)) bx by seen
  until find_titled "^${T[clear]}\$"; do
    ((SECONDS < deadline)) || fail "no level-clear box within 60 s"
    if ((SECONDS >= net_at)); then # a net lasts 5 s
      click_status "${IT1[@]}"
      net_at=$((SECONDS + 5))
    fi
    if seen=$(bread_on_screen); then
      read -r bx by <<<"$seen"
      # The net's catching strip, its right 11 columns, well ahead of the bread and at its height.
      aim_net $((bx - 80 - 74)) $((by - 24))
      sleep 0.8
    else
      sleep 0.2
    fi
  done
}

clear_level() {
  hunt_until_level_clear
  answer_box "${T[clear]}" "${T[clear_text]}"
  status_texts "$LEVEL=${T[level]}2" "$EATEN=0/2" || fail "the status window did not move on to level 2"
}

# Everything a player does, recorded; the game killed in the level-clear box.
record_and_replay() {
  timeout 5 xdotool keydown KP_6 sleep 1 keyup KP_6
  # The pad's walk-right button (SpeedButton3) held for half a second.
  timeout 5 xdotool mousemove --sync $((mx + 552 + 54 + 11)) $((my + 360 + 44 + 11)) mousedown 1 sleep 0.5 mouseup 1
  timeout 5 xdotool mousemove --sync $((mx + 300)) $((my + 200)) click 4 click 4 click 5
  shop
  click_at $((ox + 342 + 40)) $((oy + 172 + 11)) # OK hides the shop (ox, oy: its client area)
  hunt_until_level_clear
  local said
  said=$(timeout 20 "$py" "$screen_py" box --pid "$app" --caption "${T[clear]}") || fail "cannot read the box: $said"
  [[ $said == "${T[clear_text]}" ]] || fail "the level-clear box says [$said]"
  # The recording reaches the disk at least once a second; the status window stands still in the box.
  sleep 1.5
  local shown
  shown=$(timeout 30 "$py" "$screen_py" labels --pid "$app" --window "${T[status]}") || fail "cannot read the status window: $shown"
  kill -KILL "$app"
  wait "$app" 2>/dev/null || true
  app=""
  local verified
  verified=$(timeout 60 "$bin" --verify game.rec) || fail "--verify of the recording failed: $verified"
  echo "$verified"
  [[ $verified == *"ends early, without its end line"* ]] || fail "the killed game's recording has an end"

  env "${language[@]}" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bin" --replay game.rec >replay.log 2>&1 &
  app=$!
  echo "$app" >app.pid
  local red
  if grep -q ' open message =ERROR ' game.rec; then
    # The refusal comes back as the game showed it, with the stop icon (red), as long as it stood.
    wait_for 30 find_titled '^ERROR$' || fail "the replay does not show the refusal box"
    red=$(red_pixels "$found") || fail "cannot read the refusal box"
    ((red > 50)) || fail "the replayed refusal box has no stop icon ($red red pixels)"
    echo "the replayed refusal box shows the stop icon ($red red pixels)"
  fi
  local expected=()
  mapfile -t expected <<<"$shown"
  timeout 90 "$py" "$screen_py" texts --pid "$app" --window "${T[status]}" --wait 80 "${expected[@]}" ||
    fail "the replay did not end on the texts the game showed; log: $work/replay.log"
  sleep 1.5
  timeout 30 "$py" "$screen_py" texts --pid "$app" --window "${T[status]}" --wait 0 "${expected[@]}" ||
    fail "the replay went on after the end of the recording"
  wait_for 10 find_titled "^${T[clear]}\$" || fail "the replay does not show the level-clear box it stopped in"
  red=$(red_pixels "$found") || fail "cannot read the level-clear box"
  ((red < 10)) || fail "the replayed level-clear box shows a red icon ($red red pixels)"
  wait_for 10 find_window Crumblet 632x453 || fail "no main window in the replay"
  main=$found
}

# How many pixels of the window $1 are the red of a stop icon.
red_pixels() {
  import -window "$1" "$work/red.png" &&
    convert "$work/red.png" -fuzz 25% -fill lime -opaque 'rgb(210,40,40)' -fill black +opaque lime \
      -format '%[fx:int(mean.g*w*h+0.5)]' info:
}

# Keypad 4 (or the key $1) tapped for less than a walk step's 100 ms moves nothing; held 250 ms it
# walks two steps.
tap() {
  local left picture key=${1:-KP_4}
  find_player
  [[ $left == 146 ]] || fail "the player stands at $left, not 146"
  timeout 5 xdotool keydown "$key" sleep 0.078 keyup "$key"
  sleep 0.3
  find_player
  [[ $left == 146 ]] || fail "a 78 ms tap of $key moved the player to $left"
  timeout 5 xdotool keydown "$key" sleep 0.25 keyup "$key"
  sleep 0.3
  find_player
  [[ $left == 126 ]] || fail "$key held 250 ms took the player to $left, not two steps to 126"
  echo "$key: a 78 ms tap stays at 146, 250 ms walks to 126"
}

# Keypad 8 held into a level clear and let go while the box is open: no jump, neither in the box nor
# after it (the box took the release).
hold_into_clear() {
  local box left picture
  focus_main
  timeout 5 xdotool keydown KP_8
  hunt_until_level_clear
  box=$found
  timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$box"
  timeout 5 xdotool keyup KP_8
  sleep 0.5
  status_texts --wait 1 "$STAMINA=100" || fail "letting keypad 8 go in the box cost stamina: a jump"
  find_player
  echo "keypad 8 let go in the box: still on the fence at $left, stamina 100"
  answer_box "${T[clear]}" "${T[clear_text]}"
  sleep 6 # the new level's hop lands after 5.1 s
  find_player
  status_texts --wait 1 "$STAMINA=100" || fail "a jump came after the box"
  sleep 1.5
  find_player
  status_texts --wait 1 "$STAMINA=100" || fail "a jump came after the box"
  echo "after the box: the hop only, on the fence at $left, stamina 100"
}

refusal() {
  click_status "${IT3[@]}"
  wait_for 10 find_titled '^ERROR$' || fail "no refusal box"
  answer_box ERROR "${T[refusal]}"
  status_texts "$COMMUNICATORS=${T[communicators]}4" "$STAMINA=100" || fail "the refused communicator was not spent"
}

shop() {
  click_status "${IT5[@]}"
  wait_for 10 find_titled "^${T[shop]}\$" || fail "the coin picture did not open the shop"
  local shop=$found
  timeout 10 "$py" "$screen_py" checked --pid "$app" --caption "${T[coin]}" || fail "the shop does not pay with a coin"
  client_origin "$shop"
  click_at $((ox + 250 + 12 + 50)) $((oy + 4 + 16 + 10)) # the goods button 網
  status_texts "$COINS=${T[coins]}4" "$NETS=${T[nets]}6" || fail "buying a net with a coin did not show"
}

rival() {
  local before after
  wait_for 20 eval '! status_texts --wait 0.1 "$STAMINA=100" >/dev/null' ||
    fail "the stamina did not fall while the rival passed the standing player"
  echo "the rival drained the standing player"
  timeout 5 xdotool keydown KP_8
  sleep 1.5
  timeout 5 xdotool keyup KP_8
  sleep 0.5 # the jump's cost is written
  before=$(status_text "$STAMINA") || fail "cannot read the stamina: $before"
  sleep 6 # the rival comes round more than once meanwhile
  after=$(status_text "$STAMINA") || fail "cannot read the stamina: $after"
  [[ $before == "$after" ]] || fail "the stamina went from $before to $after during the jump"
  echo "no drain in the air: $before"
}

cancelled() {
  local deadline=$((SECONDS + 15)) found_bread=""
  until [[ -n $found_bread ]]; do
    ((SECONDS < deadline)) || fail "no bread showing \"パン\" in 15 s"
    found_bread=$(bread_on_screen --picture pan2) || found_bread=""
  done
  echo "the word パン flies at $found_bread"
}

hidpi() {
  local left picture
  find_player --scale 2
  [[ $left == 146 ]] || fail "the player stands at $left"
  echo "player drawn sharp at twice the size, at $left"
}

# ---- Inside the D-Bus session: run the game, find its windows, play the scenario ----
scenario() {
  local bin=$1 work=$3 name=$4 level=1 scale=1 language=()
  src=$2
  app=""
  trap 'if [[ -n $app ]]; then kill "$app" 2>/dev/null || true; fi' EXIT
  cd "$work"
  timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the AT-SPI bus did not start"
  timeout 5 numlockx on || fail "could not switch NumLock on"
  case $name in
    clear | refusal | shop | items | hold-clear | record | focus-shop | space-clear | space-shop) : >admin.key ;;
    english) : >admin.key && in_english && language=(LANGUAGE=en) ;;
    stun) : >admin.key && level=24 ;;
    windows) : >admin.key && level=5 ;;
    rival) level=30 ;;
    hidpi) scale=2 ;;
  esac

  local options=()
  [[ $name == record || $name == english ]] && options=(--record game.rec)
  [[ $name == return-prompt ]] && timeout 5 xdotool keydown Return # the key that started the game, still down
  env "${language[@]}" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=$scale "$bin" "${options[@]}" \
    >app.log 2>&1 &
  app=$!
  wait_for 10 find_titled "^${T[prompt]}\$" || fail "no start-level prompt; log: $work/app.log"
  local prompt=$found
  expect_fixed_dialog "$prompt"
  [[ $name == return-prompt ]] && return_into_prompt "$prompt"
  if [[ $name == english ]]; then
    local asked
    asked=$(timeout 20 "$py" "$screen_py" box --pid "$app" --caption "${T[prompt]}") || fail "cannot read the prompt: $asked"
    [[ $asked == "${T[prompt_text]}" ]] || fail "the prompt asks [$asked]"
  fi
  timeout 5 xdotool windowfocus --sync "$prompt"
  if [[ $name == cancel ]]; then
    timeout 5 xdotool key Escape
  else
    timeout 5 xdotool type --delay 50 "$level"
    timeout 5 xdotool key Return
  fi
  wait_for 10 find_window Crumblet $((632 * scale))x$((453 * scale)) || fail "no main window; log: $work/app.log"
  main=$found
  wait_for 10 find_window "${T[status]}" $((170 * scale))x$((261 * scale)) || fail "no status window; log: $work/app.log"
  client_origin "$found"
  sx=$ox sy=$oy
  client_origin "$main"
  mx=$ox my=$oy
  local frame
  frame=$(timeout 5 xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
  IFS=', ' read -r frame_left _ frame_top _ <<<"$frame"
  [[ -n $frame_top ]] || fail "no frame extents on the main window"
  focus_main
  if ((scale == 1)); then
    status_texts "$LEVEL=${T[level]}$level" >/dev/null || fail "the status window does not show level $level"
  fi

  case $name in
    walk) walk ;;
    tap) tap ;;
    hold-clear) hold_into_clear ;;
    jump) jump ;;
    arrows) arrows ;;
    numlock-off) numlock_off ;;
    focus-away) focus_away ;;
    focus-shop) focus_shop ;;
    controller) controller ;;
    clear) clear_level ;;
    refusal) refusal ;;
    shop) shop ;;
    rival) rival ;;
    cancel) cancelled ;;
    hidpi) hidpi ;;
    items) items ;;
    stun) stun ;;
    windows) windows ;;
    record) record_and_replay ;;
    english) refusal && record_and_replay ;;
    space-clear) space_into_clear ;;
    return-prompt) : ;; # played on the prompt, above
    space-shop) space_into_shop ;;
    tooltip) tool_tip ;;
  esac
  close_and_expect_exit_0 "$main" "$app" 10 || fail "log: $work/app.log"
  app=""
  echo "closed, exit code 0"
}

# ---- Outside: a private X server and D-Bus session for one run ----
take_arguments "walk tap jump arrows numlock-off focus-away focus-shop controller hold-clear clear refusal shop rival cancel hidpi items stun windows record english space-clear return-prompt space-shop tooltip" "$@"
require_tools Xvfb xdotool xwininfo xprop import convert dbus-run-session dbus-send numlockx timeout xmessage
"$py" -c 'import pyatspi' 2>/dev/null || fail "$py has no pyatspi (package python3-pyatspi)"
[[ -x $bin ]] || fail "no program at $bin"
if [[ $name == controller && ! -w /dev/uinput ]]; then
  echo "SKIP controller: /dev/uinput is not writable here, so no virtual controller can be made"
  exit 77
fi

work=$(mktemp -d "/tmp/crumblet-play-$name.XXXXXX")
trap end_run EXIT
cp "$src/assets/bimg.bmp" "$work/"
[[ $name == hidpi ]] && xvfb_screen=2560x1600x24
start_xvfb
run_scenario 110 "$bin" "$src" "$work" "$name"
passed=1
echo "PASS $name"
