// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <cstddef>

// The first sheet of a workbook read straight from its package with
// liborcus's ZIP reader and SAX parser: only the parts and elements that
// hold the first two columns' text are looked at.
namespace WorkbookXml {

// False when the file could not be taken apart.
bool readOds(const char* data, size_t size, SheetRows* rows);
bool readXlsx(const char* data, size_t size, SheetRows* rows);

} // namespace WorkbookXml
