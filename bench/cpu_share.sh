#!/usr/bin/env bash
# The whole game's share of one core while it plays by itself: the real program under Xvfb with a
# window manager, started at each given level, measured from /proc over the given seconds.
# Usage: bench/cpu_share.sh <crumblet binary> [seconds] [start levels...]   (default: 20 s, 1 2500)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"

(($# >= 1)) || fail "usage: $0 <crumblet binary> [seconds] [start levels...]"
bin=$(realpath "$1")
seconds=${2:-20}
shift $(($# >= 2 ? 2 : 1))
levels=("$@")
((${#levels[@]})) || levels=(1 2500)
require_tools Xvfb xdotool timeout getconf

work=$(mktemp -d /tmp/crumblet-cpu.XXXXXX)
app=""
trap end_run EXIT
cp "$here/../assets/bimg.bmp" "$work/"
start_xvfb
export QT_QPA_PLATFORM=xcb
hz=$(getconf CLK_TCK)

# user + system time of a process, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for level in "${levels[@]}"; do
  (cd "$work" && exec "$bin" >"$work/app-$level.log" 2>&1) &
  app=$!
  wait_for 15 find_titled '^開始レベル設定$' || fail "no start-level prompt"
  timeout 5 xdotool windowfocus --sync "$found" || true
  timeout 5 xdotool type --delay 30 "$level"
  timeout 5 xdotool key Return
  wait_for 15 find_titled '^ステータス$' || fail "the game did not start at level $level"
  sleep 2 # past start-up
  before=$(cpu_ticks "$app")
  sleep "$seconds"
  after=$(cpu_ticks "$app")
  awk -v l="$level" -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "start level %5d: %5.2f %% of one core over %d s\n", l, 100 * t / hz / s, s }'
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
done
passed=1
