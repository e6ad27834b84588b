// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Program.h"
#include "WindowKit.h"

#include <functional>

class QLabel;

// The program's lasting window: five picture buttons leading to everything.
class frmMain : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // What the buttons open; set by the program at start so that this library
    // depends on none of those windows.
    struct Openers {
        std::function<void(QWidget*)> openLoader;
        // The loader with a quiz file being opened in it.
        std::function<void(QWidget*, const QString&)> openLoaderWith;
        std::function<void(QWidget*)> openQuiz;
        std::function<void(QWidget*)> openEditor;
        std::function<void(QWidget*)> openOptions;
        std::function<void()> endProgram;
    };
    void setOpeners(Openers o) { m_openers = std::move(o); }

    // Start-up, run when the window loads, with the settings in settingsDir;
    // false: the program must end. result, when given, tells a fatal error
    // from a second start.
    bool load(const QString& settingsDir, StartupResult* result = nullptr);

    // Opens a quiz file given at start or dropped on the window: the loader
    // opens it as its own Open would, and shows its lists.
    void openQuizFile(const QString& path);

    QPushButton* cmdList;
    QPushButton* cmdQuiz;
    QPushButton* cmdEdit;
    QPushButton* cmdOptions;
    QPushButton* cmdQuit;
    QLabel* lblList;
    QLabel* lblQuiz;
    QLabel* lblEdit;
    QLabel* lblOptions;
    QLabel* lblQuit;

    // Quit as the button does; false when it did not run (a window of the
    // program is still open over this one).
    bool quit();

protected:
    // The window manager's close (its button, Alt+F4) is Quit.
    void closeEvent(QCloseEvent* e) override;

private:
    void cmdQuiz_Click();
    void cmdEdit_Click();
    void cmdQuit_Click();
    Openers m_openers;
    bool m_quitting = false;
};
