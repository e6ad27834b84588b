#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's button pictures as small SVG files.

Each picture is a rounded tile in one colour with a white symbol drawn from a
few strokes, so every icon stays crisp at any scale. Run it again after
changing the table; the SVG files are committed.
"""
import math
import pathlib

HERE = pathlib.Path(__file__).parent

def gear(cx, cy, outer, root, teeth):
    """Outline of a gear wheel with flat-topped teeth, as SVG path data."""
    pts = []
    step = 360 / teeth
    for k in range(teeth):
        a = k * step
        for r, d in ((root, -0.36), (outer, -0.2), (outer, 0.2), (root, 0.36)):
            t = math.radians(a + d * step)
            pts.append(f"{cx + r * math.cos(t):.2f} {cy + r * math.sin(t):.2f}")
    return "M" + "L".join(pts) + "z"


# name: (tile colour, symbol markup in a 48x48 box)
S = 'stroke="#fff" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"'
F = 'fill="#fff"'
ICONS = {
    # A stack of flash cards, the front one asking its question.
    "cramdeck": ("#2e6db4", '<rect x="8" y="11" width="26" height="19" rx="2.5" fill="#a5d8ff" transform="rotate(-12 21 20.5)"/>'
                 '<rect x="13" y="17" width="27" height="20" rx="2.5" fill="#fff"/>'
                 '<path d="M23 24a3.5 3.5 0 1 1 5.2 3.05c-1.2.7-1.7 1.4-1.7 2.45" stroke="#2e6db4" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
                 '<circle cx="26.5" cy="33.2" r="1.6" fill="#2e6db4"/>'),
    "open": ("#d08a1e", f'<path d="M8 16h12l3 4h17v18H8z" {F}/>'),
    "begin": ("#2f9e44", f'<path d="M17 11l20 13-20 13z" {F}/>'),
    "edit": ("#6741d9", f'<path d="M12 36l3-9 17-17 6 6-17 17z" {F}/><path d="M12 36l9-3" {S}/>'),
    "options": ("#495057", f'<path d="{gear(24, 24, 16, 11.5, 8)}" {F}/><circle cx="24" cy="24" r="5.5" fill="#495057"/>'),
    "quit": ("#c92a2a", f'<path d="M18 12h-6v24h6M22 24h16M32 17l7 7-7 7" {S}/>'),
    "okay": ("#2f9e44", f'<path d="M12 25l8 8 16-18" {S}/>'),
    # The message window's button shows what kind of message it closes.
    "msg_error": ("#c92a2a", f'<path d="M15 15l18 18M33 15L15 33" {S}/>'),
    "msg_warning": ("#e67700", f'<path d="M24 10v18" {S}/><circle cx="24" cy="36" r="3" {F}/>'),
    "msg_information": ("#1971c2", f'<circle cx="24" cy="14" r="3" {F}/><path d="M24 22v16" {S}/>'),
    "yes": ("#2f9e44", f'<path d="M12 25l8 8 16-18" {S}/>'),
    "cancel": ("#c92a2a", f'<path d="M15 15l18 18M33 15L15 33" {S}/>'),
    "no": ("#c92a2a", f'<path d="M15 15l18 18M33 15L15 33" {S}/>'),
    "close": ("#495057", f'<path d="M15 15l18 18M33 15L15 33" {S}/>'),
    "new": ("#1c7ed6", f'<path d="M14 8h14l8 8v24H14z" {F}/><path d="M24 20v14M17 27h14" stroke="#1c7ed6" stroke-width="3.5" stroke-linecap="round"/>'),
    "newlist": ("#1c7ed6", f'<path d="M10 14h16M10 22h16M10 30h10" {S}/><path d="M34 24v14M27 31h14" {S}/>'),
    "openlist": ("#d08a1e", f'<path d="M10 14h22M10 22h22M10 30h14" {S}/><path d="M30 28l8 6-8 6z" {F}/>'),
    "lamp_off": ("#868e96", f'<circle cx="24" cy="20" r="10" fill="#495057" stroke="#fff" stroke-width="3"/><path d="M19 34h10M20 39h8" {S}/>'),
    "lamp_on": ("#f59f00", f'<circle cx="24" cy="20" r="10" fill="#fff3bf" stroke="#fff" stroke-width="3"/><path d="M19 34h10M20 39h8M8 10l4 3M40 10l-4 3M6 22h4M38 22h4" {S}/>'),
    "reveal": ("#1c7ed6", f'<path d="M6 24c6-9 12-12 18-12s12 3 18 12c-6 9-12 12-18 12S12 33 6 24z" {F}/><circle cx="24" cy="24" r="5" fill="#1c7ed6"/>'),
    "correct": ("#2f9e44", f'<path d="M12 25l8 8 16-18" {S}/>'),
    "incorrect": ("#c92a2a", f'<path d="M15 15l18 18M33 15L15 33" {S}/>'),
    "mistake": ("#e8590c", f'<path d="M24 10v18" {S}/><circle cx="24" cy="36" r="3" {F}/>'),
    "next": ("#1c7ed6", f'<path d="M10 24h26M28 15l9 9-9 9" {S}/>'),
    "previous": ("#1c7ed6", f'<path d="M38 24H12M20 15l-9 9 9 9" {S}/>'),
    "nextlist": ("#1971c2", f'<path d="M8 14h18M8 22h18M8 30h12" {S}/><path d="M30 22h10M35 17l5 5-5 5" {S}/>'),
    "done": ("#2f9e44", f'<path d="M10 26l9 9 19-22" {S}/>'),
    "delete": ("#c92a2a", f'<path d="M14 16h20l-2 22H16zM11 16h26M20 11h8" {S}/>'),
    "rename": ("#6741d9", f'<path d="M10 34h28M14 28l14-16 5 5-14 16h-5z" {S}/>'),
    "wordpad": ("#364fc7", f'<path d="M12 8h18l6 6v26H12z" {F}/><path d="M17 20h14M17 26h14M17 32h9" stroke="#364fc7" stroke-width="3"/>'),
    # A small table with an arrow leaving it: lists and results out to a spreadsheet.
    "export": ("#2b8a3e", f'<rect x="8" y="10" width="22" height="26" rx="1.5" {F}/><path d="M8 19h22M8 27h22M17 10v26" stroke="#2b8a3e" stroke-width="2.5"/><path d="M28 24h12M35 18l6 6-6 6" {S}/>'),
    "save": ("#1c7ed6", f'<path d="M10 10h24l4 4v24H10z" {F}/><rect x="16" y="10" width="14" height="9" fill="#1c7ed6"/><rect x="15" y="26" width="18" height="10" fill="#1c7ed6"/>'),
    "print": ("#495057", f'<rect x="14" y="8" width="20" height="10" {F}/><rect x="8" y="18" width="32" height="14" rx="2" {F}/><rect x="14" y="28" width="20" height="12" fill="#fff" stroke="#495057" stroke-width="2"/>'),
    "help": ("#1971c2", f'<path d="M17 18a7 7 0 1 1 10 6c-2 1-3 3-3 5" {S}/><circle cx="24" cy="37" r="3" {F}/>'),
    "about": ("#1971c2", f'<circle cx="24" cy="14" r="3" {F}/><path d="M24 22v16" {S}/>'),
    "results": ("#0c8599", f'<path d="M10 38h28" {S}/><rect x="12" y="24" width="6" height="12" {F}/><rect x="21" y="14" width="6" height="22" {F}/><rect x="30" y="19" width="6" height="17" {F}/>'),
    # A line of progress rising over its axes: the progress charts.
    "charts": ("#0c8599", f'<path d="M10 9v29h29" {S}/><path d="M15 31l7-9 6 5 9-13" {S}/><circle cx="37" cy="14" r="3" {F}/>'),
    "add": ("#2f9e44", f'<circle cx="20" cy="17" r="6" {F}/><path d="M9 38c0-8 5-12 11-12s11 4 11 12z" {F}/><path d="M38 22v12M32 28h12" {S}/>'),
    "remove": ("#c92a2a", f'<circle cx="20" cy="17" r="6" {F}/><path d="M9 38c0-8 5-12 11-12s11 4 11 12z" {F}/><path d="M32 28h12" {S}/>'),
    "clear": ("#e8590c", f'<path d="M14 34l14-20 8 6-14 20z" {F}/><path d="M10 40h28" {S}/>'),
    "password": ("#5f3dc4", f'<rect x="12" y="22" width="24" height="17" rx="2" {F}/><path d="M17 22v-5a7 7 0 0 1 14 0v5" {S}/>'),
    "font": ("#364fc7", f'<path d="M12 38l12-28 12 28M17 28h14" {S}/>'),
    "bold": ("#364fc7", f'<path d="M16 10h10a7 7 0 0 1 0 14H16zM16 24h12a7 7 0 0 1 0 14H16z" {S}/>'),
    "italic": ("#364fc7", f'<path d="M22 10h12M14 38h12M28 10l-8 28" {S}/>'),
    "underline": ("#364fc7", f'<path d="M15 9v13a9 9 0 0 0 18 0V9M12 40h24" {S}/>'),
    "strikethrough": ("#364fc7", f'<path d="M32 14c-2-3-5-4-8-4-5 0-8 3-8 6s2 5 8 6M17 34c2 3 5 4 8 4 5 0 8-3 8-7M9 24h30" {S}/>'),
    "alignleft": ("#495057", f'<path d="M9 12h30M9 20h18M9 28h30M9 36h18" {S}/>'),
    "aligncenter": ("#495057", f'<path d="M9 12h30M15 20h18M9 28h30M15 36h18" {S}/>'),
    "alignright": ("#495057", f'<path d="M9 12h30M21 20h18M9 28h30M21 36h18" {S}/>'),
    "bullets": ("#495057", f'<circle cx="12" cy="14" r="3" {F}/><circle cx="12" cy="24" r="3" {F}/><circle cx="12" cy="34" r="3" {F}/><path d="M20 14h18M20 24h18M20 34h18" {S}/>'),
}

# The quiz file's icon for file managers: a page with its corner folded over,
# carrying the program's flash card.
DOCUMENTS = {
    "application-x-cramdeck-quiz": (
        '<path d="M9 3h21l10 10v32H9z" fill="#fff" stroke="#868e96" stroke-width="1.5" stroke-linejoin="round"/>'
        '<path d="M30 3v10h10" fill="#dee2e6" stroke="#868e96" stroke-width="1.5" stroke-linejoin="round"/>'
        '<rect x="13" y="20" width="23" height="17" rx="2.5" fill="#2e6db4"/>'
        '<path d="M22 26a3 3 0 1 1 4.5 2.6c-1 .6-1.5 1.2-1.5 2.1" stroke="#fff" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
        '<circle cx="25" cy="34" r="1.3" fill="#fff"/>'),
}
DOCUMENT_TEMPLATE = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
                     '{body}</svg>\n')

TEMPLATE = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
            '<rect x="1" y="1" width="46" height="46" rx="9" fill="{colour}"/>{body}</svg>\n')

def main():
    names = []
    for name, (colour, body) in ICONS.items():
        (HERE / f"{name}.svg").write_text(TEMPLATE.format(colour=colour, body=body))
        names.append(name)
    qrc = ['<RCC>', '  <qresource prefix="/icons">']
    qrc += [f'    <file>{n}.svg</file>' for n in names]
    qrc += ['  </qresource>', '</RCC>', '']
    (HERE / "icons.qrc").write_text("\n".join(qrc))
    for name, body in DOCUMENTS.items():
        (HERE.parent / "mime" / f"{name}.svg").write_text(DOCUMENT_TEMPLATE.format(body=body))

if __name__ == "__main__":
    main()
