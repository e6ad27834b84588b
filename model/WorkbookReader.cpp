// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of OpenDocument and Office Open XML workbooks, on LibreOffice's
// import library. Built as a module of its own that the program loads on the
// first import (WorkbookModule.h): the library and the Boost parts it brings
// weigh about 2 MB, which every start would carry otherwise.
#include "WorkbookModule.h"
#include "WorkbookXml.h"

#include <orcus/format_detection.hpp>

#include <exception>

extern "C" CRAMDECK_WORKBOOK_EXPORT int cramdeck_workbook_detect(const char* data, size_t size)
{
    try {
        switch (orcus::detect(reinterpret_cast<const unsigned char*>(data), size)) {
        case orcus::format_t::ods:
            return kWorkbookOds;
        case orcus::format_t::xlsx:
            return kWorkbookXlsx;
        default:
            break;
        }
    } catch (const std::exception&) {
        // Not a package it knows.
    }
    return kWorkbookNone;
}

extern "C" CRAMDECK_WORKBOOK_EXPORT bool cramdeck_workbook_read(const char* data, size_t size, int kind,
                                                                SheetRows* rows)
{
    return kind == kWorkbookOds ? WorkbookXml::readOds(data, size, rows)
                                : WorkbookXml::readXlsx(data, size, rows);
}
