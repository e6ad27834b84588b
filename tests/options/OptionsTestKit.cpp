// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsTestKit.h"

#include "QuizFile.h"
#include "SharedState.h"
#include "Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// Prepares the shared document and plays the user at combo boxes and modal windows. Assigning
// markedQuiz() replaces the whole document, so the path, the flags and the selected list have to
// be set after it.
void openMarkedQuiz(const QString& path, int list)
{
    QuizDocument& doc = module1().doc;
    doc = markedQuiz();
    doc.strQuizFile = path;
    // On disk as it is in memory, the way a loaded quiz starts.
    EXPECT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    doc.boolNewFile = false;
    doc.boolModified = false;
    doc.intList = int16_t(list);
    doc.boolListSelected = true;
}

void chooseEntry(QComboBox* box, int index)
{
    box->setFocus();
    // Ends only at index itself, so index must be an entry that the arrow keys can reach.
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

void typeOver(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

MessageCatcher::MessageCatcher(const char* window, const char* button, const char* label)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this, window, button, label] {
        QWidget* w = QApplication::activeModalWidget();
        // m_last keeps a window that is still closing from being answered twice.
        if (!w || w == m_last || w->objectName() != QLatin1String(window) || !w->isVisible())
            return;
        m_last = w;
        m_seen << ui::labelText(w, QString::fromLatin1(label));
        QPointer<QWidget> target(w);
        // Queued, so the click runs after this timeout handler returns; the QPointer is null if
        // the window has gone by then.
        QMetaObject::invokeMethod(
            this,
            [target, button] {
                if (target)
                    ui::click(target, QString::fromLatin1(button));
            },
            Qt::QueuedConnection);
    });
    m_timer.start();
}

QStringList MessageCatcher::take()
{
    QStringList out;
    out.swap(m_seen);
    return out;
}
