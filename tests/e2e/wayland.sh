#!/usr/bin/env bash
# The game in a Wayland session that keeps an X display beside it, as GNOME on Debian gives: weston's
# headless backend with XWayland, both WAYLAND_DISPLAY and DISPLAY set and no Qt platform chosen.
# Qt would pick Wayland there; the game must run on the X display instead (its window placement, the
# net's cursor and the keys need X11): the start-level prompt shows there and the game keeps running.
# Usage: wayland.sh <crumblet binary> <source dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

(($# == 2)) || fail "usage: $0 <crumblet binary> <source dir>"
bin=$(realpath "$1")
src=$(realpath "$2")
require_tools weston xdotool xwininfo timeout qtpaths6
# Without Qt's Wayland plugin Qt never tries Wayland, and this run would prove nothing.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
  fail "Qt's Wayland plugin is missing (package qt6-wayland)"

work=$(mktemp -d /tmp/crumblet-wayland.XXXXXX)
weston=""
app=""
stop_weston() {
  if [[ -n $weston ]]; then
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
  fi
}
trap 'stop_weston; end_run' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
keep_state_in_work
weston --backend=headless-backend.so --xwayland --socket=crumblet --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
xwayland_ready() { grep -q 'xserver listening on display' "$work/weston.log"; }
wait_for 20 xwayland_ready || fail "weston did not start XWayland; log: $work/weston.log"
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
export DISPLAY WAYLAND_DISPLAY=crumblet XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
echo "Wayland display $WAYLAND_DISPLAY, X display $DISPLAY"

cp "$src/assets/bimg.bmp" "$work/"
start_program "$bin"
wait_for 15 find_titled '^開始レベル設定$' || fail "no start-level prompt on the X display; log: $work/app.log"
echo "the start-level prompt shows on the X display"
# Painting the prompt is where Qt's Wayland client gave up; the game's timers tick meanwhile.
sleep 3
kill -0 "$app" 2>/dev/null || fail "the program ended; log: $work/app.log"
find_titled '^開始レベル設定$' || fail "the prompt went away"
[[ ! -s $work/app.log ]] || fail "the program wrote: $(head -5 "$work/app.log")"
echo "the game keeps running on the X display"
passed=1
echo PASS
