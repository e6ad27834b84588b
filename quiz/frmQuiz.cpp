#include "frmQuiz.h"

#include "MessageWindow.h"
#include "RichTextBox.h"
#include "SharedState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {
QColor fromColourValue(int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QPushButton* textButton(QWidget* parent, const char* name, const char* caption, int top)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(plainCaption(b->text()));
    b->setFont(boldFont(7.8));
    b->setGeometry(twipsRect(120, top, 852, 372));
    return b;
}

QLabel* boxLabel(QWidget* parent, const char* name, const char* text, int left, int top)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(boldFont(9.6));
    l->setGeometry(twipsRect(left, top, 1092, 252));
    return l;
}

QLabel* lampPicture(QWidget* parent, const char* name, const QIcon& icon, int left)
{
    auto* p = new QLabel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(twipsRect(left, 2640, 372, 372));
    p->setPixmap(icon.pixmap(p->size()));
    p->hide();
    return p;
}
} // namespace

frmQuiz::frmQuiz(QWidget* owner, std::unique_ptr<UniformSource> random)
    : CramdeckDialog(owner, QStringLiteral("Cramdeck Quiz"), 7800, 5772),
      m_lampOn(cramdeckIcon(QStringLiteral("lamp_on"))),
      m_lampOff(cramdeckIcon(QStringLiteral("lamp_off")))
{
    setObjectName(QStringLiteral("frmQuiz"));
    setWindowIcon(cramdeckWindowIcon());

    auto picture = [this](const char* name, const char* caption, const char* icon, int top) {
        auto* b = new PictureButton(QString::fromLatin1(name), QString::fromLatin1(caption),
                                    QString::fromLatin1(icon), this);
        b->setGeometry(twipsRect(120, top, 852, 852));
        return b;
    };
    // Created in the order Tab walks through them.
    txtTypeInAnswer = new QLineEdit(this);
    txtTypeInAnswer->setObjectName(QStringLiteral("txtTypeInAnswer"));
    txtTypeInAnswer->setAccessibleName(QStringLiteral("Type your answer"));
    txtTypeInAnswer->setFont(boldFont(7.8));
    txtTypeInAnswer->setGeometry(twipsRect(1200, 3000, 6492, 288));

    cmdBegin = picture("cmdBegin", "&Begin", "lamp_off", 120);
    cmdMistakes = textButton(this, "cmdMistakes", "&Mistake", 1080);
    cmdCorrect = picture("cmdCorrect", "C&orrect", "correct", 1560);
    cmdReveal = picture("cmdReveal", "&Reveal", "reveal", 2400);
    cmdIncorrect = picture("cmdIncorrect", "&Incorrect", "incorrect", 3240);
    cmdNext = textButton(this, "cmdNext", "&Next", 4320);
    cmdCancel = picture("cmdCancel", "&Done", "quit", 4800);

    lblA = boxLabel(this, "lblA", "Question", 1320, 120);
    lblB = boxLabel(this, "lblB", "Answer", 1320, 2760);
    rtbA = new RichTextBox(QStringLiteral("rtbA"), this);
    rtbA->setAccessibleName(QStringLiteral("Question"));
    rtbB = new RichTextBox(QStringLiteral("rtbB"), this);
    rtbB->setAccessibleName(QStringLiteral("Answer"));
    for (RichTextBox* r : {rtbA, rtbB}) {
        // Reveal reloads a side before reading it, so typing here would be
        // lost; the boxes only show.
        r->textEdit()->setReadOnly(true);
        r->textEdit()->setTabChangesFocus(true);
    }
    pctLighton = lampPicture(this, "pctLighton", m_lampOn, 2880);
    pctLightoff = lampPicture(this, "pctLightoff", m_lampOff, 3240);

    setDefaultButton(cmdReveal);
    setCancelButton(cmdCancel);

    QuizView& view = *this;
    m_engine = std::make_unique<QuizEngine>(module1(), view, std::move(random));
    connect(cmdBegin, &QPushButton::clicked, this, [this] { m_engine->begin(); });
    connect(cmdMistakes, &QPushButton::clicked, this, [this] { m_engine->mistake(); });
    connect(cmdReveal, &QPushButton::clicked, this, [this] { m_engine->reveal(); });
    connect(cmdCorrect, &QPushButton::clicked, this, [this] { m_engine->correct(); });
    connect(cmdIncorrect, &QPushButton::clicked, this, [this] { m_engine->incorrect(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { m_engine->next(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_engine->done(); });

    m_engine->open();
    const Settings& s = module1().settings;
    layoutForStyle(s.boolOverUnder, s.boolReverseQA);
    cmdBegin->setFocus();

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
    lblB->move(twips(labelB.x()), twips(labelB.y()));
    txtTypeInAnswer->setGeometry(twipsRect(typeIn.left, typeIn.top, typeIn.width, typeIn.height));
}

bool frmQuiz::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F10) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only keys meant for this window, not for a message shown over it.
        if (w && w->window() == this) {
            m_engine->abandon();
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
