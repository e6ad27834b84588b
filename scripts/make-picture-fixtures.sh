#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the picture fixtures of tests/data/rtf with LibreOffice: a document
# holding a PNG and one holding a JPEG, each in a line of text, saved as RTF
# the way a word processor writes them, beside the pictures themselves. Run
# once; the results are checked in, so the tests need no LibreOffice.
set -euo pipefail
out=${1:-"$(dirname "$0")/../tests/data/rtf"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" # a profile of its own, away from the user's

# Small pictures with detail in every pixel, so a wrong decode shows.
convert -size 24x16 gradient:red-blue -fill yellow -draw "rectangle 2,2 8,6" "$out/picture_red.png"
convert -size 32x20 gradient:green-white -fill black -draw "line 0,0 31,19" -quality 85 "$out/picture_shot.jpg"

# name picture width height: a flat OpenDocument text with the picture
# inline between two words, shown at the given size.
document() {
    cat >"$work/$1.fodt" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:body><office:text>
<text:p>Before <draw:frame draw:name="p1" text:anchor-type="as-char" svg:width="$3" svg:height="$4"><draw:image><office:binary-data>$(base64 -w0 "$2")</office:binary-data></draw:image></draw:frame> after</text:p>
<text:p>What is this?</text:p>
</office:text></office:body></office:document>
XML
}
document libreoffice_png "$out/picture_red.png" 1.2in 0.8in
document libreoffice_jpeg "$out/picture_shot.jpg" 2cm 1.25cm
soffice --headless --norestore --convert-to rtf --outdir "$out" "$work/libreoffice_png.fodt" "$work/libreoffice_jpeg.fodt"
