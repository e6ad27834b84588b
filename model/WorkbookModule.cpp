// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkbookModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <dlfcn.h>

namespace {

struct Loaded {
    WorkbookDetectFn detect = nullptr;
    WorkbookReadFn read = nullptr;
};

const Loaded& module()
{
    static const Loaded loaded = [] {
        Loaded l;
        const QByteArray name("cramdeck-workbook.so");
        // Installed: a folder of its own under the library folder, reached
        // from the program's own place. In the build tree the same folder
        // sits under the build folder, an ancestor of every program built
        // there. Searched for explicitly: a run path would not be honoured
        // when dlopen is reached through an interposer (the sanitizers').
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QByteArray beside =
            QFile::encodeName(
                QDir(QFileInfo(exe).absolutePath()).filePath(QStringLiteral(CRAMDECK_MODULE_DIR "/"))) +
            name;
        void* lib = dlopen(beside.constData(), RTLD_NOW | RTLD_LOCAL);
        QDir up = QFileInfo(exe).absoluteDir();
        for (int level = 0; !lib && level < 4 && up.cdUp(); ++level) {
            const QString candidate =
                up.filePath(QStringLiteral(CRAMDECK_MODULE_SUBDIR "/cramdeck-workbook.so"));
            if (QFileInfo::exists(candidate))
                lib = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        }
        if (!lib)
            lib = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            std::fprintf(stderr, "cramdeck: cannot load the workbook reader: %s\n", dlerror());
            return l;
        }
        // Stays loaded: the reader's strings and tables live in it.
        l.detect = reinterpret_cast<WorkbookDetectFn>(dlsym(lib, "cramdeck_workbook_detect"));
        l.read = reinterpret_cast<WorkbookReadFn>(dlsym(lib, "cramdeck_workbook_read"));
        if (!l.detect || !l.read)
            l = Loaded{};
        return l;
    }();
    return loaded;
}

} // namespace

namespace WorkbookModule {

int detect(const QByteArray& bytes)
{
    const Loaded& m = module();
    return m.detect ? m.detect(bytes.constData(), size_t(bytes.size())) : kWorkbookNone;
}

std::optional<SheetRows> readFirstSheet(const QByteArray& bytes, int kind)
{
    const Loaded& m = module();
    SheetRows rows;
    if (!m.read || !m.read(bytes.constData(), size_t(bytes.size()), kind, &rows))
        return std::nullopt;
    return rows;
}

} // namespace WorkbookModule
