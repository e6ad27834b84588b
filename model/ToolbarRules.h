// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ColourTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The formatting toolbar's lists and how a selection's formatting maps onto
// them. No widgets here: the window applies what these say.

// "8", "10" ... "60": entry i is 8 + 2 x i points.
QStringList fontSizeEntries();
int fontSizeForEntry(int index);

// The size entry that shows a selection of the given size: rounded to a
// whole number (halves to the even neighbour), kept within 8..60, and an odd
// size goes down to the even one below.
int fontSizeEntryFor(double points);

// The font list's entries from the platform's family names: each family
// once, without the foundry the platform appends when several foundries
// make it ("C059 [urw]", "C059 [UKWN]" are both "C059"), sorted
// alphabetically without regard to case.
QStringList fontNameEntries(const QStringList& families);

// The colour entry that shows a text colour: the table entry with that
// value, or none when the table has no such colour.
std::optional<int> fontColourEntryFor(const ColourTable& colours, int32_t colour);

// What the lists show for the active box's selection; an empty member leaves
// that list as it is (a mixed selection, or a colour outside the table).
struct ListMirror {
    std::optional<int> colourEntry;
    std::optional<QString> fontName;
    std::optional<int> sizeEntry;
};
ListMirror mirrorSelection(const ColourTable& colours, std::optional<int32_t> colour,
                           const std::optional<QString>& fontName, std::optional<double> size);
