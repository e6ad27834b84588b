// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers that drive the real windows: act on the next modal window, find
// controls by their names, press keys and buttons as a user would.
#include <QApplication>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <source_location>

#include <gtest/gtest.h>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}

namespace ui {

// When the next modal window titled `title` is active, runs action on it.
// Expectations are met in the order given; a nested window can follow its
// owner, and the owner can be expected again once the nested one closed.
// A modal window that stays open a few seconds with nothing done to it (no
// expectation matched it, or its action left it open) fails the test, naming
// the window and the expectation still waiting, and is closed.
void expectModal(const QString& title, std::function<void(QWidget*)> action,
                 std::source_location where = std::source_location::current());
// Starts watching for modal windows left open; the test main calls it before
// every test, so also a test that expects no window cannot hang in one.
void watchModals();
// Waits until every expected window has been met; a window that did not
// appear fails the test with its title (and the waiting window is closed).
void verifyModals(int timeoutMs = 5000);
// Drops expectations that are still waiting (for tests that fail early).
void resetModals();
// Runs `run`, pressing Okay on every message window it shows, and returns
// their texts in order (line breaks as the label shows them). Any other
// modal window fails the test and is closed.
QStringList collectMessages(const std::function<void()>& run);

// The named child, failing the test loudly when it is missing.
QWidget* findNamed(QWidget* root, const QString& name);
template <class T> T* child(QWidget* root, const QString& name)
{
    QWidget* w = findNamed(root, name);
    T* t = qobject_cast<T*>(w);
    if (w && !t)
        ADD_FAILURE() << "control " << name.toStdString() << " has the wrong kind";
    return t;
}

// A real mouse click in the middle of the named control.
void click(QWidget* root, const QString& name);
// Focuses the named box, selects everything and types text, key by key
// (any script).
void type(QWidget* root, const QString& name, const QString& text);
QString labelText(QWidget* root, const QString& name);
// Moves the mouse over the named control (or, with an empty name, over a bare
// spot of the window).
void hover(QWidget* root, const QString& name, QPoint bare = QPoint(2, 2));
void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
// Types text as a quick typist does: every key is queued at once and goes,
// when its turn comes, to the focused control of the window on top (a modal
// window that opened meanwhile takes the rest, as a keyboard's would). Waits
// until every key has been delivered.
void typeAhead(const QString& text);

// Shorthands for the message and confirmation windows.
std::function<void(QWidget*)> pressOkay(QString* seen = nullptr);
std::function<void(QWidget*)> pressKey(Qt::Key k, QString* seen = nullptr, const QString& label = {});

} // namespace ui
