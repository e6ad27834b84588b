// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The help is one HTML file in English. Each of its blocks (headings,
// paragraphs, list items, table cells, the title) is a text of the catalog
// in the context "CramdeckHelp", keyed by its inner HTML with runs of white
// space made one space; so a translator translates the help in the same
// catalog file as the program.
namespace helpText {

// The blocks of html worth translating, in document order, as keys.
QStringList blocks(const QString& html);
// html with every block the catalog translates replaced by its translation.
QString translated(const QString& html);
// The blocks of the built-in help, as the sources mark them for the catalog.
QStringList markedBlocks();

} // namespace helpText
