#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what lands there: the file list, the desktop
# entry and the AppStream metadata as their validators see them, the desktop entry's start folder
# holding the background, the icons' sizes, the manual page; installs it again into a temporary
# prefix given at install time and finds everything under it and nothing elsewhere; then the
# installed program's answers, without a display, to --help, --version and to arguments it does not
# take, and the installed crumblet-verify's, held against the program's own --verify.
# Usage: install.sh <build dir> <expected list> <version>
set -euo pipefail
build=$1 expected=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
prefix=$(cache CMAKE_INSTALL_PREFIX)
bindir=$(cache CMAKE_INSTALL_BINDIR)
DESTDIR="$work/root" cmake --install "$build" >"$work/install.log"
root="$work/root$prefix"

# ---- the tree ----
(cd "$root" && find . -type f -printf '%P\n' | sort) >"$work/actual"
grep -v '^#' "$expected" | sed "s|^BINDIR/|$bindir/|" | sort >"$work/expected"
diff -u "$work/expected" "$work/actual" >&2 || fail "installed files differ from $expected (- expected, + installed)"
for executable in crumblet crumblet-verify; do
  [[ -x $root/$bindir/$executable ]] || fail "$executable is not executable"
done
if find "$root" -perm /022 | grep -q .; then
  fail "writable by group or others: $(find "$root" -perm /022 -printf '%P ')"
fi

# ---- desktop entry, metadata, icons, manual ----
desktop=$root/share/applications/org.crumblet.Crumblet.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
start_dir=$(sed -n 's/^Path=//p' "$desktop")
[[ $start_dir == "$prefix/share/crumblet" ]] || fail "desktop entry starts in '$start_dir', not $prefix/share/crumblet"
[[ -f $work/root$start_dir/bimg.bmp ]] || fail "no bimg.bmp in the desktop entry's start folder $start_dir"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ $icon == org.crumblet.Crumblet ]] || fail "desktop entry names icon '$icon'"
appstreamcli validate --no-net "$root/share/metainfo/org.crumblet.Crumblet.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metadata"; }
for size in 16 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [[ -f $png ]] && file -b "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $png is not a ${size}x$size picture with alpha: $(file -b "$png" 2>&1)"
done
for page in 'crumblet.6 CRUMBLET' 'crumblet-verify.6 CRUMBLET\-VERIFY'; do
  read -r name title <<<"$page"
  [[ $(zcat "$root/share/man/man6/$name.gz" | head -1) == ".TH $title 6 "* ]] ||
    fail "the manual page $name has no title line"
done

# ---- a prefix given at install time ----
staged=$work/staged
cmake --install "$build" --prefix "$staged" >"$work/staged.log"
(cd "$staged" && find . -type f -printf '%P\n' | sort) >"$work/staged.files"
diff -u "$work/expected" "$work/staged.files" >&2 || fail "files installed under --prefix differ from $expected"
outside=$(grep -v "^$staged/" "$build/install_manifest.txt" || true)
[[ -z $outside ]] || fail "installing with --prefix $staged wrote outside it: $outside"
staged_dir=$(sed -n 's/^Path=//p' "$staged/share/applications/org.crumblet.Crumblet.desktop")
[[ $staged_dir == "$staged/share/crumblet" ]] || fail "installed with --prefix, the desktop entry starts in '$staged_dir'"
[[ -f $staged_dir/bimg.bmp ]] || fail "no bimg.bmp in $staged_dir"
desktop-file-validate "$staged/share/applications/org.crumblet.Crumblet.desktop" ||
  fail "desktop-file-validate rejects the desktop entry installed with --prefix"

# ---- the command line ----
# Each case: arguments | expected exit status | text stdout must hold | text stderr must hold (a "-"
# holds nothing: that stream must be empty). None has a display: every answer comes before the
# toolkit needs one, and a game that wrongly started would end with the toolkit's abort instead.
program=$root/$bindir/crumblet
cases=(
  "--help|0|Usage:|-"
  "-h|0|--version|-"
  "--version|0|Crumblet $version|-"
  "-v|0|Crumblet $version|-"
  "-platform offscreen --version|0|Crumblet $version|-"
  "--bogus|2|-|Unknown option 'bogus'"
  "--bogus|2|-|Usage:"
  "--help-all|2|-|Unknown option 'help-all'"
  "7|2|-|Unexpected argument: 7"
  "-platform offscreen 7|2|-|Unexpected argument: 7"
  "-style fusion -x|2|-|Unknown option 'x'"
  "--record|2|-|Missing value after '--record'"
  "--verify a.rec --replay b.rec|2|-|Only one of --record, --verify and --replay"
  "--verify a.rec b.rec|2|-|Unexpected argument: b.rec"
  "--record a.rec --no-record|2|-|--record and --no-record contradict each other"
  "--verify /dev/null|2|/dev/null: is not a regular file|-"
  "--replay /dev/zero|2|-|/dev/zero: is not a regular file"
  "--verify missing.rec|2|missing.rec: cannot be opened: No such file or directory|-"
  "--verify .|2|.: is a folder, not a recording|-"
  "--replay missing.rec|2|-|missing.rec: cannot be opened"
  "--record no/such/folder/game.rec|2|-|cannot write the recording no/such/folder/game.rec"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args want_exit want_out want_err <<<"$entry"
  read -ra argv <<<"$args"
  status=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "${argv[@]}") \
    >"$work/out" 2>"$work/err" || status=$?
  ((status == want_exit)) || fail "crumblet $args: exit $status, not $want_exit; stderr: $(head -c 400 "$work/err")"
  # Qt's notes about its runtime folder are not the program's output.
  grep -v '^QStandardPaths:' "$work/err" >"$work/err.own" || true
  for stream in out err; do
    want=$want_out file=$work/out
    [[ $stream == err ]] && want=$want_err file=$work/err.own
    if [[ $want == - ]]; then
      [[ ! -s $file ]] || fail "crumblet $args: std$stream not empty: $(head -c 400 "$file")"
    else
      grep -qF -- "$want" "$file" || fail "crumblet $args: std$stream lacks '$want': $(head -c 400 "$file")"
    fi
  done
done
# The version line is the whole answer.
[[ $(env -u DISPLAY "$program" --version) == "Crumblet $version" ]] || fail "--version prints more than the line Crumblet $version"

# ---- crumblet-verify ----
verifier=$root/$bindir/crumblet-verify
[[ $(env -u DISPLAY "$verifier" --version) == "crumblet-verify $version" ]] ||
  fail "crumblet-verify --version does not print the line crumblet-verify $version"
# The same output and status as the game's --verify, for a recording that verifies and for none.
golden=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../replay/golden.rec")
verify() {
  local status=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$@") 2>/dev/null || status=$?
  echo "exit $status"
}
for recording in "$golden" "$work/missing.rec"; do
  verify "$program" --verify "$recording" >"$work/by-game"
  verify "$verifier" "$recording" >"$work/by-verifier"
  diff -u "$work/by-game" "$work/by-verifier" >&2 ||
    fail "crumblet-verify $recording answers otherwise than crumblet --verify (- the game, + crumblet-verify)"
  [[ $recording != "$golden" ]] || { grep -q ', all equal$' "$work/by-verifier" && grep -qx 'exit 0' "$work/by-verifier"; } ||
    fail "crumblet-verify $golden: $(cat "$work/by-verifier")"
done

((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install tree, desktop entry, metadata, icons, manual pages and command lines as expected"
