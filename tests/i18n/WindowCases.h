// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of the program in the states they show, for the tests that
// look at every window in every language.
#include "AppWiring.h"
#include "MessageWindow.h"
#include "SharedState.h"
#include "frmAbout.h"
#include "frmAddStudent.h"
#include "frmChangePassword.h"
#include "frmCharts.h"
#include "frmDel.h"
#include "frmEdit.h"
#include "frmMain.h"
#include "frmNewList.h"
#include "frmOpen.h"
#include "frmOptions.h"
#include "frmQuiz.h"
#include "frmRenameList.h"
#include "frmResults.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace windowcases {

inline const QString kList = QStringLiteral("Zqxlist");
inline const QString kStudent = QStringLiteral("Zqxstudent");

// The windows of the program, as the screen-reader test lists them.
struct WindowCase {
    const char* label;
    std::function<QDialog*()> make;
};

inline const WindowCase kWindows[] = {
    {"MainWindow", [] { return new frmMain; }},
    {"Loader", [] { return new frmOpen(nullptr); }},
    {"NewList", [] { return new frmNewList(nullptr); }},
    {"RenameList", [] { return new frmRenameList(nullptr); }},
    {"Confirmation",
     [] {
         return new frmDel(nullptr, twoLines(QT_TRANSLATE_NOOP("Cramdeck", "Are you sure you want"),
                                             QT_TRANSLATE_NOOP("Cramdeck", "to delete this one?")));
     }},
    {"Message", [] { return new frmMsg(nullptr, frmOpen::tr("File not Opened.")); }},
    {"Quiz", [] { return new frmQuiz(nullptr); }},
    {"Results", [] { return new frmResults(nullptr); }},
    {"Editor", [] { return new frmEdit(nullptr); }},
    {"Options", [] { return new frmOptions(nullptr); }},
    {"NewStudent", [] { return new frmAddStudent(nullptr, 0); }},
    {"DeletePassword", [] { return new frmChangePassword(nullptr, frmOptions::tr("Enter Old Password.")); }},
    {"About", [] { return new frmAbout(nullptr); }},
    {"Charts", [] { return new frmCharts(nullptr); }},
};

// What a window shows with no quiz open, and with one open and its list chosen.
enum class State { NoQuiz, QuizOpen };

struct Case {
    WindowCase window;
    State state;
};

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.window.label << (c.state == State::NoQuiz ? "/NoQuiz" : "/QuizOpen");
}

inline QuizList aList()
{
    QuizList list;
    list.strListName = kList;
    Card info;
    info.varQuestion = "Zqx info";
    info.varAnswer = "Zqx author";
    list.cards.push_back(info);
    Card c;
    c.varQuestion = "Zqxq";
    c.varAnswer = "Zqxa";
    list.cards.push_back(c);
    return list;
}

// Sets the shared state the case's window shows.
inline void enterState(State state)
{
    Module1& m = module1();
    m.reset();
    m.colours.fill();
    if (state == State::QuizOpen) {
        m.doc.boolFileOpen = true;
        m.doc.strQuizFile = QStringLiteral("/tmp/zqxquiz.cdk");
        m.doc.lists.push_back(aList());
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
        m.roster.strStudent[0] = kStudent;
        m.roster.intStudent = 0;
    }
}

// Every window in each state it opens in.
inline std::vector<Case> allCases()
{
    std::vector<Case> out;
    for (const WindowCase& w : kWindows)
        for (State s : {State::NoQuiz, State::QuizOpen})
            // The quiz window, the editor and the charts open only on a chosen list.
            if (s == State::QuizOpen || (w.label != std::string("Quiz") && w.label != std::string("Editor") &&
                                         w.label != std::string("Charts")))
                out.push_back({w, s});
    return out;
}

inline std::string caseName(const Case& c)
{
    return std::string(c.window.label) + (c.state == State::NoQuiz ? "NoQuiz" : "QuizOpen");
}

} // namespace windowcases
