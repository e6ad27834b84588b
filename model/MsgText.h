#pragma once
#include <QCoreApplication>
#include <QString>

// The program's messages are translated in one context, "Cramdeck", so that
// the windows, the model and cramdeck-tool share one catalog entry per text.
namespace Msg {
inline QString tr(const char* text)
{
    return QCoreApplication::translate("Cramdeck", text);
}
} // namespace Msg
