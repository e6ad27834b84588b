// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// The cells of one sheet, row by row, as text; a row may be shorter than
// others (trailing empty cells are not kept).
using SheetRows = std::vector<QStringList>;
