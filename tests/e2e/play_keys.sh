# The keyboard scenarios of play.sh beside the keypad with NumLock on, and the keys let go when the
# game's window stops being the active one; sourced by play.sh, never run.
# shellcheck shell=bash disable=SC2154,SC2034

# The space bar held opens the mouth (the player shows p2) and its release closes it (p1).
mouth_on_space() {
  local left picture
  timeout 5 xdotool keydown space
  sleep 0.3
  find_player
  [[ $picture == p2 ]] || { timeout 5 xdotool keyup space; fail "the space bar held shows $picture, not p2"; }
  timeout 5 xdotool keyup space
  sleep 0.3
  find_player
  [[ $picture == p1 ]] || fail "the space bar let go shows $picture, not p1"
  echo "the space bar opens the mouth while held"
}

# The arrow keys and the space bar: Left walks two steps in 250 ms, Up held 2 s jumps once.
arrows() {
  tap Left
  mouth_on_space
  jump Up
}

# NumLock off: the keypad's arrows walk and its middle key (Begin) opens the mouth.
numlock_off() {
  local start left picture t0 held
  timeout 5 numlockx off || fail "could not switch NumLock off"
  focus_main
  find_player
  walk_right KP_Right
  echo "NumLock off, keypad 6 held $held ms: from $start to $left"
  timeout 5 xdotool keydown KP_Begin
  sleep 0.3
  find_player
  timeout 5 xdotool keyup KP_Begin
  [[ $picture == p2 ]] || fail "NumLock off, keypad 5 held shows $picture, not p2"
  echo "NumLock off, keypad 5 opens the mouth"
}

# Sets left to where the player stands now, and fails unless it is $1 ($2 says when).
expect_standing_at() {
  local picture
  find_player
  [[ $left == "$1" ]] || fail "$2 the player went from $1 to $left"
}

# The key $1 walks the player while the main window is active, until the command $2 makes another
# window active; the key is let go there. The player must stop when the focus leaves, and stay where
# it stopped, also once the game is active again.
let_go_elsewhere() {
  local key=$1 activate=$2 start left picture stopped
  focus_main
  find_player
  start=$left
  timeout 5 xdotool keydown "$key"
  sleep 0.5
  $activate
  sleep 0.3 # the last frame drawn before the focus left
  find_player
  stopped=$left
  ((stopped != start)) || { timeout 5 xdotool keyup "$key"; fail "$key held did not walk"; }
  timeout 5 xdotool keyup "$key"
  sleep 1
  expect_standing_at "$stopped" "with the key let go in another window"
  focus_main
  sleep 1
  expect_standing_at "$stopped" "with the game active again"
  echo "$key held from $start: stopped at $stopped when the focus left, and stayed there"
}

activate_other_program() {
  timeout 5 xdotool windowactivate --sync "$other" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$other"
}

# Keypad 4 held, another program's window activated and the key let go there.
focus_away() {
  local other
  xmessage -geometry +860+680 "another program" >/dev/null 2>&1 &
  local xmessage_pid=$!
  wait_for 10 find_titled '^xmessage$' || fail "xmessage did not show its window"
  other=$found
  let_go_elsewhere KP_4 activate_other_program
  kill "$xmessage_pid" 2>/dev/null || true
}

open_shop_from_coin() {
  click_status "${IT5[@]}"
  wait_for 10 find_titled '^スーパー$' || fail "the coin picture did not open the shop"
  shop=$found
  wait_for 5 is_active "$shop" || fail "the shop is not the active window"
}

# Keypad 6 held, the shop opened from the coin picture and the key let go in the shop.
focus_shop() {
  local shop
  let_go_elsewhere KP_6 open_shop_from_coin
}

# A virtual controller (/dev/uinput must be writable, which play.sh checks first): its d-pad held
# walks right by the steps of the time held; held again and unplugged, the player stops at once.
controller() {
  local start left picture stopped
  local pad=(/usr/bin/python3 "$here/virtual_controller.py")
  find_player
  start=$left
  timeout 20 "${pad[@]}" press:dpad-right wait:1 release:dpad-right || fail "the virtual controller failed"
  sleep 0.3
  find_player
  ((left > start)) || fail "the controller's d-pad held for 1 s left the player at $start"
  echo "the d-pad held 1 s walked from $start to $left"
  start=$left
  timeout 20 "${pad[@]}" press:dpad-left wait:0.5 unplug || fail "the virtual controller failed"
  sleep 0.3
  find_player
  stopped=$left
  ((stopped < start)) || fail "the controller's d-pad left did not walk"
  sleep 1
  expect_standing_at "$stopped" "with the controller unplugged while held"
  echo "unplugged while held: stopped at $stopped"
}

# The space bar held from before the net eats the level-1 bread, and let go while the level-clear box
# shows: its repeats and its release answer nothing there, and the box stays; Return then closes it
# and level 2 starts.
space_into_clear() {
  local box
  focus_main
  timeout 5 xdotool keydown space
  hunt_until_level_clear
  box=$found
  timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$box"
  sleep 1 # the key's repeats come to the box meanwhile
  timeout 5 xdotool keyup space
  sleep 1
  is_viewable "$box" || fail "the space bar held from before the level clear closed its box"
  echo "the space bar held into the level-clear box and let go there: the box stays"
  answer_box "${T[clear]}" "${T[clear_text]}"
  status_texts "$LEVEL=${T[level]}2" "$EATEN=0/2" || fail "the status window did not move on to level 2"
}

# Return held from before the game started (the key that launched it from a terminal, say) while the
# start-level prompt $1 comes up and takes the focus, and let go there: its repeats and its release
# answer nothing, and the prompt stays for the fresh Return that the scenario then gives it.
return_into_prompt() {
  local prompt=$1
  # (Already gone when the held key answered it: that is said below.)
  timeout 5 xdotool windowactivate --sync "$prompt" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$prompt" 2>/dev/null ||
    true
  sleep 1 # the key's repeats come to the prompt meanwhile
  timeout 5 xdotool keyup Return
  sleep 1
  is_viewable "$prompt" || fail "Return held from before the start-level prompt answered it"
  echo "Return held from before the start-level prompt and let go there: the prompt stays"
}

# The space bar held on the game while the coin picture opens the shop, whose OK button has kept the
# focus since it closed the shop, and let go in the shop: its repeats and its release click nothing,
# and the shop stays with nothing bought; a fresh space then clicks OK.
space_into_shop() {
  local shop
  open_shop_from_coin
  client_origin "$shop"
  click_at $((ox + 342 + 40)) $((oy + 172 + 11)) # OK, which keeps the focus for the next visit
  wait_for 5 is_hidden "$shop" || fail "OK did not close the shop"
  focus_main
  timeout 5 xdotool keydown space
  sleep 0.3
  open_shop_from_coin
  sleep 1 # the key's repeats come to the shop meanwhile
  timeout 5 xdotool keyup space
  sleep 1
  is_viewable "$shop" || fail "the space bar held from before the shop opened clicked its OK button"
  status_texts --wait 0 "$COINS=${T[coins]}5" "$NETS=${T[nets]}5" || fail "the held space bar bought something"
  echo "the space bar held into the shop and let go there: the shop stays, nothing bought"
  timeout 5 xdotool key space
  wait_for 5 is_hidden "$shop" || fail "a fresh space in the shop did not click its OK button"
  echo "a fresh space clicks the shop's OK"
}

# The mouse over the net's picture in the status window while the game's window is the active one:
# the picture's tool tip shows, and the game's window stays the active one.
tool_tip() {
  focus_main
  timeout 5 xdotool mousemove --sync $((sx + IT1[0])) $((sy + IT1[1]))
  timeout 20 "$py" "$screen_py" tooltip --pid "$app" --text '網(5秒間）' ||
    fail "no tool tip over the net's picture"
  is_active "$main" || fail "the game's window is no longer the active one"
  echo "the net's tool tip shows over the status window while the game's window is active"
}
