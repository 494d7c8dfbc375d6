#!/usr/bin/env bash
# The English translation in step with the code: lupdate run over the sources changes nothing in
# it (no text new or gone), and every text in it has its English.
# Usage: translation_in_step.sh <lupdate> <.ts file> <lupdate options...> -- <sources...>
set -euo pipefail
lupdate=$1 ts=$2
shift 2
options=()
while [[ $1 != -- ]]; do
  options+=("$1")
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
"$lupdate" -silent "${options[@]}" "$@" -ts "$work/copy.ts"
diff -u "$ts" "$work/copy.ts" || {
  echo "FAIL the translation is not in step with the code: cmake --build <build> --target update_translations"
  exit 1
}
if grep -n 'type="unfinished"' "$ts"; then
  echo "FAIL texts without their English in $ts"
  exit 1
fi
echo "PASS $(grep -c '<message>' "$ts") texts, each with its English"
