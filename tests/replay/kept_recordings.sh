#!/usr/bin/env bash
# Every recording kept in the repository verifies with the program, so that none is left behind
# when the recording format or the rules move on. A fixture named *.refused.rec is one the program
# must refuse instead (status 1 or 2; a crash is no refusal). The recordings are the files git
# keeps, or would add, with the name *.rec; finding none is a failure.
# Usage: kept_recordings.sh <crumblet> <source dir>
set -euo pipefail
program=$1 src=$2
[[ -e $src/.git ]] || { echo "SKIP $src is not a git work tree: it cannot tell which recordings it keeps"; exit 77; }
# -z: names outside ASCII as they are, not quoted.
listed=$(git -C "$src" ls-files -z --cached --others --exclude-standard -- '*.rec' | tr '\0' '\n')
mapfile -t recordings <<<"$listed"
[[ -n $listed ]] || { echo "FAIL no recording found in $src"; exit 1; }
failures=0
for recording in "${recordings[@]}"; do
  status=0
  answer=$("$program" --verify "$src/$recording" 2>&1) || status=$?
  if [[ $recording == *.refused.rec ]]; then
    if ((status == 1 || status == 2)); then
      echo "refused, as meant: $recording ($status)"
    else
      echo "FAIL $recording is not refused (status $status): $answer"
      failures=$((failures + 1))
    fi
  elif ((status == 0)); then
    echo "$answer"
  else
    echo "FAIL $recording does not verify (status $status): $answer"
    failures=$((failures + 1))
  fi
done
((failures == 0)) || { echo "$failures of ${#recordings[@]} recordings failed"; exit 1; }
echo "PASS: ${#recordings[@]} recordings"
