// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <array>
#include <cstdint>

// The eight named card colours; index 7, White, is every new card's.
struct ColourTable {
    std::array<QString, 9> strColorName;
    std::array<int32_t, 9> lngColor{};
    int16_t intColorCount = 0;

    void fill();
    // The colour value for a card's stored index (out-of-range shows White).
    int32_t colourFor(int16_t index) const;
};
