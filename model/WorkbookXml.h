// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <cstddef>

// The first sheet of a workbook read straight from its package with our
// ZIP reader and liborcus's SAX parser: only the parts and elements that
// hold the first two columns' text are looked at.
namespace WorkbookXml {

// False when the file could not be taken apart. notKept, when given, has
// the number of rows with text past those a quiz can take.
bool readOds(const char* data, size_t size, SheetRows* rows, long* notKept = nullptr);
bool readXlsx(const char* data, size_t size, SheetRows* rows, long* notKept = nullptr);

} // namespace WorkbookXml
