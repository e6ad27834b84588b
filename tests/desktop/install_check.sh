#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that a desktop finds
# everything there: programs, help, icon, menu entry and AppStream data.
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
  share/man/man1/cramdeck-tool.1
  share/applications/$app.desktop
  share/cramdeck/cramdeck.hlp
  share/cramdeck/examples/sample.cdk
  share/icons/hicolor/scalable/apps/cramdeck.svg
  share/icons/hicolor/48x48/apps/cramdeck.png
  share/icons/hicolor/256x256/apps/cramdeck.png
  share/metainfo/$app.metainfo.xml
)

for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for f in bin/cramdeck bin/cramdeck-help bin/cramdeck-tool; do
  [ -x "$prefix/$f" ] || fail "$f is not executable"
done
# Nothing else: no test programs, benchmarks or build leftovers.
while read -r f; do
  grep -qxF "$f" <<<"$(printf '%s\n' "${expected[@]}")" || fail "unexpected file installed: $f"
done < <(cd "$prefix" && find . -type f -printf '%P\n' | sort)

cmp -s "$src/resources/help/cramdeck.hlp" "$prefix/share/cramdeck/cramdeck.hlp" \
  || fail "installed help differs from resources/help/cramdeck.hlp"

entry=$prefix/share/applications/$app.desktop
grep -qx 'Categories=Education;' "$entry" || fail "desktop entry lacks Categories=Education;"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "desktop entry runs '$exec_name', which is not installed"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon '$icon' is not installed"
for size in 48 256; do
  # A PNG's signature, then its header chunk with width and height.
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
  [ "$(od -An -tx1 -N24 "$png" | tr -d ' \n')" = "89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")" ] \
    || fail "icon '$icon' is not a $size px PNG"
done

meta=$prefix/share/metainfo/$app.metainfo.xml
grep -q "<release version=\"$version\"" "$meta" || fail "metainfo does not name release $version"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$meta" \
  || fail "metainfo does not launch $app.desktop"

# The installed viewer starts on its own, with its help compiled in.
out=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/cramdeck-help" --version)
[ "$out" = "cramdeck-help $version" ] || fail "cramdeck-help --version said '$out'"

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
echo "installed and checked under $prefix"
