// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

#include <vector>

// An icon drawn from an SVG file that reads and parses the file only when it
// is first drawn or measured. Creating it loads nothing, so windows can be
// built and mapped before the SVG support is loaded.
QIcon deferredSvgIcon(const QString& path);

// The same, with the picture already drawn from that SVG at some square
// sizes (device pixels): pixmapPattern with %1 for the side. Those sizes come
// from the bitmaps, every other request from the SVG.
QIcon deferredSvgIcon(const QString& path, const QString& pixmapPattern, std::vector<int> sides);
