// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedState.h"

// Builds the state on the first call; later calls return the same object.
Module1& module1()
{
    static Module1 state;
    return state;
}
