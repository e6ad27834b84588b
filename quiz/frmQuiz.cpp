// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmQuiz.h"

#include "MessageWindow.h"
#include "ReadAloud.h"
#include "RichTextBox.h"
#include "SharedState.h"
#include "frmCharts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {
QColor fromColourValue(int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

frmQuiz::frmQuiz(QWidget* owner, std::unique_ptr<UniformSource> random)
    : CramdeckDialog(owner, tr("Cramdeck Quiz"), 7800, 5772),
      m_lampOn(cramdeckIcon(QStringLiteral("lamp_on"))), m_lampOff(cramdeckIcon(QStringLiteral("lamp_off")))
{
    setObjectName(QStringLiteral("frmQuiz"));
    setWindowIcon(cramdeckWindowIcon());

    using namespace kit;
    // In the order Tab walks through them.
    build(this,
          {
              {.name = "txtTypeInAnswer",
               .kind = Kind::TextBox,
               .place = {1200, 3000, 6492, 288},
               .accessible = QT_TR_NOOP("Type your answer"),
               .boldPoints = 7.8,
               .into = txtTypeInAnswer},
              {.name = "cmdBegin",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Begin"),
               .place = {120, 120},
               .icon = "lamp_off",
               .into = cmdBegin},
              {.name = "cmdMistakes",
               .kind = Kind::Button,
               .caption = QT_TR_NOOP("&Mistake"),
               .place = {120, 1080, 852, 372},
               .accessible = QT_TR_NOOP("Quiz my mistakes"),
               .boldPoints = 7.8,
               .into = cmdMistakes},
              {.name = "cmdDue",
               .kind = Kind::Button,
               .caption = QT_TRANSLATE_NOOP("frmQuiz", "D&ue"),
               .place = {2520, 48, 612, 300},
               .accessible = QT_TRANSLATE_NOOP("frmQuiz", "Quiz the cards due"),
               .into = cmdDue},
              {.name = "chkDueWholeQuiz",
               .kind = Kind::CheckBox,
               .caption = QT_TRANSLATE_NOOP("frmQuiz", "Due in the &Whole Quiz"),
               .place = {2520, 2700, 2400, 252},
               .accessible = QT_TRANSLATE_NOOP("frmQuiz", "Due cards of the whole quiz"),
               .boldPoints = 7.8,
               .into = chkDueWholeQuiz},
              {.name = "cmdCharts",
               .kind = Kind::Button,
               .caption = QT_TRANSLATE_NOOP("frmQuiz", "C&harts"),
               .place = {6972, 48, 720, 300},
               .accessible = QT_TRANSLATE_NOOP("frmQuiz", "My progress charts"),
               .into = cmdCharts},
              {.name = "cmdCorrect",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("C&orrect"),
               .place = {120, 1560},
               .icon = "correct",
               .into = cmdCorrect},
              {.name = "cmdReveal",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Reveal"),
               .place = {120, 2400},
               .icon = "reveal",
               .into = cmdReveal},
              {.name = "cmdIncorrect",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Incorrect"),
               .place = {120, 3240},
               .icon = "incorrect",
               .into = cmdIncorrect},
              {.name = "cmdNext",
               .kind = Kind::Button,
               .caption = QT_TR_NOOP("&Next"),
               .place = {120, 4320, 852, 372},
               .accessible = QT_TR_NOOP("Next list"),
               .boldPoints = 7.8,
               .into = cmdNext},
              {.name = "cmdCancel",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Done"),
               .place = {120, 4800},
               .icon = "quit",
               .into = cmdCancel},
              {.name = "chkReadAloud",
               .kind = Kind::CheckBox,
               .caption = QT_TR_NOOP("Read &aloud"),
               .place = {5640, 96, 1330, 240},
               .boldPoints = 7.8,
               .into = chkReadAloud},
              {.name = "cmdSpeak",
               .kind = Kind::Button,
               .caption = QT_TR_NOOP("&Speak"),
               .place = {6972, 72, 720, 276},
               .accessible = QT_TR_NOOP("Read the shown side aloud"),
               .boldPoints = 7.8,
               .into = cmdSpeak},
              {.name = "lblA",
               .kind = Kind::Label,
               .caption = QT_TR_NOOP("Question"),
               .place = {1320, 120, 1092, 252},
               .boldPoints = 9.6,
               .buddy = "rtbA",
               .into = lblA},
              {.name = "lblB",
               .kind = Kind::Label,
               .caption = QT_TR_NOOP("Answer"),
               .place = {1320, 2760, 1092, 252},
               .boldPoints = 9.6,
               .buddy = "rtbB",
               .into = lblB},
              {.name = "lblDue", .kind = Kind::Label, .place = {1200, 5712, 6492, 252}, .into = lblDue},
              {.name = "rtbA", .kind = Kind::RichText, .accessible = QT_TR_NOOP("Question"), .into = rtbA},
              {.name = "rtbB", .kind = Kind::RichText, .accessible = QT_TR_NOOP("Answer"), .into = rtbB},
              {.name = "pctLighton",
               .kind = Kind::Picture,
               .place = {2880, 2640, 372, 372},
               .into = pctLighton},
              {.name = "pctLightoff",
               .kind = Kind::Picture,
               .place = {3240, 2640, 372, 372},
               .into = pctLightoff},
          });
    for (RichTextBox* r : {rtbA, rtbB}) {
        // Reveal reloads a side before reading it, so typing here would be
        // lost; the boxes only show.
        r->textEdit()->setReadOnly(true);
        r->textEdit()->setTabChangesFocus(true);
    }
    // Hidden pictures that only hold the lamps.
    pctLighton->setPixmap(m_lampOn.pixmap(pctLighton->size()));
    pctLightoff->setPixmap(m_lampOff.pixmap(pctLightoff->size()));
    pctLighton->hide();
    pctLightoff->hide();

    setDefaultButton(cmdReveal);
    setCancelButton(cmdCancel);

    QuizView& view = *this;
    m_engine = std::make_unique<QuizEngine>(module1(), view, std::move(random));
    m_engine->setReviewOptions(reviewOptionsFrom(module1().settings));
    const QString wholeHint = tr("Due takes the cards due in every list, not just this one.");
    chkDueWholeQuiz->setToolTip(wholeHint);
    kit::setAccessibleDescription(chkDueWholeQuiz, wholeHint);
    connect(chkDueWholeQuiz, &QCheckBox::toggled, this, [this](bool on) {
        m_engine->setDueScope(on ? QuizEngine::DueScope::WholeQuiz : QuizEngine::DueScope::CurrentList);
        if (!m_engine->boolQuizRunning())
            showDueStatus();
    });
    connect(cmdBegin, &QPushButton::clicked, this, [this] { step(&QuizEngine::begin); });
    connect(cmdMistakes, &QPushButton::clicked, this, [this] { step(&QuizEngine::mistake); });
    connect(cmdDue, &QPushButton::clicked, this, [this] { step(&QuizEngine::dueRun); });
    connect(cmdReveal, &QPushButton::clicked, this, [this] { step(&QuizEngine::reveal); });
    connect(cmdCorrect, &QPushButton::clicked, this, [this] { step(&QuizEngine::correct); });
    connect(cmdIncorrect, &QPushButton::clicked, this, [this] { step(&QuizEngine::incorrect); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { step(&QuizEngine::next); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { step(&QuizEngine::done); });
    connect(cmdCharts, &QPushButton::clicked, this, &frmQuiz::showCharts);
    cmdCharts->setToolTip(tr("Your progress in charts, each with its table."));
    kit::setAccessibleDescription(cmdCharts, cmdCharts->toolTip());

    m_readAloud = new ReadAloud(this, cmdSpeak, chkReadAloud);
    m_readAloud->setListShown([this] { return m_engine->currentCardList(); });
    const bool outer = beginStep();
    m_engine->open();
    const Settings& s = module1().settings;
    layoutForStyle(s.boolOverUnder, s.boolReverseQA);
    cmdBegin->setFocus();
    endStep(outer);
    showDueStatus();

    // Key preview: F10 must reach the window whichever control has the focus.
    qApp->installEventFilter(this);
}

frmQuiz::~frmQuiz()
{
    qApp->removeEventFilter(this);
}

void frmQuiz::layoutForStyle(bool overUnder, bool reverse)
{
    struct Place {
        int left, top, width, height;
    };
    auto placeBox = [](RichTextBox* r, Place p) {
        r->setLeft(p.left);
        r->setTop(p.top);
        r->setWidth(p.width);
        r->setHeight(p.height);
    };
    Place a, b, typeIn;
    QPoint labelB;
    if (overUnder) {
        a = {1200, reverse ? 720 : 360, 6492, 2292};
        labelB = {1320, reverse ? 3120 : 2760};
        typeIn = {1200, reverse ? 360 : 3000, 6492, 288};
        b = {1200, 3360, 6492, 2292};
    } else {
        a = {1200, reverse ? 720 : 360, 3182, reverse ? 4932 : 5292};
        labelB = {4620, 120};
        typeIn = {reverse ? 1200 : 4510, 360, 3182, 288};
        b = {4510, reverse ? 360 : 720, 3182, reverse ? 5292 : 4932};
    }
    placeBox(rtbA, a);
    placeBox(rtbB, b);
    // The due count and whether answers are recorded, on a line of its own
    // under the sides, as wide as they are: a status of any length in any
    // language reads whole there.
    const int statusTop = overUnder ? b.top + b.height + 60 : a.top + a.height + 360;
    lblDue->setGeometry(twipsRect(1200, statusTop, 6492, 252));
    lblB->move(twips(labelB.x()), twips(labelB.y()));
    // Beside the answer's caption between the sides; side by side the sides
    // fill the window, so it grows by a line for the choice under them.
    chkDueWholeQuiz->setGeometry(overUnder ? twipsRect(2520, labelB.y(), 2400, 252)
                                           : twipsRect(1200, a.top + a.height + 48, 3182, 252));
    // Charts at the right end of the same line, clear of Speak above.
    cmdCharts->setGeometry(overUnder ? twipsRect(6972, labelB.y() - 48, 720, 300)
                                     : twipsRect(6972, a.top + a.height + 24, 720, 300));
    setFixedSize(twips(7800), twips(statusTop + 252 + 120));
    txtTypeInAnswer->setGeometry(twipsRect(typeIn.left, typeIn.top, typeIn.width, typeIn.height));
}

bool frmQuiz::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F10) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only keys meant for this window, not for a message shown over it.
        if (w && w->window() == this) {
            step(&QuizEngine::abandon);
            return true;
        }
    }
    return CramdeckDialog::eventFilter(o, e);
}

RichTextBox* frmQuiz::box(QuizBox b) const
{
    return b == QuizBox::Question ? rtbA : rtbB;
}

void frmQuiz::setBoxRtf(QuizBox b, const QByteArray& rtf)
{
    box(b)->setTextRTF(rtf);
    if (m_readAloud)
        m_readAloud->sideShown(b, rtf);
    m_shownInStep[b == QuizBox::Question ? 0 : 1] = true;
}

bool frmQuiz::beginStep()
{
    if (m_stepping)
        return false;
    m_stepping = true;
    m_shownInStep = {false, false};
    m_verdictInStep.reset();
    m_focusAtStart = QApplication::focusWidget();
    return true;
}

void frmQuiz::step(void (QuizEngine::*operation)())
{
    // A press on the user's behalf is part of the step that made it.
    const bool outer = beginStep();
    (m_engine.get()->*operation)();
    endStep(outer);
}

void frmQuiz::showDueStatus()
{
    const QString text = m_engine->dueStatusText();
    lblDue->setText(text);
    lblDue->setToolTip(text);
    lblDue->setAccessibleName(text);
    kit::setAccessibleDescription(cmdDue, text);
}

void frmQuiz::endStep(bool outer)
{
    if (!outer)
        return;
    m_stepping = false;
    m_readAloud->stepEnded(m_engine->boolQuizRunning());
    // Between runs the count is what the student reads before the next.
    if (!m_engine->boolQuizRunning() && lblDue)
        showDueStatus();
    // What appeared, verdict first, then the sides in the order they stand.
    // A side is read as its label and text with a pause between, not a
    // colon, which a screen reader would pronounce.
    QStringList heard;
    if (m_verdictInStep && !m_verdictInStep->isEmpty())
        heard << *m_verdictInStep;
    const std::pair<QLabel*, RichTextBox*> sides[] = {{lblA, rtbA}, {lblB, rtbB}};
    for (int i = 0; i < 2; ++i) {
        const QString text =
            sides[i].second->Text().replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
        if (m_shownInStep[size_t(i)] && !text.isEmpty())
            heard << sides[i].first->text() + QStringLiteral(", ") + text;
    }
    if (heard.isEmpty())
        return;
    // Also before the window shows: the instructions card is read with the
    // button that has the focus when it opens.
    announce(sentences(heard));
    if (!isVisible())
        return;
    // Where the focus moved, the reader reads the description with the
    // control. Where it stayed in the type-in box, nothing moved: the box
    // itself says what appeared, as text it shows for no time at all (Orca
    // reads only the latest text put into a box, so this holds the verdict
    // too).
    if (QApplication::focusWidget() == txtTypeInAnswer && m_focusAtStart == txtTypeInAnswer)
        sayInTypeIn(sentences(heard));
}

QString frmQuiz::sentences(const QStringList& parts)
{
    QString out;
    for (const QString& p : parts) {
        if (!out.isEmpty())
            out += out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char('?')) ||
                           out.endsWith(QLatin1Char('!'))
                       ? QStringLiteral(" ")
                       : QStringLiteral(". ");
        out += p;
    }
    return out;
}

void frmQuiz::sayInTypeIn(const QString& text)
{
    // Inserted and taken away again before anything is painted; a screen
    // reader speaks text that appears in the focused box after Enter.
    QLineEdit* box = txtTypeInAnswer;
    const qsizetype kept = box->text().size();
    box->end(false);
    box->insert(text);
    box->setSelection(int(kept), int(text.size()));
    box->del();
}

void frmQuiz::announce(const QString& text)
{
    // Qt has no announcement here: the control with the focus describes what
    // just appeared, and the change is the event a screen reader speaks.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != this)
        target = focusWidget();
    if (!target)
        return;
    if (m_heardOn && m_heardOn != target)
        kit::setAccessibleDescription(m_heardOn, QString());
    m_heardOn = target;
    const bool same = target->accessibleDescription() == text;
    kit::setAccessibleDescription(target, text);
    if (same) {
        QAccessibleEvent again(target, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&again);
    }
}

void frmQuiz::setBoxBackColor(QuizBox b, int32_t colour)
{
    box(b)->setBackColor(colour);
}

QString frmQuiz::typeInText() const
{
    return txtTypeInAnswer->text();
}

void frmQuiz::setTypeInText(const QString& text)
{
    txtTypeInAnswer->setText(text);
    m_verdictInStep = text;
}

void frmQuiz::setTypeInColor(int32_t colour)
{
    QPalette p = txtTypeInAnswer->palette();
    p.setColor(QPalette::Text, fromColourValue(colour));
    txtTypeInAnswer->setPalette(p);
}

void frmQuiz::setLamp(bool lit)
{
    cmdBegin->setIcon(lit ? m_lampOn : m_lampOff);
}

void frmQuiz::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void frmQuiz::requestFocus(QuizFocus target)
{
    switch (target) {
    case QuizFocus::TypeIn:
        txtTypeInAnswer->setFocus();
        break;
    case QuizFocus::Correct:
        cmdCorrect->setFocus();
        break;
    case QuizFocus::Incorrect:
        cmdIncorrect->setFocus();
        break;
    }
}

void frmQuiz::showMessage(const QString& text)
{
    ::showMessage(text, this);
}

void frmQuiz::pressCorrect()
{
    cmdCorrect->click();
}

void frmQuiz::pressIncorrect()
{
    cmdIncorrect->click();
}

void frmQuiz::closeWindow()
{
    CramdeckDialog::closeWindow();
}

void showQuizWindow(QWidget* owner)
{
    frmQuiz window(owner);
    window.exec();
}

void frmQuiz::showCharts()
{
    // A student's charts are their own: without a name there is nothing to show.
    const QString student = m_engine->currentStudent();
    if (student.isEmpty()) {
        ::showMessage(tr("Pick your name first: the charts show one student's progress."), this);
        return;
    }
    frmCharts charts(this, student);
    charts.exec();
}
