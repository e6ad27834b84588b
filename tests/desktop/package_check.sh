#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and checks that it holds the installed files, depends on
# the Debian package of every shared library its programs load, carries
# hardened programs, and that lintian finds nothing to warn about.
#   package_check.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v dpkg-deb >/dev/null || { echo "dpkg-deb not found: no package built"; exit 0; }
(cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack -G DEB"
deb=$(ls "$out"/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = cramdeck ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')

# Read the whole listing first: grep -q would stop the pipe part way.
listing=$(dpkg-deb -c "$deb")
grep -q ' \./usr/share/applications/org\.cramdeck\.cramdeck\.desktop$' <<<"$listing" \
  || fail "no desktop entry under /usr/share/applications"

# The caches a prefix install makes are the system's triggers' business in a
# package: lintian and dpkg would see them as files of this package.
! grep -qE ' \./usr/share/(mime/mime\.cache|mime/application/|applications/mimeinfo\.cache)' <<<"$listing" \
  || fail "the package carries a file-type or menu cache"

dpkg-deb -x "$deb" "$out/root"
for prog in cramdeck cramdeck-help cramdeck-tool; do
  bin=$out/root/usr/bin/$prog
  [ -x "$bin" ] || fail "/usr/bin/$prog missing"
  # Each library the program names, found where this system keeps it.
  for lib in $(readelf -d "$bin" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    path=$(ldd "$bin" | awk -v l="$lib" '$1 == l { print $3 }')
    [ -n "$path" ] || fail "$prog: $lib not found on this system"
    # Debian lists a library under its real or its merged-/usr path.
    pkg=$(dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null || true)
    pkg=$(awk -F: 'NR == 1 { print $1 }' <<<"$pkg")
    [ -n "$pkg" ] || fail "$prog: no Debian package holds $path"
    grep -qxF "$pkg" <<<"$names" || fail "$prog loads $lib from $pkg, which Depends lacks"
  done
done
# The SVG pictures are drawn by plugins that no program links.
grep -qx libqt6svg6 <<<"$names" || fail "Depends lacks libqt6svg6"
# Reading aloud loads the speech plugin, which starts the dispatcher and its voices.
if readelf -d "$out/root/usr/bin/cramdeck" | grep -q 'libQt6TextToSpeech'; then
  for pkg in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    grep -qx "$pkg" <<<"$names" || fail "Depends lacks $pkg"
  done
fi

# Every program, whatever its name: hardened, stripped, with its manual page.
for bin in "$out"/root/usr/bin/*; do
  prog=$(basename "$bin")
  readelf -h "$bin" | grep -q 'Type: *DYN' || fail "$prog is not position-independent"
  readelf -d "$bin" | grep -q 'FLAGS.*BIND_NOW' || fail "$prog is not bound at start (-z now)"
  readelf -lW "$bin" | grep -q GNU_RELRO || fail "$prog has no read-only relocations (-z relro)"
  # The whole symbol list first: grep -q stops reading at the match, and
  # under pipefail the cut pipe would count as a failure.
  symbols=$(nm -D "$bin")
  grep -q __stack_chk_fail <<<"$symbols" || fail "$prog is built without stack protection"
  ! readelf -SW "$bin" | grep -qE '\.(debug_|symtab|comment)' || fail "$prog is not stripped"
  [ -f "$out/root/usr/share/man/man1/$prog.1.gz" ] || fail "$prog has no manual page"
done

# The spreadsheet reader, run by the programs for each import: hardened and
# stripped as they are, and its library among the dependencies.
reader=$out/root/usr/lib/cramdeck/cramdeck-sheet-reader
[ -x "$reader" ] || fail "/usr/lib/cramdeck/cramdeck-sheet-reader missing"
readelf -d "$reader" | grep -q 'FLAGS.*BIND_NOW' || fail "the spreadsheet reader is not bound at start (-z now)"
readelf -lW "$reader" | grep -q GNU_RELRO || fail "the spreadsheet reader has no read-only relocations"
! readelf -SW "$reader" | grep -qE '\.(debug_|symtab)' || fail "the spreadsheet reader is not stripped"
grep -q '^liborcus' <<<"$names" || fail "Depends lacks the spreadsheet reader's liborcus"

if ! command -v lintian >/dev/null; then
  fail "lintian is missing (scripts/deps.sh installs it)"
fi
# Everything lintian says is shown; errors and warnings fail.
status=0
report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian (exit $status): see above"
echo "package $deb checked"
