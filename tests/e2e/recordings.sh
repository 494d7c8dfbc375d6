#!/usr/bin/env bash
# The flight recorder and recordings that cannot be written, with the real program on a private Xvfb
# with openbox. Every game is recorded into $XDG_STATE_HOME/crumblet/recordings unless told not to.
#   refusals    no display: usage errors, files that are not recordings and --record files that are
#               not regular files or hold a recording already exit 2 at once (a named pipe never
#               holds the answer), the refused recording unchanged; every line on stderr is the
#               program's own, beginning with "crumblet:"
#   no-display  no display to open, by each way of looking for one: said with what was looked for,
#               exit 4 at once (--replay too), no recording made, one given to --record --force left
#               as it was; and
#               --verify --force FILE taken as --verify FILE --force, which needs none
#   flight      a game started without options leaves a recording that --verify accepts; so does a
#               game killed with SIGKILL mid-game; a game that crashes names its recording on stderr;
#               --no-record and --verify leave nothing
#   signals     SIGHUP, SIGINT and SIGTERM mid-game end it as closing its window does: exit 128 and
#               the signal's number, and its recording ends with its end and verifies all equal; so
#               does SIGTERM while the start-level prompt is open
#   overwrite   --record onto a recording refused, the file unchanged; with --force the game replaces
#               it with its own, which verifies
#   keep        with 21 games played the oldest recording is gone, the 20 newest stay; the oldest go
#               too once all would take more than 20 MiB
#   unwritable  the recordings folder read-only: the game plays, says once why it does not record,
#               and exits 3
#   full        --record into a file past the size limit and into a tiny full tmpfs: said at once
#               with the path and the reason while the game plays on, exit 3 (the tmpfs skipped
#               where nothing can be mounted)
#   replay-end  a short recorded game replayed at its pace: past the recording's end the windows stay
#               on screen with the game's timers stopped (the program's main thread never woken in
#               3 s), and closing the main window ends it with 0
#   replay-box  a golden recording cut inside its first refusal box, and inside a level-clear box:
#               replayed, the box stays shown with the main window, the main thread is never woken
#               in 3 s, and closing the main window ends it with 0, with no word of a sanitizer
#   replay-prompt  a game killed while its start-level prompt is open: replayed, the splash and the
#               prompt stay in front of the main window, and closing the main window ends it with
#               the status --verify gives the recording
#   replay-status  recordings damaged as files may be (no digest, a digest owed missing, other rules,
#               none at all before its end, whole): --replay ends with the status --verify gives
#   in-use      21 short games started and ended beside a long one, all in one folder: the long
#               one's recording is never pruned while it plays, and is whole at its end
#   full-signal a recording that failed (past the size limit), then SIGTERM: exit 3, not 143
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
  wait_for 15 find_window Crumblet 632x453 "${other_main-}" || fail "no main window; log: $work/app.log"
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

# The verification's lines, for a caller that reads them all. Run in a pipeline, a failure is said on
# the error stream: the caller's grep would swallow it.
verifies() {
  local out rc=0
  out=$(timeout 60 "$bin" --verify "$1" 2>&1) || rc=$?
  ((rc == 0)) || { echo "FAIL --verify $1 exits $rc: $out" >&2; exit 1; }
  echo "$out"
}

# Every line the program writes on stderr is its own, but Qt's notes about its runtime folder.
only_own_lines() {
  local others
  others=$(grep -v -e '^crumblet: ' -e '^QStandardPaths:' "$1" || true)
  [[ -z $others ]] || fail "$2: lines on stderr that are not the program's own: $(head -c 300 <<<"$others")"
}

refusals() {
  mkfifo "$work/pipe"
  printf 'crumblet-recording 3\ngame 2.0\n' >"$work/old.rec"
  cp "$work/old.rec" "$work/old.rec.before"
  # arguments (a "~" for an empty one) | exit status | text on stderr or stdout
  local cases=(
    "--verify ~|2|The option needs a file name."
    "--replay ~|2|The option needs a file name."
    "--record ~|2|The option needs a file name."
    "--verify a.rec b.rec|2|Unexpected argument: b.rec"
    "--no-record --record a.rec|2|contradict each other"
    "--force|2|--force goes with --record, --verify or --replay."
    "--unknown|2|crumblet: Unknown option 'unknown'"
    "--verify $work/pipe|2|is not a regular file"
    "--replay $work/pipe|2|is not a regular file"
    "--verify /dev/zero|2|is not a regular file"
    "--record $work/pipe|2|crumblet: $work/pipe: is not a regular file"
    "--record /dev/full|2|crumblet: /dev/full: is not a regular file"
    "--record $work/old.rec|2|crumblet: $work/old.rec: exists already; --force replaces it"
    "--record $work/old.rec --no-record|2|contradict each other"
  )
  local entry args want_exit want argv rc
  for entry in "${cases[@]}"; do
    IFS='|' read -r args want_exit want <<<"$entry"
    read -ra argv <<<"$args"
    argv=("${argv[@]/#\~/}")
    rc=0
    env -u DISPLAY timeout 5 "$bin" "${argv[@]}" >"$work/out" 2>"$work/err" || rc=$?
    ((rc != 124)) || fail "crumblet $args still runs after 5 s"
    ((rc == want_exit)) || fail "crumblet $args: exit $rc, not $want_exit: $(head -c 300 "$work/err")"
    cat "$work/out" "$work/err" | grep -qF -- "$want" || fail "crumblet $args does not say '$want': $(head -c 300 "$work/err")"
    only_own_lines "$work/err" "crumblet $args"
  done
  cmp -s "$work/old.rec" "$work/old.rec.before" || fail "the refused --record changed $work/old.rec"
  [[ ! -e $XDG_STATE_HOME/crumblet ]] || fail "a refusal made the recordings folder"
  echo "${#cases[@]} refusals, each exit 2 at once, the recording refused unchanged"
}

no_display() {
  # environment | what the message names
  local cases=(
    "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|(Qt's default platform, DISPLAY not set, WAYLAND_DISPLAY not set)"
    "-u WAYLAND_DISPLAY DISPLAY=:$((RANDOM + 3000)) QT_QPA_PLATFORM=xcb|(platform xcb, DISPLAY=:"
    "-u DISPLAY WAYLAND_DISPLAY=crumblet-nowhere QT_QPA_PLATFORM=wayland|WAYLAND_DISPLAY=crumblet-nowhere)"
  )
  local entry environment want variables rc
  cp "$src/tests/replay/golden.rec" "$work/old.rec"
  for entry in "${cases[@]}"; do
    IFS='|' read -r environment want <<<"$entry"
    read -ra variables <<<"$environment"
    rc=0
    env "${variables[@]}" XDG_RUNTIME_DIR="$work" timeout 10 "$bin" --record "$work/game.rec" >"$work/out" 2>"$work/err" || rc=$?
    ((rc == 4)) || fail "$environment: exit $rc, not 4: $(head -c 300 "$work/err")"
    grep -qF "crumblet: cannot open a display " "$work/err" || fail "$environment: no word of the display: $(head -c 300 "$work/err")"
    grep -qF -- "$want" "$work/err" || fail "$environment: the message does not name '$want': $(head -c 300 "$work/err")"
    [[ ! -e $work/game.rec ]] || fail "$environment: a recording was made without a display"
    only_own_lines "$work/err" "$environment"
    rc=0
    env "${variables[@]}" XDG_RUNTIME_DIR="$work" timeout 10 "$bin" --record "$work/old.rec" --force >/dev/null 2>&1 || rc=$?
    ((rc == 4)) || fail "$environment, --record --force: exit $rc, not 4"
    cmp -s "$work/old.rec" "$src/tests/replay/golden.rec" || fail "$environment: --record --force changed the file without a display"
    rc=0
    env "${variables[@]}" XDG_RUNTIME_DIR="$work" timeout 10 "$bin" >/dev/null 2>&1 || rc=$?
    ((rc == 4)) || fail "$environment, no option: exit $rc, not 4"
    rc=0
    env "${variables[@]}" XDG_RUNTIME_DIR="$work" timeout 10 "$bin" --replay "$work/old.rec" >/dev/null 2>"$work/err" || rc=$?
    ((rc == 4)) || fail "$environment, --replay: exit $rc, not 4"
    grep -qF "crumblet: cannot open a display " "$work/err" || fail "$environment, --replay: no word of the display"
  done
  [[ -z $(recordings) ]] || fail "a game without a display left a recording: $(recordings)"
  grep "cannot open a display" "$work/err"

  local golden=$src/tests/replay/golden.rec first second rc_first=0 rc_second=0
  first=$(env -u DISPLAY timeout 60 "$bin" --verify --force "$golden" 2>&1) || rc_first=$?
  second=$(env -u DISPLAY timeout 60 "$bin" --verify "$golden" --force 2>&1) || rc_second=$?
  ((rc_first == 0)) || fail "--verify --force FILE: exit $rc_first: $(head -c 300 <<<"$first")"
  [[ $first == "$second" && $rc_second == 0 ]] || fail "--verify --force FILE and --verify FILE --force differ"
  grep -q 'all equal' <<<"$first" || fail "--verify --force FILE does not verify: $(head -c 300 <<<"$first")"
  echo "--verify --force FILE taken as --verify FILE --force"
}

flight() {
  start_game
  walk
  end_game 0
  local first
  first=$(recordings)
  [[ $(wc -l <<<"$first") == 1 && -n $first ]] || fail "not one recording after a game: [$first]"
  verifies "$first" | grep 'all equal' >/dev/null || fail "the game's recording does not verify as all equal"
  echo "a game leaves $(basename "$first"), which verifies"

  local killed
  end_mid_game KILL
  killed=$(recordings | tail -1)
  [[ $killed != "$first" ]] || fail "the killed game left no recording of its own"
  verifies "$killed" | grep 'ends early, without its end line' >/dev/null || fail "the killed game's recording does not verify"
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

signals() {
  # A program started in the background by a script ignores SIGINT; a player's game does not.
  launcher=(env "--default-signal=HUP,INT,TERM")
  local signal number game rc last
  for signal in HUP INT TERM; do
    number=$(kill -l "$signal")
    start_game
    walk
    until_on_disk
    game=$(recordings | tail -1)
    kill -"$signal" "$app"
    wait_for 10 has_ended "$app" || fail "the game still runs 10 s after SIG$signal"
    rc=0
    wait "$app" || rc=$?
    app=""
    ((rc == 128 + number)) || fail "SIG$signal: exit $rc, not $((128 + number)); log: $(head -c 600 "$work/app.log")"
    last=$(tail -1 "$game")
    [[ $last == *' end' ]] || fail "SIG$signal: the recording does not end with its end: $last"
    verifies "$game" | grep 'all equal' >/dev/null || fail "SIG$signal: the recording does not verify all equal"
    echo "SIG$signal: exit $rc, $(basename "$game") ends with its end and verifies all equal"
  done

  # While the start-level prompt is open, before the game's own loop runs.
  "${launcher[@]}" "$bin" >"$work/app.log" 2>&1 &
  app=$!
  wait_for 15 find_titled '^開始レベル設定$' || fail "no start-level prompt; log: $work/app.log"
  kill -TERM "$app"
  wait_for 10 has_ended "$app" || fail "the game still runs 10 s after SIGTERM at its prompt"
  rc=0
  wait "$app" || rc=$?
  app=""
  ((rc == 143)) || fail "SIGTERM at the prompt: exit $rc, not 143; log: $(head -c 600 "$work/app.log")"
  game=$(recordings | tail -1)
  verifies "$game" | grep 'all equal' >/dev/null || fail "SIGTERM at the prompt: the recording does not verify all equal"
  echo "SIGTERM at the prompt: exit 143, $(basename "$game") verifies all equal"
}

overwrite() {
  local old=$work/old.rec
  cp "$src/tests/replay/golden.rec" "$old"
  local rc=0
  timeout 5 "$bin" --record "$old" >"$work/out" 2>&1 || rc=$?
  ((rc == 2)) || fail "--record onto a recording: exit $rc, not 2"
  grep -qF "crumblet: $old: exists already; --force replaces it" "$work/out" || fail "the refusal does not name $old: $(head -c 300 "$work/out")"
  cmp -s "$old" "$src/tests/replay/golden.rec" || fail "the refused --record changed $old"
  echo "--record onto a recording: exit 2, the file unchanged"

  start_game --record "$old" --force
  walk
  end_game 0
  ! cmp -s "$old" "$src/tests/replay/golden.rec" || fail "--force left the old recording in place"
  verifies "$old" | grep 'all equal' >/dev/null || fail "the game recorded over the old recording does not verify"
  [[ -z $(recordings) ]] || fail "--record --force also recorded in the folder"
  echo "--record --force: the game's own recording in its place, which verifies"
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
    truncate -s 1M "$folder/2000-01-${day}_00-00-00.000Z.rec"
  done
  truncate -s $((2 * 1024 * 1024 - 100)) "$folder/2000-01-19_00-00-00.000Z.rec"
  start_game
  [[ -e $folder/2000-01-01_00-00-00.000Z.rec ]] || fail "the oldest recording went though all fit in 20 MiB"
  walk
  end_game 0
  [[ ! -e $folder/2000-01-01_00-00-00.000Z.rec ]] || fail "the oldest recording stays though all take more than 20 MiB"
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

# Starts the game recording into a file past the size limit, where a write fails with EFBIG once the
# signal that would end the program is ignored (the limit holds for every file the program writes:
# its error stream goes through a pipe), and expects the failure said at once.
start_past_size_limit() {
  launcher=(bash -c 'trap "" XFSZ; exec > >(cat) 2>&1; ulimit -f 0; exec env --default-signal=TERM "$@"' limited)
  start_game --record "$work/limited.rec"
  launcher=()
  wait_for 5 grep -q "cannot write the recording $work/limited.rec: File too large" "$work/app.log" ||
    fail "no word of the failed recording while the game plays: $(head -c 600 "$work/app.log")"
}

full() {
  start_past_size_limit
  kill -0 "$app" || fail "the game ended when its recording failed"
  walk
  end_game 3
  echo "--record past the size limit: said at once, exit 3"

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

# Whether window $1 stands in front of window $2 in the window manager's stacking order.
in_front_of() {
  local stacking
  stacking=$(timeout 5 xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g') || return 1
  local id at=0 at1=-1 at2=-1
  for id in $stacking; do
    ((id == $1)) && at1=$at
    ((id == $2)) && at2=$at
    ((at += 1))
  done
  ((at1 > at2 && at2 >= 0))
}

replay_prompt() {
  "$bin" --record "$work/prompt.rec" >"$work/app.log" 2>&1 &
  app=$!
  wait_for 15 find_titled '^開始レベル設定$' || fail "no start-level prompt; log: $work/app.log"
  timeout 5 xdotool windowfocus --sync "$found" || true
  timeout 5 xdotool type --delay 30 12
  # The box's opening reaches the disk at once, then a digest a second; a kill leaves the recording
  # ending with the prompt open.
  wait_for 10 grep -q ' digest ' "$work/prompt.rec" || fail "the prompt's opening is not on disk"
  kill -KILL "$app"
  wait "$app" 2>/dev/null || true
  ! grep -q ' close ' "$work/prompt.rec" || fail "the recording does not end in the prompt"
  local want=0
  timeout 60 "$bin" --verify "$work/prompt.rec" >/dev/null || want=$?

  "$bin" --replay "$work/prompt.rec" >"$work/app.log" 2>&1 &
  app=$!
  wait_for 15 grep -q 'game time replayed' "$work/app.log" || fail "the replay does not stop; log: $work/app.log"
  wait_for 15 find_window Crumblet 632x453 || fail "no main window at the replay's stop"
  main=$found
  wait_for 10 find_titled '^開始レベル設定$' || fail "no prompt at the replay's stop"
  local prompt=$found
  wait_for 10 find_window Crumblet 468x119 || fail "no splash at the replay's stop"
  local splash=$found
  wait_for 5 in_front_of "$prompt" "$main" || fail "the prompt is behind the main window"
  wait_for 5 in_front_of "$splash" "$main" || fail "the splash is behind the main window"
  echo "the replay stopped in the prompt: the splash and the prompt in front of the main window"
  end_game "$want"
  echo "the main window closed: exit $want, as --verify gives"
}

replay_status() {
  local golden=$src/tests/replay/golden.rec
  # The first five seconds: the game parts, or the recording ends, within that at the recorded pace.
  awk '$3 == "digest" && ++n == 5 { exit } { print }' "$golden" >"$work/short.rec"
  echo "$(tail -1 "$work/short.rec" | cut -d' ' -f1) - end" >>"$work/short.rec"
  grep -v ' digest ' "$work/short.rec" >"$work/no-digest.rec"
  awk '$3 == "digest" && ++n == 3 { next } { print }' "$work/short.rec" >"$work/owed.rec"
  sed 's/^rules \(.*\)$/rules 1\1/' "$work/short.rec" >"$work/other-rules.rec"
  awk '$3 == "digest" { exit } { print }' "$golden" >"$work/none.rec"
  echo "$(tail -1 "$work/none.rec" | cut -d' ' -f1) - end" >>"$work/none.rec"
  # recording | the status both give
  local cases=("short.rec|0" "no-digest.rec|1" "owed.rec|1" "other-rules.rec|1" "none.rec|1")
  local entry file want verified replayed
  for entry in "${cases[@]}"; do
    IFS='|' read -r file want <<<"$entry"
    verified=0
    timeout 60 "$bin" --verify "$work/$file" >"$work/verify.out" 2>&1 || verified=$?
    ((verified == want)) || fail "--verify $file: exit $verified, not $want: $(head -c 300 "$work/verify.out")"
    "$bin" --replay "$work/$file" >"$work/app.log" 2>&1 &
    app=$!
    # Where it refuses before replaying, it ends at once; else it stays at its stop until closed.
    wait_for 30 grep -q -e 'game time replayed' -e 'recorded with rules revision' "$work/app.log" ||
      fail "--replay $file does not stop; log: $(head -c 600 "$work/app.log")"
    if has_ended "$app" || ! wait_for 10 find_window Crumblet 632x453; then
      replayed=0
      wait "$app" || replayed=$?
      app=""
    else
      main=$found
      end_game "$verified"
      replayed=$verified
    fi
    ((replayed == verified)) || fail "--replay $file: exit $replayed, --verify: $verified"
    echo "$file: --verify and --replay both exit $verified"
  done
}

in_use() {
  start_game
  local long=$app long_main=$main long_rec
  walk
  until_on_disk
  long_rec=$(recordings | tail -1)
  local game other_main=$long_main
  for game in $(seq 21); do
    start_game
    end_game 0
    [[ -e $long_rec ]] || fail "the long game's recording was pruned after $game newer games"
  done
  (($(recordings | wc -l) == 21)) || fail "not the 20 newest and the long game's: $(recordings | wc -l)"
  app=$long main=$long_main
  walk
  end_game 0
  [[ $(tail -1 "$long_rec") == *' end' ]] || fail "the long game's recording has no end"
  verifies "$long_rec" | grep 'all equal' >/dev/null || fail "the long game's recording does not verify"
  echo "21 games beside a long one: its recording kept while it played, whole, verifies all equal"
}

full_signal() {
  start_past_size_limit
  walk
  kill -TERM "$app"
  wait_for 10 has_ended "$app" || fail "the game still runs 10 s after SIGTERM"
  local rc=0
  wait "$app" || rc=$?
  app=""
  ((rc == 3)) || fail "a failed recording, then SIGTERM: exit $rc, not 3"
  echo "a failed recording, then SIGTERM: exit 3"
}

take_arguments "refusals no-display flight signals overwrite keep unwritable full replay-end replay-box replay-prompt replay-status in-use full-signal" "$@"
require_tools Xvfb xdotool xwininfo timeout unshare /usr/bin/python3
[[ -x $bin ]] || fail "no program at $bin"
work=$(mktemp -d "/tmp/crumblet-recordings-$name.XXXXXX")
app=""
trap end_run EXIT
cp "$src/assets/bimg.bmp" "$work/"
cd "$work"
if [[ $name == refusals || $name == no-display ]]; then
  keep_state_in_work
else
  start_xvfb
fi
export QT_QPA_PLATFORM=xcb
"${name//-/_}"
passed=1
echo "PASS $name"
