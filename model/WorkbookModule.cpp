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
        // from the program's own place. In the build tree: the run path, which
        // dlopen reads from the program only when called from the program's
        // own code (hence not QLibrary).
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QByteArray beside =
            QFile::encodeName(
                QDir(QFileInfo(exe).absolutePath()).filePath(QStringLiteral(CRAMDECK_MODULE_DIR "/"))) +
            name;
        void* lib = dlopen(beside.constData(), RTLD_NOW | RTLD_LOCAL);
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
