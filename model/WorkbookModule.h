// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QByteArray>

#include <cstddef>
#include <optional>

// The workbook reader (WorkbookReader.cpp) lives in a module of its own,
// cramdeck-workbook.so, loaded on first use from the folder the programs
// find beside them once installed, or from their run path in the build tree.

#define CRAMDECK_WORKBOOK_EXPORT __attribute__((visibility("default")))

constexpr int kWorkbookNone = 0;
constexpr int kWorkbookOds = 1;
constexpr int kWorkbookXlsx = 2;

// What the module gives, by these names.
using WorkbookDetectFn = int (*)(const char* data, size_t size);
using WorkbookReadFn = bool (*)(const char* data, size_t size, int kind, SheetRows* rows);

namespace WorkbookModule {

// kWorkbookOds, kWorkbookXlsx, or kWorkbookNone (also when the module
// cannot be loaded).
int detect(const QByteArray& bytes);
// The first sheet's rows; empty when the reader could not take it apart.
std::optional<SheetRows> readFirstSheet(const QByteArray& bytes, int kind);

} // namespace WorkbookModule
