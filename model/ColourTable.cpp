// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourTable.h"

#include "QuizDocument.h"

void ColourTable::fill()
{
    static const std::array<std::pair<const char*, int32_t>, 8> table = {{
        {"Black", 0x000000},
        {"Red", 0x0000FF},
        {"Blue", 0xFF0000},
        {"Green", 0x00FF00},
        {"Magenta", 0xFF00FF},
        {"Yellow", 0x00FFFF},
        {"Cyan", 0xFFFF00},
        {"White", 0xFFFFFF},
    }};
    for (size_t i = 0; i < table.size(); ++i) {
        strColorName[i] = QString::fromLatin1(table[i].first);
        lngColor[i] = table[i].second;
    }
    strColorName[8].clear();
    lngColor[8] = 0;
    intColorCount = 8;
}

int32_t ColourTable::colourFor(int16_t index) const
{
    return lngColor[size_t(displayColourIndex(index))];
}
