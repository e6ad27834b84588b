// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file may have been edited by hand: the reader must not crash,
// and whatever it accepts must be written as a file that reads back the same
// (a text with a line break in it is stored with "?" for the break). The same
// bytes as the second settings file: whatever it gives is written back so that
// it reads the same, and a second write changes nothing.
#include "SettingsExtra.h"
#include "SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Settings extra;
    applyExtraSettings(bytes, extra);
    const QByteArray merged = mergeExtraSettings(bytes, extra, bytes);
    Settings extraBack;
    applyExtraSettings(merged, extraBack);
    if (!(extraBack == extra) || mergeExtraSettings(merged, extraBack, merged) != merged)
        std::abort();

    const SettingsReadResult r = parseSettings(bytes);
    if (r.code != SettingsRead::Ok)
        return 0;
    const QByteArray written = formatSettings(r.values.settings, r.values.students);
    const SettingsReadResult back = parseSettings(written);
    if (back.code != SettingsRead::Ok ||
        formatSettings(back.values.settings, back.values.students) != written)
        std::abort();
    bool storable = isStorableSettingsText(r.values.settings.strProgramDir) &&
                    isStorableSettingsText(r.values.settings.strQuizDir) &&
                    isStorableSettingsText(r.values.settings.strPassword);
    for (const QString& s : r.values.students)
        storable = storable && isStorableSettingsText(s);
    if (storable &&
        (!(back.values.settings == r.values.settings) || back.values.students != r.values.students))
        std::abort();
    return 0;
}
