#!/usr/bin/env bash
# The whole game's share of one core and its main thread's wake-ups while it plays by itself: the
# real program under Xvfb with a window manager, started at each given level, measured from /proc
# over the given seconds. A level written as 2500+mouth holds keypad 5 down (NumLock on, the main
# window focused) for the whole measure, so the mouth stays open and every bread is tested.
# With --floor it measures bench/qt_floor instead, a bare Qt window that wakes and repaints as the
# game does at those levels with no rule run: what Qt, the X server and the kernel cost by themselves.
# Usage: bench/cpu_share.sh <crumblet binary> [seconds] [start levels...]
#        (default: 20 s, 1 2500 2500+mouth)
#        bench/cpu_share.sh --floor <qt_floor binary> [seconds]   (as at 1 and 2500+mouth)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"

floor=""
if [[ ${1:-} == --floor ]]; then
  floor=1
  shift
fi
(($# >= 1)) || fail "usage: $0 [--floor] <binary> [seconds] [start levels...]"
bin=$(realpath "$1")
seconds=${2:-20}
shift $(($# >= 2 ? 2 : 1))
levels=("$@")
if [[ -n $floor ]]; then
  levels=(1 2500+mouth)
elif ((${#levels[@]} == 0)); then
  levels=(1 2500 2500+mouth)
fi
require_tools Xvfb xdotool xwininfo numlockx timeout getconf

work=$(mktemp -d /tmp/crumblet-cpu.XXXXXX)
app=""
held=""
release_key() { if [[ -n $held ]]; then timeout 5 xdotool keyup "$held" || true; held=""; fi; }
trap 'release_key; end_run' EXIT
cp "$here/../assets/bimg.bmp" "$work/"
start_xvfb
export QT_QPA_PLATFORM=xcb
timeout 5 numlockx on || fail "could not switch NumLock on"
hz=$(getconf CLK_TCK)

# user + system time of a process, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# times the main thread went to sleep and was woken again
wake_ups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/task/$1/status"; }

# The game, past its start-level prompt, with its main window in $found.
start_game() {
  (cd "$work" && exec "$bin" >"$work/app-$1.log" 2>&1) &
  app=$!
  wait_for 15 find_titled '^開始レベル設定$' || fail "no start-level prompt"
  timeout 5 xdotool windowfocus --sync "$found" || true
  timeout 5 xdotool type --delay 30 "$1"
  timeout 5 xdotool key Return
  wait_for 15 find_titled '^ステータス$' || fail "the game did not start at level $1"
  wait_for 15 find_window Crumblet 632x453 || fail "no main window"
}

# The bare window, as at that level, in $found.
start_floor() {
  local args=()
  [[ $1 == 1 ]] || args=(--whole)
  "$bin" "${args[@]}" >"$work/floor-$1.log" 2>&1 &
  app=$!
  wait_for 15 find_window qt_floor 632x453 || fail "no qt_floor window"
}

for run in "${levels[@]}"; do
  level=${run%+mouth}
  if [[ -n $floor ]]; then start_floor "$level"; else start_game "$level"; fi
  if [[ $run == *+mouth ]]; then
    timeout 5 xdotool windowactivate --sync "$found" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$found"
    held=KP_5
    timeout 5 xdotool keydown "$held"
  fi
  sleep 2 # past start-up
  before=$(cpu_ticks "$app") woken=$(wake_ups "$app")
  sleep "$seconds"
  after=$(cpu_ticks "$app") woken=$(($(wake_ups "$app") - woken))
  release_key
  awk -v r="${floor:+floor as at }start level $run" -v t=$((after - before)) -v w="$woken" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%-36s %5.2f %% of one core, %6.1f wake-ups of the main thread a second, over %d s\n",
             r ":", 100 * t / hz / s, w / s, s }'
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
done
passed=1
