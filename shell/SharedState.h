// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Module1.h"

// The one shared state of the running program. Only windows reach for it;
// they pass it, or the part needed, to the model.
Module1& module1();
