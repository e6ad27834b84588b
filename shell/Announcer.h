// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a screen reader of a change it would not hear otherwise, while the
// focus stays where it is (a style toggled by its key, a card stepped to
// while the box keeps the focus): a notification that shows the text.
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    // What the notification says; empty until the first announcement.
    QString text() const { return m_text; }
    void say(const QString& text);

private:
    QString m_text;
};
