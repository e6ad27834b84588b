// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"

#include "MsgText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

// Every message the program shows, by its first line, with its kind. A
// message that names a file or adds a line after it starts the same way.
const std::pair<const char*, MessageKind> kMessageKinds[] = {
    {"Fatal .ini file error!", MessageKind::Error},
    {"Error writing .ini file.", MessageKind::Error},
    {"Error writing file!", MessageKind::Error},
    {"There was an Error Reading this File!", MessageKind::Error},
    {"This is not a Cramdeck 1.0 File!", MessageKind::Error},
    {"Did not Create File.", MessageKind::Error},
    {"File not Opened.", MessageKind::Error},
    {"File was not saved.", MessageKind::Error},
    {"Error Loading Editor!", MessageKind::Error},
    {"Error Loading Help File!", MessageKind::Error},
    {"This File could not be read.", MessageKind::Error},
    {"This Spreadsheet could not be read.", MessageKind::Error},
    {"This is not a Spreadsheet File.", MessageKind::Error},
    {"The quiz file was removed.", MessageKind::Error},
    {"This quiz was changed on another computer.", MessageKind::Warning},
    {"The quiz file is in use on another computer. Try again.", MessageKind::Warning},
    {"No more Lists for you!", MessageKind::Warning},
    {"You already have a List with that Name.", MessageKind::Warning},
    {"A List name cannot hold a character", MessageKind::Warning},
    {"There are no Cards in this File.", MessageKind::Warning},
    {"Row %1 is too long for a Card.", MessageKind::Warning},
    {"You must finish", MessageKind::Warning},
    {"There are no Questions!", MessageKind::Warning},
    {"You cannot delete", MessageKind::Warning},
    {"Question too long!", MessageKind::Warning},
    {"Answer too long!", MessageKind::Warning},
    {"You must select text first.", MessageKind::Warning},
    {"For Mistake Tracking to work you must select a Student.", MessageKind::Warning},
    {"There is a Student", MessageKind::Warning},
    {"You cannot name a Student 'Open:'", MessageKind::Warning},
    {"There is already a Student with that name.", MessageKind::Warning},
    {"A Student name cannot hold a double quote", MessageKind::Warning},
    {"A Student name can be at most", MessageKind::Warning},
    {"You do not have", MessageKind::Warning},
    {"Press Begin or Mistake to commence this Quiz.", MessageKind::Information},
    {"Congratulations!", MessageKind::Information},
    {"When you exit Options the Password will be enabled.", MessageKind::Information},
    {"Password Deleted!", MessageKind::Information},
};

// The catalogs' contexts that the messages' texts come from.
const char* const kMessageContexts[] = {"Cramdeck", "QuizText",   "frmOptions",     "frmNewList",   "frmEdit",
                                        "frmOpen",  "QuizEngine", "ListNameDialog", "SheetCommands"};

// Whether first starts as start does, a "%1" in start standing for any text.
bool startsAs(const QString& first, const QString& start)
{
    // A start with a hole is matched at both ends. "Row %1 is too long for a Card." splits into
    // "Row " and " is too long for a Card.", so "Row 12 is too long for a Card." fits. The size
    // test keeps the two parts from sharing characters: "Row is too long for a Card." passes both
    // ends by using one blank twice, but has 27 characters where 28 are needed.
    const qsizetype hole = start.indexOf(QLatin1String("%1"));
    if (hole < 0)
        return first.startsWith(start);
    return first.startsWith(start.left(hole)) && first.endsWith(start.mid(hole + 2)) &&
           first.size() >= start.size() - 2;
}

} // namespace

MessageKind messageKind(const QString& text)
{
    // Either kind of line break ends the first line, so the match works on text from twoLines as
    // well as on text with newlines.
    const QString first = text.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0);
    // The first entry that fits decides, so a start that is also the beginning of another entry's
    // text must not come before it with a different kind.
    for (const auto& [start, kind] : kMessageKinds) {
        if (startsAs(first, QLatin1String(start)))
            return kind;
        // A message shown in the desktop's language starts as its catalog has it.
        for (const char* context : kMessageContexts) {
            // The text does not say which context it was translated in, so each one is tried.
            // translate gives the source text back when a catalog has no entry, and that was
            // already compared.
            const QString translated = QCoreApplication::translate(context, start);
            if (translated != QLatin1String(start) && startsAs(first, translated))
                return kind;
        }
    }
    return MessageKind::Information;
}

QString messageIcon(MessageKind kind)
{
    // Information leaves the switch and takes the last return, so every path gives a picture name.
    switch (kind) {
    case MessageKind::Error:
        return QStringLiteral("msg_error");
    case MessageKind::Warning:
        return QStringLiteral("msg_warning");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("msg_information");
}

// The kind is settled in the initialiser list because the body needs it to pick the button's
// picture. It is taken from the message as passed, before the line breaks are changed.
frmMsg::frmMsg(QWidget* owner, const QString& message)
    : CramdeckDialog(owner, tr("Cramdeck"), 3588, 1500), m_kind(messageKind(message))
{
    setObjectName(QStringLiteral("frmMsg"));
    using namespace kit;
    // The table entry holds a bare pointer into these bytes, so they are kept in a local that
    // lives until build has returned.
    const QByteArray icon = messageIcon(m_kind).toLatin1();
    build(this,
          {
              {.name = "cmdOkay",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Okay"),
               .place = {120, 120},
               .icon = icon.constData(),
               .into = cmdOkay},
              {.name = "lblMsg", .kind = Kind::Message, .place = {1080, 120, 2292, 1212}, .into = lblMsg},
          });
    setDefaultButton(cmdOkay);
    // A carriage return starts a new line.
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblMsg->setText(text);
    // This has to follow setText: the size is worked out from the text the label holds now and
    // from the place build gave it.
    fitMessage();
    connect(cmdOkay, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdOkay->setFocus();
}

// Finds the label's width first and its height second, because the height of wrapped text depends
// on the width. The window is then sized as the label plus its old margins.
void frmMsg::fitMessage()
{
    // The window grows, never shrinks, keeping the margins around the label,
    // so a message longer than its designed box is still shown whole.
    const QRect designed = lblMsg->geometry();
    // QRect::right() is the last pixel inside, hence the extra 1. In a window 240 wide, a label at
    // 72 with width 150 has right() 221, which leaves a margin of 18.
    const int rightMargin = width() - designed.right() - 1;
    const int bottomMargin = height() - designed.bottom() - 1;
    // Without a screen the limit is 32768 pixels each way, which in practice is no limit.
    QRect room(0, 0, 1 << 15, 1 << 15);
    if (const QScreen* s = screen())
        room = s->availableGeometry();
    // The largest label the screen has room for once the margins are taken off.
    const int widest = room.width() - designed.left() - rightMargin;
    const int tallest = room.height() - designed.top() - bottomMargin;

    // A word wider than the label (a path, say) cannot wrap: widen for it.
    const QFontMetrics fm(lblMsg->font());
    int labelWidth = designed.width();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : lblMsg->text().split(blanks, Qt::SkipEmptyParts))
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(word) + 2 * lblMsg->margin() + 1);
    // The screen limits the widening, but never below the designed width: with 150 designed and
    // room for only 100, the label stays at 150.
    labelWidth = std::min(labelWidth, std::max(designed.width(), widest));
    // The height is asked for at the final width, as a wider label may need fewer lines. The same
    // two limits apply: at least the designed height, and no more than the screen holds unless the
    // design itself is taller.
    const int labelHeight = std::min(std::max(designed.height(), lblMsg->heightForWidth(labelWidth)),
                                     std::max(designed.height(), tallest));
    if (labelWidth == designed.width() && labelHeight == designed.height())
        return;
    lblMsg->resize(labelWidth, labelHeight);
    // The label keeps its left and top, so only the far edges move: a label at 72 widened to 300
    // with a margin of 18 makes a window 390 wide.
    setFixedSize(designed.left() + labelWidth + rightMargin, designed.top() + labelHeight + bottomMargin);
}

void showMessage(const QString& text, QWidget* owner)
{
    frmMsg dlg(owner, text);
    // exec runs its own event loop until the window closes, so the window can live on the stack
    // and is gone when this returns.
    dlg.exec();
}

QString twoLines(const char* first, const char* second)
{
    // Each line is translated on its own. The carriage return is what messageKind cuts at and what
    // frmMsg turns into a newline.
    return Msg::tr(first) + QLatin1Char('\r') + Msg::tr(second);
}
