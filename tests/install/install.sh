#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what lands there: the file list, the desktop
# entry and the AppStream metadata as their validators see them, the desktop entry's start folder
# holding the background, the icons' sizes, the manual page; then the installed program's answers
# to --help, --version and to arguments it does not take.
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
[[ -x $root/$bindir/crumblet ]] || fail "the program is not executable"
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
zcat "$root/share/man/man6/crumblet.6.gz" | grep -q '^\.TH CRUMBLET 6' || fail "the manual page has no title line"

# ---- the command line ----
# Each case: arguments | expected exit ("0" or "fail") | text stdout must hold | text stderr must hold
# (a "-" holds nothing: that stream must be empty). Help and version need no display at all; the
# others run on the offscreen platform, so that a game that wrongly started would block on its prompt.
program=$root/$bindir/crumblet
cases=(
  "--help|0|Usage:|-"
  "-h|0|--version|-"
  "--version|0|Crumblet $version|-"
  "-v|0|Crumblet $version|-"
  "-platform offscreen --version|0|Crumblet $version|-"
  "--bogus|fail|-|Unknown option 'bogus'"
  "--bogus|fail|-|Usage:"
  "--help-all|fail|-|Unknown option 'help-all'"
  "7|fail|-|Unexpected argument: 7"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args want_exit want_out want_err <<<"$entry"
  read -ra argv <<<"$args"
  status=0
  if [[ $want_exit == 0 ]]; then
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "${argv[@]}") \
      >"$work/out" 2>"$work/err" || status=$?
  else
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 20 "$program" "${argv[@]}") \
      >"$work/out" 2>"$work/err" || status=$?
  fi
  if [[ $want_exit == 0 && $status != 0 ]] || [[ $want_exit == fail && ($status == 0 || $status == 124) ]]; then
    fail "crumblet $args: exit $status, stderr: $(head -c 400 "$work/err")"
  fi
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

((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install tree, desktop entry, metadata, icons, manual page and command line as expected"
