#!/usr/bin/env bash
# Builds the Debian package the way a packager would (prefix /usr, games in /usr/games, Debian's
# hardening flags) in a build of its own, then checks it: the file list with modes and owners, the
# control fields, stripped programs, and lintian with no error (its warnings are shown).
# Usage: package.sh <source dir> <work dir> <expected list> <version>
set -euo pipefail
src=$1 work=$2 expected=$3 version=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
mkdir -p "$work"
build=$work/build
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCRUMBLET_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >"$work/configure.log"
cmake --build "$build" -j 2 >"$work/build.log" || { tail -40 "$work/build.log" >&2; exit 1; }
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log" >&2; exit 1; }
deb=$build/crumblet_${version}-1_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { fail "no package $deb; cpack made: $(ls "$build"/*.deb 2>&1)"; exit 1; }

# ---- contents ----
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' | sort >"$work/actual"
grep -v '^#' "$expected" | sort >"$work/expected"
diff -u "$work/expected" "$work/actual" >&2 || fail "package contents differ from $expected (- expected, + packaged)"
unpacked=$work/unpacked
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
for program in crumblet crumblet-verify; do
  file -b "$unpacked/usr/games/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
grep -qx 'Path=/usr/share/crumblet' "$unpacked/usr/share/applications/org.crumblet.Crumblet.desktop" ||
  fail "the desktop entry does not start the game in /usr/share/crumblet"

# ---- control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
for expect in "Package=crumblet" "Version=$version-1" "Section=games" "Priority=optional" \
  "Architecture=$(dpkg --print-architecture)" "Recommends=fonts-ipafont-gothic"; do
  [[ $(field "${expect%%=*}") == "${expect#*=}" ]] || fail "${expect%%=*} is '$(field "${expect%%=*}")', not '${expect#*=}'"
done
for dependency in qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6core6 libmanette-0.2-0 libc6; do
  field Depends | tr ',' '\n' | grep -q "^ *$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done
dpkg-deb -I "$deb" >"$work/info"
grep -q '^ Description: bread-catching arcade game' "$work/info" || fail "no synopsis in: $(cat "$work/info")"

# ---- lintian ----
lintian_status=0
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
((lintian_status == 0)) || fail "lintian finds errors (exit $lintian_status)"

((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
echo "package $(basename "$deb") as expected; lintian reports no error"
