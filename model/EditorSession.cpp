// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorSession.h"

bool& editorBoolBoxA()
{
    // False until the editor has been opened once in this run.
    static bool boolBoxA = false;
    return boolBoxA;
}
