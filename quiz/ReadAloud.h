#pragma once
// Reading the shown side of a card aloud in the quiz window: by its button
// or F5, and by itself when the student chose "Read aloud". Speech runs in
// the background and is dropped as soon as another side is shown or the
// window goes.
#include "ListMetadata.h"
#include "QuizEngine.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

#include <functional>

class QCheckBox;
class QPushButton;
class QWidget;
class SpeechEngine;

class ReadAloud : public QObject {
    Q_OBJECT
public:
    ReadAloud(QWidget* window, QPushButton* button, QCheckBox* automatic);
    ~ReadAloud() override;

    // A side changed: what was being said stops at once.
    void sideShown(QuizBox box, const QByteArray& rtf);
    // A user's step is over: read what it showed when the student asked for it.
    void stepEnded(bool quizRunning);
    // The button and F5: the side shown last (both sides of the info card).
    void readShown();

    // The language the shown card's list is read in.
    QLocale language() const;
    // Where the shown card's list comes from (by default the current list).
    void setListShown(std::function<int()> list) { m_listShown = std::move(list); }

    // The student's choice, kept with the settings (not under the password).
    static bool chosen();
    static void setChosen(bool on);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refresh();
    bool canSpeak() const;

    QWidget* m_window;
    QPushButton* m_button;
    QCheckBox* m_automatic;
    SpeechEngine& m_engine;
    // The quiz's per-list languages, read once when the window opens.
    ListMetadata m_lists;
    QStringList m_shown;
    bool m_newStep = true;
    bool m_changedInStep = false;
    std::function<int()> m_listShown;
};
