// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourTable.h"

#include "QuizDocument.h"

#include <QCoreApplication>

// Fills the table of named colours and looks colours up in it. fill() must run before colourFor(),
// which would otherwise find only zeros. Red is in the lowest byte of a value, so Red is 0x0000FF.
void ColourTable::fill()
{
    static const std::array<std::pair<const char*, int32_t>, 8> table = {{
        {QT_TRANSLATE_NOOP("Cramdeck", "Black"), 0x000000},
        {QT_TRANSLATE_NOOP("Cramdeck", "Red"), 0x0000FF},
        {QT_TRANSLATE_NOOP("Cramdeck", "Blue"), 0xFF0000},
        {QT_TRANSLATE_NOOP("Cramdeck", "Green"), 0x00FF00},
        {QT_TRANSLATE_NOOP("Cramdeck", "Magenta"), 0xFF00FF},
        {QT_TRANSLATE_NOOP("Cramdeck", "Yellow"), 0x00FFFF},
        {QT_TRANSLATE_NOOP("Cramdeck", "Cyan"), 0xFFFF00},
        {QT_TRANSLATE_NOOP("Cramdeck", "White"), 0xFFFFFF},
    }};
    for (size_t i = 0; i < table.size(); ++i) {
        strColorName[i] = QCoreApplication::translate("Cramdeck", table[i].first);
        lngColor[i] = table[i].second;
    }
    strColorName[8].clear();
    lngColor[8] = 0;
    intColorCount = 8;
}

int32_t ColourTable::colourFor(int16_t index) const
{
    // The stored index is mapped first because operator[] checks no range.
    return lngColor[size_t(displayColourIndex(index))];
}
