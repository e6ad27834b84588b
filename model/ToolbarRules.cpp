// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarRules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSmallest = 8;
constexpr int kLargest = 60;
} // namespace

QStringList fontSizeEntries()
{
    QStringList entries;
    for (int s = kSmallest; s <= kLargest; s += 2)
        entries << QString::number(s);
    return entries;
}

// The index is used unchecked, so it must be a position in fontSizeEntries: 0 gives 8 and 26, the
// last, gives 60.
int fontSizeForEntry(int index)
{
    return kSmallest + 2 * index;
}

int fontSizeEntryFor(double points)
{
    // NaN would pass through the clamp, as its comparisons are false, and has no defined
    // conversion to int.
    if (std::isnan(points))
        points = kSmallest;
    points = std::clamp(points, double(kSmallest), double(kLargest));
    // Round half to even, independent of the floating-point rounding mode.
    double whole = std::floor(points);
    const double fraction = points - whole;
    // 10.5 stays at 10 because 10 is even, while 11.5 goes up to 12.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    int s = int(whole);
    // Only even sizes are listed: 11 becomes 10, which is entry 1.
    if (s % 2 != 0)
        --s;
    return (s - kSmallest) / 2;
}

QStringList fontNameEntries(const QStringList& families)
{
    static const QRegularExpression foundry(QStringLiteral("\\s+\\[[^\\[\\]]*\\]$"));
    QStringList names;
    QSet<QString> seen;
    for (const QString& family : families) {
        QString name = family;
        name.remove(foundry);
        // Names that differ only in case count as one family, and the spelling met first is the
        // one listed.
        if (name.isEmpty() || seen.contains(name.toCaseFolded()))
            continue;
        seen.insert(name.toCaseFolded());
        names << name;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

std::optional<int> fontColourEntryFor(const ColourTable& colours, int32_t colour)
{
    // The loop runs on after a match, so when a colour is in the table twice the last entry wins.
    std::optional<int> entry;
    for (int i = 0; i < colours.intColorCount; ++i)
        if (colours.lngColor[size_t(i)] == colour)
            entry = i;
    return entry;
}

ListMirror mirrorSelection(const ColourTable& colours, std::optional<int32_t> colour,
                           const std::optional<QString>& fontName, std::optional<double> size)
{
    // A value that is not given leaves its member empty; a colour missing from the table does the
    // same through fontColourEntryFor.
    ListMirror m;
    if (colour)
        m.colourEntry = fontColourEntryFor(colours, *colour);
    m.fontName = fontName;
    if (size)
        m.sizeEntry = fontSizeEntryFor(*size);
    return m;
}
