#!/usr/bin/env bash
# The flight recorder and recordings that cannot be written, with the real program on a private Xvfb
# with openbox. Every game is recorded into $XDG_STATE_HOME/crumblet/recordings unless told not to.
#   refusals    no display: usage errors and files that are not recordings exit 2 at once (a named
#               pipe never holds the answer)
#   flight      a game started without options leaves a recording that --verify accepts; so does a
#               game killed with SIGKILL mid-game; a game that crashes names its recording on stderr;
#               --no-record and --verify leave nothing
#   keep        with 21 games played the oldest recording is gone, the 20 newest stay; the oldest go
#               too once all would take more than 20 MiB
#   unwritable  the recordings folder read-only: the game plays, says once why it does not record,
#               and exits 3
#   full        --record /dev/full and --record into a tiny full tmpfs: said at once with the path
#               and the reason while the game plays on, exit 3 (the tmpfs skipped where nothing can
#               be mounted)
#   replay-end  a short recorded game replayed at its pace: past the recording's end the windows stay
#               on screen with the game's timers stopped (the program's main thread never woken in
#               3 s), and closing the main window ends it with 0
#   replay-box  a golden recording cut inside its first refusal box, and inside a level-clear box:
#               replayed, the box stays shown with the main window, the main thread is never woken
#               in 3 s, and closing the main window ends it with 0, with no word of a sanitizer
# Usage: recordings.sh <crumblet binary> <source dir> <scenario>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
skipped=77

recordings() { find "$XDG_STATE_HOME/crumblet/recordings" -maxdepth 1 -name '*.rec' 2>/dev/null | sort; }

# Until the newest recording has reached the disk with a digest (once a second of game time; a
# loaded machine may take longer than that).
until_on_disk() {
  local i
  for ((i = 0; i < 100; i++)); do
    grep -q ' digest ' "$(recordings | tail -1)" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no digest of the running game reached its recording in 10 s"
}

# A game started, walked and ended by this signal once its recording is on disk.
end_mid_game() {
  start_game
  walk
  until_on_disk
  kill -"$1" "$app"
  wait "$app" 2>/dev/null || true
}

# Starts the game with these arguments, past its prompt at level 1: its pid in $app, its main window
# in $main, its error stream in app.log. Started through $launcher when set.
launcher=()
start_game() {
  "${launcher[@]}" "$bin" "$@" >"$work/app.log" 2>&1 &
  app=$!
  wait_for 15 find_titled '^開始レベル設定$' || fail "no start-level prompt; log: $work/app.log"
  timeout 5 xdotool windowfocus --sync "$found" || true
  timeout 5 xdotool type --delay 30 1
  timeout 5 xdotool key Return
  wait_for 15 find_window Crumblet 632x453 || fail "no main window; log: $work/app.log"
  main=$found
}

# Runs the rest of the line with mounts of its own: nothing mounted outlives it.
with_own_mounts() {
  if ((EUID == 0)); then unshare -m -- "$@"; else unshare -rm -- "$@"; fi
}
# Starts the game on a tmpfs of 16 KiB mounted on the folder $1 with the options $2, filled up when $3
# is "full".
on_tmpfs() {
  launcher=(with_own_mounts sh -c 'mount -t tmpfs -o "$1" tmpfs "$0" || exit 1
    [ "$2" != full ] || dd if=/dev/zero of="$0/fill" bs=1k 2>/dev/null
    shift 2 && exec "$@"' "$1" "$2" "${3-}")
}
can_mount() { with_own_mounts sh -c 'mount -t tmpfs -o size=16k tmpfs "$0"' "$work" 2>/dev/null; }

# Walks a little: there is something to record.
walk() {
  timeout 5 xdotool windowfocus --sync "$main" || true
  timeout 5 xdotool keydown KP_6 sleep 0.4 keyup KP_6
}

# Closes the main window and expects the program to end with status $1.
end_game() {
  local rc=0
  timeout 10 /usr/bin/python3 "$read_screen" close --window "$main" || fail "could not ask the main window to close"
  wait_for 10 has_ended "$app" || fail "the program still runs after its main window was closed"
  wait "$app" || rc=$?
  app=""
  ((rc == $1)) || fail "exit status $rc, not $1; log: $(head -c 600 "$work/app.log")"
}

verifies() {
  local out
  out=$(timeout 60 "$bin" --verify "$1") || fail "--verify $1 failed: $out"
  echo "$out"
}

refusals() {
  mkfifo "$work/pipe"
  # arguments (a "~" for an empty one) | exit status | text on stderr or stdout
  local cases=(
    "--verify ~|2|The option needs a file name."
    "--replay ~|2|The option needs a file name."
    "--record ~|2|The option needs a file name."
    "--verify a.rec b.rec|2|Unexpected argument: b.rec"
    "--no-record --record a.rec|2|contradict each other"
    "--unknown|2|Unknown option 'unknown'"
    "--verify $work/pipe|2|is not a regular file"
    "--replay $work/pipe|2|is not a regular file"
    "--verify /dev/zero|2|is not a regular file"
  )
  local entry args want_exit want argv rc
  for entry in "${cases[@]}"; do
    IFS='|' read -r args want_exit want <<<"$entry"
    read -ra argv <<<"$args"
    argv=("${argv[@]/#\~/}")
    rc=0
    env -u DISPLAY timeout 5 "$bin" "${argv[@]}" >"$work/out" 2>&1 || rc=$?
    ((rc != 124)) || fail "crumblet $args still runs after 5 s"
    ((rc == want_exit)) || fail "crumblet $args: exit $rc, not $want_exit: $(head -c 300 "$work/out")"
    grep -qF -- "$want" "$work/out" || fail "crumblet $args does not say '$want': $(head -c 300 "$work/out")"
  done
  echo "${#cases[@]} refusals, each exit 2 at once"
}

flight() {
  start_game
  walk
  end_game 0
  local first
  first=$(recordings)
  [[ $(wc -l <<<"$first") == 1 && -n $first ]] || fail "not one recording after a game: [$first]"
  verifies "$first" | grep -q 'all equal' || fail "the game's recording does not verify as all equal"
  echo "a game leaves $(basename "$first"), which verifies"

  local killed
  end_mid_game KILL
  killed=$(recordings | tail -1)
  [[ $killed != "$first" ]] || fail "the killed game left no recording of its own"
  verifies "$killed" | grep -q 'stops without its end' || fail "the killed game's recording does not verify"
  echo "a killed game leaves $(basename "$killed"), which verifies up to the kill"

  local crashed
  end_mid_game SEGV
  crashed=$(recordings | tail -1)
  [[ $crashed != "$killed" ]] || fail "the crashed game left no recording of its own"
  grep -qF "crashed; this game's recording is $crashed" "$work/app.log" ||
    fail "the crash does not name the recording $crashed: $(head -c 600 "$work/app.log")"
  verifies "$crashed" >/dev/null
  echo "a crash names $(basename "$crashed") on stderr"

  local before
  before=$(recordings)
  start_game --no-record
  walk
  end_game 0
  [[ $(recordings) == "$before" ]] || fail "--no-record left a recording"
  echo "--no-record leaves nothing"
  # Three games recorded; the verifications recorded nothing.
  (($(recordings | wc -l) == 3)) || fail "not three recordings for three recorded games: $(recordings)"
}

keep() {
  local game first
  for game in $(seq 21); do
    start_game
    end_game 0
    ((game > 1)) || first=$(recordings)
  done
  local kept
  kept=$(recordings | wc -l)
  ((kept == 20)) || fail "$kept recordings kept after 21 games, not 20"
  [[ ! -e $first ]] || fail "the oldest recording $first is still there"
  echo "21 games played: 20 recordings kept, the first one gone"

  # Older recordings 100 bytes short of 20 MiB in all: kept at the start, and the oldest removed at
  # the end, once this game's recording is counted with its size.
  export XDG_STATE_HOME=$work/by-size
  local folder=$XDG_STATE_HOME/crumblet/recordings
  mkdir -p "$folder"
  local day
  for day in $(seq -w 1 18); do
    truncate -s 1M "$folder/2000-01-${day}_00-00-00.000.rec"
  done
  truncate -s $((2 * 1024 * 1024 - 100)) "$folder/2000-01-19_00-00-00.000.rec"
  start_game
  [[ -e $folder/2000-01-01_00-00-00.000.rec ]] || fail "the oldest recording went though all fit in 20 MiB"
  walk
  end_game 0
  [[ ! -e $folder/2000-01-01_00-00-00.000.rec ]] || fail "the oldest recording stays though all take more than 20 MiB"
  (($(recordings | wc -l) == 19)) || fail "not 19 recordings kept: $(recordings)"
  echo "20 MiB reached when the game ends: the oldest recording gone then"
}

unwritable() {
  local folder=$XDG_STATE_HOME/crumblet/recordings
  mkdir -p "$folder"
  chmod a-w "$folder"
  if touch "$folder/probe" 2>/dev/null; then
    # Permissions do not hold for root: a read-only file system does.
    rm -f "$folder/probe"
    can_mount || {
      echo "SKIP the folder cannot be made read-only: permissions do not hold and nothing can be mounted"
      exit $skipped
    }
    on_tmpfs "$folder" ro,size=16k
  fi
  start_game
  walk
  sleep 1.5
  end_game 3
  local said
  said=$(grep -c 'not recording this game' "$work/app.log" || true)
  ((said == 1)) || fail "said $said times why it does not record: $(head -c 600 "$work/app.log")"
  grep 'not recording this game' "$work/app.log"
}

full() {
  start_game --record /dev/full
  wait_for 5 grep -q "cannot write the recording /dev/full: No space left on device" "$work/app.log" ||
    fail "no word of the failed recording while the game plays: $(head -c 600 "$work/app.log")"
  kill -0 "$app" || fail "the game ended when its recording failed"
  walk
  end_game 3
  echo "--record /dev/full: said at once, exit 3"

  mkdir "$work/tiny"
  can_mount || {
    echo "SKIP a tiny full tmpfs: nothing can be mounted here"
    exit $skipped
  }
  on_tmpfs "$work/tiny" size=16k full
  start_game --record "$work/tiny/game.rec"
  wait_for 5 grep -q "cannot write the recording $work/tiny/game.rec: No space left on device" "$work/app.log" ||
    fail "no word of the full file system: $(head -c 600 "$work/app.log")"
  walk
  end_game 3
  echo "--record into a full tmpfs: said at once, exit 3"
}

# Times the main thread of $app has been switched out: every wake-up counts.
wake_ups() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$app/task/$app/status"; }

# Replays the recording $1 past its end, which lies inside the box captioned $2 if one is given: the
# windows (and the box) stay, the main thread sleeps, and closing the main window ends the program
# with 0.
replay_past_end() {
  local recording=$1 caption=${2-} where="past the replay's end" begins ends before after
  [[ -z $caption ]] || where="stopped inside the box $caption"
  begins=$(awk '$1 == "clock" { print $2; exit }' "$recording")
  ends=$(tail -1 "$recording" | cut -d' ' -f1)
  [[ -n $begins && -n $ends ]] || fail "no times in the recording: $(head -c 300 "$recording")"
  "$bin" --replay "$recording" >"$work/app.log" 2>&1 &
  app=$!
  wait_for 15 find_window Crumblet 632x453 || fail "no main window in the replay; log: $work/app.log"
  main=$found
  sleep $(((ends - begins) / 1000 + 2)) # the recorded game's length from its start, and more
  kill -0 "$app" || fail "the replay ended by itself, $where; log: $(head -c 600 "$work/app.log")"
  is_viewable "$main" || fail "the main window is gone, $where"
  find_titled 'ステータス' || fail "the status window is gone, $where"
  [[ -z $caption ]] || find_titled "^$caption\$" || fail "the box is not shown, $where"
  before=$(wake_ups)
  sleep 3
  after=$(wake_ups)
  ((after == before)) || fail "the main thread woke $((after - before)) times in 3 s, $where"
  echo "$where: the windows stay, the main thread sleeps"
  end_game 0
  # A sanitizer's build says nothing either (no word of switched stacks).
  ! grep -E 'Sanitizer|ASan' "$work/app.log" || fail "the sanitizers spoke, $where"
  echo "the main window closed: exit 0"
}

replay_end() {
  start_game --record "$work/short.rec"
  walk
  end_game 0
  replay_past_end "$work/short.rec"
}

replay_box() {
  local golden=$src/tests/replay/golden_clear.rec
  # Through the digest inside the first refusal box, and inside the level-clear box of level 27.
  awk '{ print } / open message =ERROR / { inside = 1 } inside && / digest / { exit }' "$golden" >"$work/refusal.rec"
  awk '{ print } / open message =レベル27クリア/ { inside = 1 } inside && / digest / { exit }' "$golden" >"$work/clear.rec"
  replay_past_end "$work/refusal.rec" ERROR
  replay_past_end "$work/clear.rec" 'レベル27クリア!!'
}

take_arguments "refusals flight keep unwritable full replay-end replay-box" "$@"
require_tools Xvfb xdotool xwininfo timeout unshare /usr/bin/python3
[[ -x $bin ]] || fail "no program at $bin"
work=$(mktemp -d "/tmp/crumblet-recordings-$name.XXXXXX")
app=""
trap end_run EXIT
cp "$src/assets/bimg.bmp" "$work/"
cd "$work"
if [[ $name == refusals ]]; then
  keep_state_in_work
else
  start_xvfb
fi
export QT_QPA_PLATFORM=xcb
"${name//-/_}"
passed=1
echo "PASS $name"
