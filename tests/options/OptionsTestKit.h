// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the options window tests: the marked quiz opened as the
// shared document, and helpers for the editable combo boxes.
#include "MarkedQuiz.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

class QComboBox;
class frmOptions;

// Makes markedQuiz the open document with list `list` selected, saved as
// `path` once it is written.
void openMarkedQuiz(const QString& path, int list);

// Picks entry `index` with the arrow keys, as a user would.
void chooseEntry(QComboBox* box, int index);
// Selects the box's text and types over it.
void typeOver(QComboBox* box, const QString& text);

// Answers every window of one kind that appears (the message window with
// Okay unless told otherwise) and keeps its text, so a table of steps can
// check which windows came without knowing in advance; a window that should
// not have come cannot hang the test.
class MessageCatcher : public QObject {
public:
    explicit MessageCatcher(const char* window = "frmMsg", const char* button = "cmdOkay",
                            const char* label = "lblMsg");
    QStringList take();

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QStringList m_seen;
};
