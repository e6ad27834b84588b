// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDialog>
#include <QString>

class QPushButton;
class HelpBrowser;

// The copy of the help compiled into the viewer.
inline constexpr char builtInHelpPath[] = ":/help/cramdeck.hlp";

struct HelpText {
    QByteArray bytes;
    QString source; // the file shown, or builtInHelpPath
    bool builtIn = false;
};

// The help at path when it is a readable, non-empty file of sensible size;
// otherwise the built-in help. Never writes anything.
HelpText loadHelp(const QString& path);

// The viewer's window: the help text and a Close button. Escape closes it too.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& path, QWidget* parent = nullptr);

    const HelpText& help() const { return m_help; }

private:
    HelpText m_help;
    HelpBrowser* m_text = nullptr;
    QPushButton* m_close = nullptr;
};
