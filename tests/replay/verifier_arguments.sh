#!/usr/bin/env bash
# crumblet-verify's arguments, a table: each row's exit status and the first line of its answer.
# Where the program is built too, `crumblet --verify` given the same arguments answers word for word
# alike in every row about a recording.
# Usage: verifier_arguments.sh <crumblet-verify> <golden recording> [<crumblet>]
set -euo pipefail
verifier=$1 golden=$2 program=${3-}
work=$(mktemp -d /tmp/crumblet-verifier.XXXXXX)
trap 'rm -rf "$work"' EXIT
sed 's/^rules 1$/rules 99/' "$golden" >"$work/other-rules.rec"
grep -v ' digest ' "$golden" >"$work/no-digest.rec"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs "$@", its answer (both streams) in $answer, its status in $status.
run() { answer=$("$@" 2>&1) && status=0 || status=$?; }

# row <status> <first line, an extended regular expression> <same as the program: yes/no> <arguments...>
row() {
  local want=$1 first=$2 same=$3
  shift 3
  run "$verifier" "$@"
  local mine=$answer
  ((status == want)) || fail "crumblet-verify $*: status $status, not $want; it said: $mine"
  head -1 <<<"$mine" | grep -Eq -- "$first" || fail "crumblet-verify $*: the answer begins otherwise: $mine"
  if [[ -n $program && $same == yes ]]; then
    run "$program" --verify "$@"
    ((status == want)) || fail "crumblet --verify $*: status $status, not $want"
    [[ $answer == "$mine" ]] || fail "crumblet --verify $* answers otherwise:"$'\n'"$answer"$'\n'"crumblet-verify:"$'\n'"$mine"
  fi
  echo "crumblet-verify $*: $status"
}

row 0 "^crumblet: $golden: .* all equal$" yes "$golden"
row 0 "^crumblet: $golden: .* all equal$" yes --force "$golden"
row 0 "^crumblet: $golden: .* all equal$" yes "$golden" --force
row 1 "recorded with rules revision 99, this game plays revision 1$" yes "$work/other-rules.rec"
row 0 "recorded with rules revision 99, this game plays revision 1$" yes "$work/other-rules.rec" --force
row 1 "^crumblet: .*: parts from the recording at 1734 ms, line 14: " yes "$work/no-digest.rec"
row 2 "^crumblet: $work/none.rec: cannot be opened" yes "$work/none.rec"
row 2 "^crumblet: $work: " yes "$work"
row 2 "^crumblet: no recording named$" no
row 2 "^crumblet: no recording named$" no --force
row 2 "^crumblet: unexpected argument: $golden$" no "$golden" "$golden"
row 2 "^crumblet: unknown option: --bogus$" no --bogus "$golden"
row 2 "^crumblet: unexpected argument: $" no ""
row 0 "^Usage: crumblet-verify FILE \[--force\]$" no --help
row 0 "^crumblet-verify [0-9]+\.[0-9]+$" no --version

((failures == 0)) || { echo "$failures failures" >&2; exit 1; }
echo "PASS"
