// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizEngine.h"
#include "WindowKit.h"

#include <QIcon>
#include <QPointer>

#include <array>
#include <optional>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class ReadAloud;
class RichTextBox;

// The window in which a student takes a quiz: it turns its buttons and F10
// into engine operations and shows what the engine asks for.
class frmQuiz : public CramdeckDialog, private QuizView {
    Q_OBJECT
public:
    // random: the generator behind mixed order; null for the clock-seeded one.
    explicit frmQuiz(QWidget* owner, std::unique_ptr<UniformSource> random = nullptr);
    ~frmQuiz() override;

    const QuizEngine& engine() const { return *m_engine; }

    QPushButton* cmdBegin;
    QPushButton* cmdMistakes;
    QPushButton* cmdDue;
    QPushButton* cmdCharts; // the student's own progress charts
    QPushButton* cmdCorrect;
    QPushButton* cmdReveal;
    QPushButton* cmdIncorrect;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;
    QPushButton* cmdSpeak;
    QCheckBox* chkReadAloud;
    QCheckBox* chkDueWholeQuiz; // Due covers every list
    QLabel* lblA;
    QLabel* lblB;
    RichTextBox* rtbA;
    RichTextBox* rtbB;
    QLineEdit* txtTypeInAnswer;
    QLabel* pctLighton;
    QLabel* pctLightoff;
    QLabel* lblDue = nullptr; // how many cards are due, or when the next is

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void layoutForStyle(bool overUnder, bool reverse);
    RichTextBox* box(QuizBox b) const;

    // QuizView
    void setBoxRtf(QuizBox b, const QByteArray& rtf) override;
    void setBoxBackColor(QuizBox b, int32_t colour) override;
    QString typeInText() const override;
    void setTypeInText(const QString& text) override;
    void setTypeInColor(int32_t colour) override;
    void setLamp(bool lit) override;
    void setCaption(const QString& caption) override;
    void requestFocus(QuizFocus target) override;
    void showMessage(const QString& text) override;
    void pressCorrect() override;
    void pressIncorrect() override;
    void closeWindow() override;

    // One user action: the engine operation and any press it makes on the
    // user's behalf; what it showed is then told to a screen reader.
    void step(void (QuizEngine::*operation)());
    bool beginStep();
    void endStep(bool outer);
    void announce(const QString& text);
    // Joins parts as sentences, without doubling a full stop.
    static QString sentences(const QStringList& parts);
    void sayInTypeIn(const QString& text);
    void showDueStatus();
    void showCharts();

    bool m_stepping = false;
    std::array<bool, 2> m_shownInStep = {false, false}; // rtbA, rtbB
    std::optional<QString> m_verdictInStep;
    QPointer<QWidget> m_heardOn;
    QPointer<QWidget> m_focusAtStart;
    QIcon m_lampOn;
    QIcon m_lampOff;
    std::unique_ptr<QuizEngine> m_engine;
    ReadAloud* m_readAloud = nullptr;
};

// Opens the quiz window modally over owner, for the main window's Begin.
void showQuizWindow(QWidget* owner);
