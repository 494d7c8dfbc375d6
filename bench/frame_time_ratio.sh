#!/usr/bin/env bash
# The frame's composition as WebAssembly under node against the same file built natively
# (bench/frame_time.cpp) at 1, 100 and 2,500 breads: the two taken in turn, three rounds in this run,
# each round's times per frame and the median of the rounds' ratios. Both are Release builds
# without Qt, as the desktop's release and the page (scripts/build-web) are built, the WebAssembly
# linked as the page is.
# Usage: bench/frame_time_ratio.sh [batches]   (default 15 a round)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export NODE_PATH=/usr/share/nodejs # Debian's emscripten runs its tools with node
builds=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCRUMBLET_GUI=OFF -DCRUMBLET_WERROR=ON)
cmake -S "$top" -B "$top/build/bench/native" "${builds[@]}" >/dev/null
emcmake cmake -S "$top" -B "$top/build/bench/wasm" "${builds[@]}" -DCRUMBLET_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build "$top/build/bench/native" --target frame_time >/dev/null
cmake --build "$top/build/bench/wasm" --target frame_time >/dev/null

echo "WebAssembly under node $(node --version), native by $(c++ --version | head -n 1)"
rounds=""
for round in 1 2 3; do
  native=$("$top/build/bench/native/bench/frame_time" "$@")
  wasm=$(node "$top/build/bench/wasm/bench/frame_time.js" "$@")
  # The same frames, or the times compare nothing.
  sum=$(grep "^pixels' sum" <<<"$native")
  [[ $(grep "^pixels' sum" <<<"$wasm") == "$sum" ]] || { echo "the two builds composed different frames"; exit 1; }
  rounds+=$(paste <(grep breads <<<"$native") <(grep breads <<<"$wasm") | awk -F'\t' -v round=$round '{
    split($1, n, " "); split($2, w, " ")
    printf "round %d: %4d breads, native %8.2f us, WebAssembly %8.2f us a frame, %5.2fx\n", round, n[1], n[3], w[3], w[3] / n[3] }')$'\n'
done
printf %s "$rounds"
for breads in 1 100 2500; do
  grep " $breads breads" <<<"$rounds" | awk '{print $NF + 0}' | sort -n |
    awk -v breads=$breads '{r[NR] = $1} END {printf "%4d breads: WebAssembly %.2fx native, the median of %d rounds\n", breads, r[int((NR + 1) / 2)], NR}'
done
