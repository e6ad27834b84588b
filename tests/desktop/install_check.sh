#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that a desktop finds
# everything there: programs, help, icons, menu entry, the quiz file type and
# AppStream data.
#   install_check.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 src=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

app=org.cramdeck.cramdeck
expected=(
  bin/cramdeck
  bin/cramdeck-help
  bin/cramdeck-tool
  lib/cramdeck/cramdeck-sheet-reader
  share/applications/$app.desktop
  share/cramdeck/cramdeck.hlp
  share/doc/cramdeck/changelog.gz
  share/doc/cramdeck/copyright
  share/man/man1/cramdeck.1.gz
  share/man/man1/cramdeck-help.1.gz
  share/man/man1/cramdeck-tool.1.gz
  share/cramdeck/examples/sample.cdk
  share/icons/hicolor/scalable/apps/cramdeck.svg
  share/icons/hicolor/48x48/apps/cramdeck.png
  share/icons/hicolor/256x256/apps/cramdeck.png
  share/icons/hicolor/scalable/mimetypes/application-x-cramdeck-quiz.svg
  share/icons/hicolor/48x48/mimetypes/application-x-cramdeck-quiz.png
  share/icons/hicolor/256x256/mimetypes/application-x-cramdeck-quiz.png
  share/metainfo/$app.metainfo.xml
  share/mime/packages/$app.xml
)

for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for f in bin/cramdeck bin/cramdeck-help bin/cramdeck-tool lib/cramdeck/cramdeck-sheet-reader; do
  [ -x "$prefix/$f" ] || fail "$f is not executable"
done
# The prefix's file-type and menu caches, made by the install itself.
for f in share/mime/mime.cache share/mime/application/x-cramdeck-quiz.xml share/applications/mimeinfo.cache; do
  [ -f "$prefix/$f" ] || fail "$f is not made by cmake --install: the quiz file type is not registered"
done
# Nothing else: no test programs, benchmarks or build leftovers.
while read -r f; do
  case $f in share/mime/packages/*) ;; share/mime/* | share/applications/mimeinfo.cache) continue ;; esac
  grep -qxF "$f" <<<"$(printf '%s\n' "${expected[@]}")" || fail "unexpected file installed: $f"
done < <(cd "$prefix" && find . -type f -printf '%P\n' | sort)

# The installed programs find the spreadsheet reader from where they are,
# with no run path of the build tree left in them.
for f in bin/cramdeck bin/cramdeck-help bin/cramdeck-tool lib/cramdeck/cramdeck-sheet-reader; do
  ! readelf -d "$prefix/$f" | grep -qE 'RUNPATH|RPATH' || fail "$f keeps a run path"
done
"$prefix/bin/cramdeck-tool" import "$src/tests/data/sheets/words.ods" "$prefix/check.cdk" --list Words >/dev/null \
  || fail "the installed cramdeck-tool cannot import an OpenDocument sheet"
rm -f "$prefix/check.cdk"

cmp -s "$src/resources/help/cramdeck.hlp" "$prefix/share/cramdeck/cramdeck.hlp" \
  || fail "installed help differs from resources/help/cramdeck.hlp"

entry=$prefix/share/applications/$app.desktop
grep -qx 'Categories=Education;' "$entry" || fail "desktop entry lacks Categories=Education;"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "desktop entry runs '$exec_name', which is not installed"
grep -qx 'Exec=cramdeck %f' "$entry" || fail "desktop entry does not pass the file it opens"
quiztype=application/x-cramdeck-quiz
grep -qx "MimeType=$quiztype;" "$entry" || fail "desktop entry does not declare $quiztype"
check_icon() { # CONTEXT NAME
  [ -f "$prefix/share/icons/hicolor/scalable/$1/$2.svg" ] || fail "icon '$2' is not installed"
  for size in 48 256; do
    # A PNG's signature, then its header chunk with width and height.
    png=$prefix/share/icons/hicolor/${size}x$size/$1/$2.png
    [ "$(od -An -tx1 -N24 "$png" | tr -d ' \n')" = "89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")" ] \
      || fail "icon '$2' is not a $size px PNG"
  done
}
check_icon apps "$(sed -n 's/^Icon=//p' "$entry")"
check_icon mimetypes "${quiztype/\//-}"

meta=$prefix/share/metainfo/$app.metainfo.xml
grep -q "<release version=\"$version\"" "$meta" || fail "metainfo does not name release $version"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$meta" \
  || fail "metainfo does not launch $app.desktop"

# The manual pages read without a complaint from man, and the program's
# names its two companions.
for page in cramdeck cramdeck-help cramdeck-tool; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
               "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
  zcat "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Cramdeck $version\"" \
    || fail "man $page does not name version $version"
done
see_also=$(zcat "$prefix/share/man/man1/cramdeck.1.gz" | sed -n '/^\.SH SEE ALSO/,/^\.SH/p')
for page in cramdeck-help cramdeck-tool; do
  grep -qF ".BR ${page/-/\\-} (1)" <<<"$see_also" || fail "man cramdeck does not name $page(1) under SEE ALSO"
done
# Every program answers --help and --version (and -v), without a display.
for prog in cramdeck cramdeck-help cramdeck-tool; do
  for option in --version -v; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$prog" $option 2>&1) \
      || fail "$prog $option failed without a display: $out"
    [ "$out" = "$prog $version" ] || fail "$prog $option said '$out'"
  done
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$prog" --help 2>&1) \
    || fail "$prog --help failed without a display: $out"
  grep -q "^Usage: " <<<"$out" || fail "$prog --help said '$out'"
done
env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/cramdeck" --help | grep -q -- '--settings-dir <DIR>' \
  || fail "cramdeck --help does not offer --settings-dir"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not found: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$meta" || fail "appstreamcli validate"
else
  echo "appstreamcli not found: metainfo not validated"
fi
# The file type as desktops see it for a user of this prefix: from the
# databases the install made, before the system's own.
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$prefix/none XDG_CONFIG_HOME=$prefix/none
files=$prefix/files
mkdir "$files"
cp "$prefix/share/cramdeck/examples/sample.cdk" "$files/quiz.cdk"
cp "$files/quiz.cdk" "$files/renamed"         # the leading magic alone
printf 'Cramdeck 1.0 in a letter\n' >"$files/letter"
cases=("quiz.cdk $quiztype" "renamed $quiztype" "letter text/plain")
for desktop in X-Generic GNOME; do
  for c in "${cases[@]}"; do
    read -r name expected <<<"$c"
    got=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$files/$name")
    [ "$got" = "$expected" ] || fail "$desktop: xdg-mime calls $name '$got', not $expected"
  done
done
handler=$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default "$quiztype")
[ "$handler" = "$app.desktop" ] || fail "quiz files open with '$handler', not $app.desktop"
echo "installed and checked under $prefix"
