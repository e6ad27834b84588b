// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module1.h"

// The temporary's Settings constructor refills the options from the table's defaults.
void Module1::reset()
{
    *this = Module1{};
}
