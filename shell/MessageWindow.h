// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Reporter.h"
#include "WindowKit.h"

class QLabel;

// What a message tells the user, shown by the picture on its button.
enum class MessageKind { Error, Warning, Information };
// The kind of a message, from the table of the program's messages (by its
// first line); a text not in the table is information.
MessageKind messageKind(const QString& text);
// The name of the picture for a kind.
QString messageIcon(MessageKind kind);

// frmMsg: the one way the program reports in its own words.
class frmMsg : public CramdeckDialog {
    Q_OBJECT
public:
    frmMsg(QWidget* owner, const QString& text);
    MessageKind kind() const { return m_kind; }
    QPushButton* cmdOkay;
    QLabel* lblMsg;

private:
    void fitMessage();
    MessageKind m_kind;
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
