// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor keeps from one opening to the next within a run: whether
// the question box was the active box when it last closed.
bool& editorBoolBoxA();
