# The windows scenario of play.sh, and its helpers; sourced by play.sh, never run.
# shellcheck shell=bash disable=SC2154

# What the windows ask of the window manager: the status window may be moved (and, by the toolkit's
# habit, resized: its size is fixed all the same) but has no buttons and nothing to close or
# minimise; the shop and the boxes may be moved and closed, with a title, a border and a menu.
STATUS_HINTS="0x1, 0x6, 0x0, 0x0, 0x0"
DIALOG_HINTS="0x3, 0x26, 0x1e, 0x0, 0x0"

# The window's _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
motif_hints() { timeout 5 xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p'; }

expect_motif_hints() {
  local seen
  seen=$(motif_hints "$1")
  [[ $seen == "$3" ]] || fail "the $2 asks the window manager for [$seen], not [$3]"
  echo "$2: _MOTIF_WM_HINTS $seen"
}

is_iconic() { timeout 5 xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }

# The status window stands beside the game for the whole run, with no place in a task bar: its frame
# has nothing to minimise or maximise (the toolkit's Motif hints alone do not take those buttons away
# here: its type does), and the window manager asked to minimise it anyway keeps it on the screen.
expect_status_kept() {
  local types actions
  types=$(timeout 5 xprop -id "$1" _NET_WM_WINDOW_TYPE)
  [[ $types == *'= _NET_WM_WINDOW_TYPE_TOOLBAR,'* ]] || fail "the status window is not a toolbar first: $types"
  actions=$(timeout 5 xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_MOVE* && $actions != *MINIMIZE* && $actions != *MAXIMIZE* ]] ||
    fail "the status window's frame offers to minimise or maximise it: $actions"
  timeout 5 xdotool windowminimize "$1"
  sleep 0.5
  if is_iconic "$1" || ! is_viewable "$1"; then fail "the window manager minimised the status window"; fi
  echo "status window: nothing to minimise or maximise in its frame, and a minimise asked for left it shown"
}
is_active() { [[ $(timeout 5 xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# Minimises the window $2 ($1 names it) as a window manager's own button or key would.
minimise() {
  timeout 5 xdotool windowminimize "$2"
  wait_for 5 is_iconic "$2" || fail "the window manager did not minimise the $1"
  wait_for 5 is_hidden "$2" || fail "the minimised $1 is still on the screen"
  echo "$1 minimised"
}

# The window $2 ($1 names it) is back on the screen and active.
expect_back() {
  wait_for 5 is_viewable "$2" || fail "the $1 did not come back"
  wait_for 5 is_active "$2" || fail "the $1 came back but is not the active window"
  echo "$1 back and active"
}

# Demonstration mode at level 5 (no stones, no rival). The hints that the window manager is given,
# and the class that matches the windows to their launcher; the status window takes no focus, so
# keypad 6 walks right after a click on the net picture; a shop that the window manager minimised
# comes back when the coin picture is clicked again; a box that it minimised comes back when the
# game window is clicked.
windows() {
  local status shop box class start left picture t0 held
  find_window ステータス 170x261 || fail "no status window"
  status=$found
  expect_motif_hints "$status" "status window" "$STATUS_HINTS"
  expect_status_kept "$status"
  timeout 5 xprop -id "$status" WM_HINTS | grep -q 'accepts input or input focus: False' ||
    fail "the status window takes the keyboard focus: $(timeout 5 xprop -id "$status" WM_HINTS)"

  class=$(sed -n 's/^StartupWMClass=//p' "$src/assets/crumblet.desktop.in")
  [[ -n $class ]] && timeout 5 xprop -id "$main" WM_CLASS | grep -q "\"$class\"\$" ||
    fail "the main window's class $(timeout 5 xprop -id "$main" WM_CLASS) is not the launcher's $class"

  find_player
  click_status "${IT1[@]}"
  status_texts "$NETS=網×4" || fail "the net picture did not use a net"
  walk_right
  echo "after a click on the net picture keypad 6 held $held ms walked from $start to $left"

  click_status "${IT5[@]}"
  wait_for 10 find_titled '^スーパー$' || fail "the coin picture did not open the shop"
  shop=$found
  expect_motif_hints "$shop" shop "$DIALOG_HINTS"
  minimise shop "$shop"
  timeout 5 xdotool mousemove --sync 0 0 # a move to where the cursor stands would wait for ever
  click_status "${IT5[@]}"
  expect_back shop "$shop"
  client_origin "$shop"
  click_at $((ox + 342 + 40)) $((oy + 172 + 11)) # OK
  wait_for 5 is_hidden "$shop" || fail "OK did not close the shop"

  click_status "${IT3[@]}"
  wait_for 10 find_titled '^ERROR$' || fail "no refusal box"
  box=$found
  expect_motif_hints "$box" box "$DIALOG_HINTS"
  minimise box "$box"
  click_at $((mx + 300)) $((my + 150)) # the sky of the game window
  expect_back box "$box"
  answer_box ERROR '体力が100なので実行できません。'
}
