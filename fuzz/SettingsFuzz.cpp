// A settings file may have been edited by hand: the reader must not crash, and
// whatever it accepts must be written and read back the same.
#include "SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsReadResult r = parseSettings(bytes);
    if (r.code != SettingsRead::Ok)
        return 0;
    const SettingsReadResult back = parseSettings(formatSettings(r.values.settings, r.values.students));
    if (back.code != SettingsRead::Ok || !(back.values.settings == r.values.settings) ||
        back.values.students != r.values.students)
        std::abort();
    return 0;
}
