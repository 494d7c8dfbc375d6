#!/usr/bin/env bash
# How long the real program takes from its start until the start-level prompt is on screen (mapped
# and viewable under a window manager), over a few runs under Xvfb with openbox.
# Usage: bench/startup_time.sh <crumblet binary> [runs]   (default: 7 runs; prints each and the median)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"

(($# >= 1)) || fail "usage: $0 <crumblet binary> [runs]"
bin=$(realpath "$1")
runs=${2:-7}
require_tools Xvfb xdotool timeout

work=$(mktemp -d /tmp/crumblet-startup.XXXXXX)
app=""
trap end_run EXIT
cp "$here/../assets/bimg.bmp" "$work/"
start_xvfb
export QT_QPA_PLATFORM=xcb

now_ns() { date +%s%N; }
prompt_shown() { [[ -n $(xdotool search --onlyvisible --name '^開始レベル設定$' 2>/dev/null) ]]; }

times=()
for ((i = 0; i < runs; i++)); do
  started=$(now_ns)
  (cd "$work" && exec "$bin" >"$work/app.log" 2>&1) &
  app=$!
  until prompt_shown; do
    kill -0 "$app" 2>/dev/null || fail "the program ended; log: $work/app.log"
    (($(now_ns) - started < 15000000000)) || fail "no start-level prompt after 15 s"
  done
  ms=$((($(now_ns) - started) / 1000000))
  times+=("$ms")
  echo "run $((i + 1)): prompt on screen after $ms ms"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
echo "median: $median ms from start to the start-level prompt on screen, over $runs runs"
passed=1
