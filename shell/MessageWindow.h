// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Reporter.h"
#include "WindowKit.h"

class QLabel;

// frmMsg: the one way the program reports in its own words.
class frmMsg : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* owner);
    QPushButton* cmdOkay;
    QLabel* lblMsg;

private:
    void fitMessage();
};

// Shows text modally over owner (none: no owner) and returns when closed.
void showMessage(const QString& text, QWidget* owner);

// Reports through the message window over owner (none: no owner).
class MessageReporter : public Reporter {
public:
    explicit MessageReporter(QWidget* owner) : m_owner(owner) {}
    void report(const QString& text) override { showMessage(text, m_owner); }

private:
    QWidget* m_owner;
};

// Joins two lines the way the program's messages do: one carriage return.
QString twoLines(const char* first, const char* second);
