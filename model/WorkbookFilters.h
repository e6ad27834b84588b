// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <cstddef>

namespace WorkbookFilters {

// The first sheet through liborcus's import filters; false when the file
// could not be taken apart.
bool readFirstSheet(const char* data, size_t size, bool ods, SheetRows* rows);

} // namespace WorkbookFilters
