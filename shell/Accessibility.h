// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told about our windows beyond the widgets' own
// accessible interfaces: decorations are left out of a window's children,
// and a list box is named by its accessible name rather than by its value.
class QWidget;

// Installs the interfaces once; every window does it when it is built.
void installAccessibility();
