// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Where an operation tells the user something in the program's own words. A
// window shows the text in the message window; a test keeps it.
class Reporter {
public:
    virtual ~Reporter() = default;
    // Returns once the user has seen the text.
    virtual void report(const QString& text) = 0;
};
