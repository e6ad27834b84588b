// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmEdit.h"

#include "SheetCommands.h"

#include "Announcer.h"
#include "CommonDialog.h"
#include "EditorCards.h"
#include "EditorSession.h"
#include "MessageWindow.h"
#include "ReadAloudLanguageBox.h"
#include "RichTextBox.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "ToolbarRules.h"
#include "WordProcessor.h"
#include "frmDel.h"
#include "frmRenameList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace {

QColor qColour(int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void setListText(QComboBox* list, int32_t value)
{
    QPalette p = list->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(role, qColour(value));
    list->setPalette(p);
}

void setListBack(QComboBox* list, int32_t value)
{
    QPalette p = list->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        p.setColor(role, qColour(value));
    list->setPalette(p);
}

// The open list shows its names black on white, whatever colours the closed
// list previews.
void keepViewLegible(QComboBox* list)
{
    QPalette p = list->view()->palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    list->view()->setPalette(p);
}

} // namespace

// Key preview: the window sees Ctrl+S (whatever else is held) before the
// focused control does, and leaves the key to it afterwards. Ctrl+Tab and
// Ctrl+Shift+Tab move out of a rich-text box.
class frmEdit::KeyPreview : public QObject {
public:
    explicit KeyPreview(frmEdit* window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !m_window->isActiveWindow())
            return false;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_window)
            return false;
        // A key travels up from the focused control; act on its first stop only.
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        if (o != first || !(first == m_window || m_window->isAncestorOf(first)))
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
        if (k->key() == Qt::Key_S && ctrl)
            m_window->saveKey();
        // Ctrl+Tab leaves a box as well, as it does in other editors.
        const bool inBox = first == m_window->rtbA->textEdit() || first == m_window->rtbB->textEdit();
        // Ctrl+B, Ctrl+I and Ctrl+U press the style buttons, as in other editors.
        if (inBox && ctrl && !(k->modifiers() & Qt::AltModifier)) {
            QPushButton* style = k->key() == Qt::Key_B   ? m_window->cmdBold
                                 : k->key() == Qt::Key_I ? m_window->cmdItalics
                                 : k->key() == Qt::Key_U ? m_window->cmdUnderline
                                                         : nullptr;
            if (style) {
                style->click();
                // The focus stays in the box, so a screen reader hears the
                // new state only if it is told.
                m_window->m_announcer->say(style->isChecked()
                                               ? frmEdit::tr("%1 on").arg(style->accessibleName())
                                               : frmEdit::tr("%1 off").arg(style->accessibleName()));
                return true;
            }
        }
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (tab && ctrl && inBox) {
            const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
            m_window->focusNextPrevChild(!back);
            return true;
        }
        return false;
    }

private:
    frmEdit* m_window;
};

FontNameBox::FontNameBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Watched before the open list's own handling, which closes it and
    // reports the choice.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    // The box also reports a typed name that matches an entry when it is
    // left or Enter is pressed; that is not a pick.
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_fromList)
            return;
        m_fromList = false;
        Q_EMIT Picked();
    });
}

bool FontNameBox::eventFilter(QObject* o, QEvent* e)
{
    bool choosing = e->type() == QEvent::MouseButtonRelease && o == view()->viewport();
    // The open list takes Enter already as a shortcut override.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && o == view()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        choosing = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Select;
    }
    if (choosing) {
        m_fromList = true;
        // A release beside the entries chooses nothing; forget it afterwards.
        QMetaObject::invokeMethod(
            this, [this] { m_fromList = false; }, Qt::QueuedConnection);
    }
    return QComboBox::eventFilter(o, e);
}

void FontNameBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_fromList = true;
        QComboBox::keyPressEvent(e);
        m_fromList = false;
        break;
    default:
        QComboBox::keyPressEvent(e);
    }
}

void EditorComboBox::showPopup()
{
    Q_EMIT DropDown();
    QComboBox::showPopup();
}

frmEdit::frmEdit(QWidget* owner) : CramdeckDialog(owner, tr("Cramdeck Quiz Editor"), 7776, 5748)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowIcon(cramdeckIcon(QStringLiteral("edit")));

    using namespace kit;
    const auto fontBox = [](QWidget* p) { return new FontNameBox(p); };
    const auto dropDown = [](QWidget* p) { return new EditorComboBox(p); };
    // A small button of the toolbar at its column and row.
    const auto cell = [](int column, int row) {
        return Twips{6180 + column * 312, 24 + row * 312, 288, 288};
    };
    // Tab order: the two boxes, the column of buttons, then the toolbar.
    build(this,
          {
              {.name = "rtbA", .kind = Kind::RichText, .accessible = QT_TR_NOOP("Question"), .into = rtbA},
              {.name = "rtbB", .kind = Kind::RichText, .accessible = QT_TR_NOOP("Answer"), .into = rtbB},
              {.name = "cmdLaunch",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&WordPad"),
               .place = {120, 120, 972, 852},
               .accessible = QT_TR_NOOP("Start word processor"),
               .icon = "wordpad",
               .into = cmdLaunch},
              {.name = "cmdNext",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Next"),
               .place = {120, 1032, 972, 852},
               .accessible = QT_TR_NOOP("Next card"),
               .icon = "next",
               .into = cmdNext},
              {.name = "cmdPrevious",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Previous"),
               .place = {120, 1944, 972, 852},
               .accessible = QT_TR_NOOP("Previous card"),
               .icon = "previous",
               .into = cmdPrevious},
              {.name = "cmdRename",
               .kind = Kind::Button,
               .caption = QT_TR_NOOP("&Rename"),
               .place = {120, 2928, 972, 372},
               .accessible = QT_TR_NOOP("Rename list"),
               .boldPoints = 7.8,
               .into = cmdRename},
              {.name = "cmdNextList",
               .kind = Kind::Button,
               .caption = QT_TR_NOOP("Next &List"),
               .place = {120, 3372, 972, 372},
               .boldPoints = 7.8,
               .into = cmdNextList},
              {.name = "cmdDelete",
               .kind = Kind::Button,
               .caption = QT_TR_NOOP("Delete"),
               .place = {120, 3816, 972, 372},
               .accessible = QT_TR_NOOP("Delete card"),
               .boldPoints = 7.8,
               .into = cmdDelete},
              {.name = "cboReadAloudLanguage",
               .kind = Kind::DropDown,
               .place = {96, 4272, 1032, 330},
               .accessible = QT_TR_NOOP("Read-aloud language"),
               .into = cboReadAloudLanguage},
              {.name = "cmdDone",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Done"),
               .place = {120, 4800, 972, 852},
               .icon = "done",
               .into = cmdDone},
              {.name = "cboFontName",
               .kind = Kind::ComboBox,
               .place = {1200, 96, 2040, 330},
               .accessible = QT_TR_NOOP("Font name"),
               .into = cboFontName,
               .make = fontBox},
              {.name = "cboFontSize",
               .kind = Kind::DropDown,
               .place = {3300, 96, 660, 330},
               .accessible = QT_TR_NOOP("Font size"),
               .into = cboFontSize,
               .make = dropDown},
              {.name = "cboFontColor",
               .kind = Kind::DropDown,
               .place = {4020, 96, 1020, 330},
               .accessible = QT_TR_NOOP("Text colour"),
               .into = cboFontColor,
               .make = dropDown},
              {.name = "cboBackGround",
               .kind = Kind::DropDown,
               .place = {5100, 96, 1020, 330},
               .accessible = QT_TR_NOOP("Background colour"),
               .into = cboBackGround,
               .make = dropDown},
              {.name = "cmdBold",
               .kind = Kind::ToolButton,
               .place = cell(0, 0),
               .accessible = QT_TR_NOOP("Bold"),
               .icon = "bold",
               .into = cmdBold},
              {.name = "cmdItalics",
               .kind = Kind::ToolButton,
               .place = cell(1, 0),
               .accessible = QT_TR_NOOP("Italic"),
               .icon = "italic",
               .into = cmdItalics},
              {.name = "cmdUnderline",
               .kind = Kind::ToolButton,
               .place = cell(2, 0),
               .accessible = QT_TR_NOOP("Underline"),
               .icon = "underline",
               .into = cmdUnderline},
              {.name = "cmdStrikethrough",
               .kind = Kind::ToolButton,
               .place = cell(3, 0),
               .accessible = QT_TR_NOOP("Strikethrough"),
               .icon = "strikethrough",
               .into = cmdStrikethrough},
              {.name = "cmdNormal",
               .kind = Kind::ToolButton,
               .caption = QT_TR_NOOP("N"),
               .place = cell(4, 0),
               .accessible = QT_TR_NOOP("Normal"),
               .boldPoints = 7.8,
               .into = cmdNormal},
              {.name = "cmdLeft",
               .kind = Kind::ToolButton,
               .place = cell(0, 1),
               .accessible = QT_TR_NOOP("Left"),
               .icon = "alignleft",
               .into = cmdLeft},
              {.name = "cmdCenter",
               .kind = Kind::ToolButton,
               .place = cell(1, 1),
               .accessible = QT_TR_NOOP("Center"),
               .icon = "aligncenter",
               .into = cmdCenter},
              {.name = "cmdRight",
               .kind = Kind::ToolButton,
               .place = cell(2, 1),
               .accessible = QT_TR_NOOP("Right"),
               .icon = "alignright",
               .into = cmdRight},
              {.name = "cmdBullets",
               .kind = Kind::ToolButton,
               .place = cell(3, 1),
               .accessible = QT_TR_NOOP("Bullets"),
               .icon = "bullets",
               .into = cmdBullets},
              {.name = "cmdFont",
               .kind = Kind::ToolButton,
               .place = cell(4, 1),
               .accessible = QT_TR_NOOP("Font"),
               .icon = "font",
               .into = cmdFont},
              {.name = "lblA",
               .kind = Kind::Label,
               .caption = QT_TR_NOOP("Question"),
               .place = {1320, 480, 1800, 240},
               .boldPoints = 8.4,
               .buddy = "rtbA",
               .into = lblA},
              {.name = "lblB",
               .kind = Kind::Label,
               .caption = QT_TR_NOOP("Answer"),
               .boldPoints = 8.4,
               .buddy = "rtbB",
               .into = lblB},
              {.name = "rtbTemp", .kind = Kind::RichText, .into = rtbTemp},
          });
    setCancelButton(cmdDone);
    QFont launchFont = cmdLaunch->font();
    launchFont.setBold(false);
    cmdLaunch->setFont(launchFont);
    // The scratch box is only a tool of the window.
    rtbTemp->hide();
    hideFromScreenReaders(rtbTemp);
    // The lists have no room for a caption; hovering shows what each chooses.
    for (QComboBox* list :
         std::initializer_list<QComboBox*>{cboFontName, cboFontSize, cboFontColor, cboBackGround})
        list->setToolTip(list->accessibleName());
    for (QComboBox* list : std::initializer_list<QComboBox*>{cboFontSize, cboFontColor, cboBackGround})
        readValueWithName(list);
    // The style buttons show the style at the caret.
    for (QPushButton* b : {cmdBold, cmdItalics, cmdUnderline, cmdStrikethrough})
        b->setCheckable(true);
    CommonDialog1 = std::make_unique<CommonDialog>(this);
    CommonDialog1->FontSize = 12;
    m_announcer = new Announcer(this);

    setUpToolbar();

    connect(cmdNext, &QPushButton::clicked, this, &frmEdit::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmEdit::cmdPrevious_Click);
    connect(cmdNextList, &QPushButton::clicked, this, &frmEdit::cmdNextList_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEdit::cmdDelete_Click);
    connect(cmdRename, &QPushButton::clicked, this, &frmEdit::cmdRename_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmEdit::cmdDone_Click);
    connect(cmdLaunch, &QPushButton::clicked, this, &frmEdit::cmdLaunch_Click);
    connect(rtbA, &RichTextBox::GotFocus, this, [this] { boxGotFocus(true); });
    connect(rtbB, &RichTextBox::GotFocus, this, [this] { boxGotFocus(false); });
    buildSheetMenus();
    connect(rtbA, &RichTextBox::SelChange, this, [this] {
        if (editorBoolBoxA()) {
            mirrorBox(rtbA);
            showStyleAtCaret();
        }
    });
    connect(rtbB, &RichTextBox::SelChange, this, [this] {
        if (!editorBoolBoxA()) {
            mirrorBox(rtbB);
            showStyleAtCaret();
        }
    });

    m_keyPreview = new KeyPreview(this);
    // The window has no default button: Enter in a list or on a button must
    // not start the word processor or step to another card.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    load();
    m_readAloudLanguage = new ReadAloudLanguageBox(cboReadAloudLanguage, this);
    // The author can start typing the info card at once.
    rtbA->SetFocus();
}

frmEdit::~frmEdit() = default;

void showEditor(QWidget* owner)
{
    const QuizDocument& doc = module1().doc;
    if (!doc.boolFileOpen || doc.intList < 0 || doc.intList > doc.intLastList())
        return;
    frmEdit editor(owner);
    editor.exec();
}

void frmEdit::setUpToolbar()
{
    keepViewLegible(cboFontColor);
    keepViewLegible(cboBackGround);

    // A user's choice runs the handling even when the entry does not change,
    // so picking the shown size applies it to a mixed selection.
    for (QComboBox* list : {static_cast<QComboBox*>(cboFontSize), static_cast<QComboBox*>(cboFontColor),
                            static_cast<QComboBox*>(cboBackGround)})
        connect(list, &QComboBox::activated, this, [this, list] { runListHandler(list); });
    // A value stepped to on the keyboard: the list keeps the focus, and a
    // screen reader does not read its new name.
    for (QComboBox* list : {static_cast<QComboBox*>(cboFontSize), static_cast<QComboBox*>(cboFontColor),
                            static_cast<QComboBox*>(cboBackGround)})
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
            if (list->hasFocus() && !list->view()->isVisible())
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(list))
                    m_announcer->say(i->text(QAccessible::Name));
        });
    connect(cboFontColor, &EditorComboBox::DropDown, this, &frmEdit::cboFontColor_DropDown);
    connect(cboFontName, &FontNameBox::Picked, this, &frmEdit::reformatSelection);

    connect(cmdBold, &QPushButton::clicked, this,
            [this] { toggle(&RichTextBox::SelBold, &RichTextBox::setSelBold); });
    connect(cmdItalics, &QPushButton::clicked, this,
            [this] { toggle(&RichTextBox::SelItalic, &RichTextBox::setSelItalic); });
    connect(cmdUnderline, &QPushButton::clicked, this,
            [this] { toggle(&RichTextBox::SelUnderline, &RichTextBox::setSelUnderline); });
    connect(cmdStrikethrough, &QPushButton::clicked, this,
            [this] { toggle(&RichTextBox::SelStrikeThru, &RichTextBox::setSelStrikeThru); });
    connect(cmdBullets, &QPushButton::clicked, this,
            [this] { toggle(&RichTextBox::SelBullet, &RichTextBox::setSelBullet); });
    connect(cmdNormal, &QPushButton::clicked, this, &frmEdit::cmdNormal_Click);
    connect(cmdLeft, &QPushButton::clicked, this, [this] { align(0); });
    connect(cmdCenter, &QPushButton::clicked, this, [this] { align(2); });
    connect(cmdRight, &QPushButton::clicked, this, [this] { align(1); });
    connect(cmdFont, &QPushButton::clicked, this, &frmEdit::cmdFont_Click);
}

void frmEdit::load()
{
    const Module1& m = module1();
    const QuizDocument& doc = m.doc;
    m_boolLoaded = false;
    m_intRecord = 0;
    const Card& info = doc.card(doc.intList, 0);
    rtbA->setTextRTF(info.varQuestion);
    rtbB->setTextRTF(info.varAnswer);
    setCaption();

    rtbA->setLeft(1200);
    rtbA->setTop(720);
    if (m.settings.boolOverUnder) {
        rtbA->setWidth(6492);
        rtbA->setHeight(2292);
        lblB->setGeometry(twipsRect(1320, 3120, 1800, 240));
        rtbB->setLeft(1200);
        rtbB->setTop(3360);
        rtbB->setWidth(6492);
        rtbB->setHeight(2292);
    } else {
        rtbA->setWidth(3182);
        rtbA->setHeight(4932);
        lblB->setGeometry(twipsRect(4630, 480, 1800, 240));
        rtbB->setLeft(4510);
        rtbB->setTop(720);
        rtbB->setWidth(3182);
        rtbB->setHeight(4932);
    }

    cboFontSize->addItems(fontSizeEntries());
    selectEntry(cboFontSize, 0);
    for (int i = 0; i < m.colours.intColorCount; ++i) {
        cboFontColor->addItem(m.colours.strColorName[size_t(i)]);
        cboBackGround->addItem(m.colours.strColorName[size_t(i)]);
    }
    selectEntry(cboFontColor, 0);
    selectEntry(cboBackGround, displayColourIndex(info.intColorA));
    rtbA->setBackColor(m.colours.colourFor(info.intColorA));
    rtbB->setBackColor(m.colours.colourFor(info.intColorB));

    // Filling the list would show its first font; keep what mirroring set.
    const QString shownName = cboFontName->currentText();
    const QStringList families = fontNameEntries(QFontDatabase::families());
    cboFontName->addItems(families);
    // The closed box is narrow; its open list is as wide as its longest name.
    QAbstractItemView* view = cboFontName->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (const QString& name : families)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    const QStyle* style = view->style();
    view->setMinimumWidth(widest + 2 * metrics.averageCharWidth() +
                          style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    cboFontName->setCurrentIndex(-1);
    cboFontName->setEditText(shownName);
    m_boolLoaded = true;
    showListsForCard();
}

RichTextBox* frmEdit::activeBox() const
{
    return editorBoolBoxA() ? rtbA : rtbB;
}

void frmEdit::buildSheetMenus()
{
    // What the commands work on is the list as shown, edits included.
    auto print = [this](Worksheet::Kind kind) {
        return [this, kind] {
            storeCurrentCard();
            CommonDialog dialog(this);
            SheetCommands::printWorksheet(this, dialog, module1().doc.intList, kind);
        };
    };
    auto text = [](const char* t) { return [t] { return tr(t); }; };
    const std::vector<SheetCommands::MenuCommand> commands = {
        {QStringLiteral("mnuImportSheet"), tr("&Import Cards from a Spreadsheet..."),
         text(QT_TR_NOOP("Add the cards of a spreadsheet to the end of this List.")),
         [this] {
             storeCurrentCard();
             CommonDialog dialog(this);
             if (SheetCommands::importIntoList(this, dialog, module1().doc.intList))
                 setCaption();
         }},
        {QStringLiteral("mnuExportList"), tr("E&xport List as CSV..."),
         text(QT_TR_NOOP("Save this List for a spreadsheet.")),
         [this] {
             storeCurrentCard();
             CommonDialog dialog(this);
             SheetCommands::exportList(this, dialog, module1().doc.intList);
         }},
        {QStringLiteral("mnuPrintTable"), tr("Print &Worksheet..."),
         text(QT_TR_NOOP("Print this List: questions beside answers.")), print(Worksheet::Kind::Table)},
        {QStringLiteral("mnuPrintKey"), tr("Print Questions with Answer &Key..."),
         text(QT_TR_NOOP("Print the questions, with the answers on a last page.")),
         print(Worksheet::Kind::AnswerKey)}};
    SheetCommands::addContextMenu(rtbA->textEdit(), nullptr, commands);
    SheetCommands::addContextMenu(rtbB->textEdit(), nullptr, commands);
}

void frmEdit::setCaption()
{
    const QuizDocument& doc = module1().doc;
    setWindowTitle(editorCaption(doc, m_intRecord));
    // The title is not read again on a step; the focused box's new name is.
    const int last = doc.list(doc.intList).intLastCard();
    kit::setAccessibleName(rtbA, cardBoxName(tr("Question"), m_intRecord, last));
    kit::setAccessibleName(rtbB, cardBoxName(tr("Answer"), m_intRecord, last));
}

void frmEdit::showStyleAtCaret()
{
    const RichTextBox* box = activeBox();
    // A mixed selection shows as off, as the toggle treats it.
    cmdBold->setChecked(box->SelBold().value_or(false));
    cmdItalics->setChecked(box->SelItalic().value_or(false));
    cmdUnderline->setChecked(box->SelUnderline().value_or(false));
    cmdStrikethrough->setChecked(box->SelStrikeThru().value_or(false));
}

bool frmEdit::storeCurrentCard()
{
    const std::optional<CardSide> tooLong =
        storeCardSides(module1().doc, m_intRecord, rtbA->TextRTF(), rtbB->TextRTF());
    if (!tooLong)
        return true;
    const bool question = *tooLong == CardSide::Question;
    showMessage(question ? twoLines(QT_TRANSLATE_NOOP("Cramdeck", "Question too long!"),
                                    QT_TRANSLATE_NOOP("Cramdeck", "Please shorten it."))
                         : twoLines(QT_TRANSLATE_NOOP("Cramdeck", "Answer too long!"),
                                    QT_TRANSLATE_NOOP("Cramdeck", "Please shorten it.")),
                this);
    // The author stays on the card, in the side to shorten.
    (question ? rtbA : rtbB)->SetFocus();
    return false;
}

void frmEdit::showCurrentCard()
{
    const Module1& m = module1();
    const Card& card = m.doc.card(m.doc.intList, m_intRecord);
    rtbA->setTextRTF(card.varQuestion);
    rtbA->setBackColor(m.colours.colourFor(card.intColorA));
    rtbB->setTextRTF(card.varAnswer);
    rtbB->setBackColor(m.colours.colourFor(card.intColorB));
    setCaption();
    showListsForCard();
}

void frmEdit::showListsForCard()
{
    // However the card was reached (a button, its key while a box keeps the
    // focus, opening), the lists show its active side and that box's caret.
    const Module1& m = module1();
    const Card& card = m.doc.card(m.doc.intList, m_intRecord);
    const int index = displayColourIndex(editorBoolBoxA() ? card.intColorA : card.intColorB);
    {
        const bool outer = m_mirroring;
        m_mirroring = true;
        selectEntry(cboBackGround, index);
        m_mirroring = outer;
    }
    mirrorBox(activeBox());
    showStyleAtCaret();
}

void frmEdit::cmdNext_Click()
{
    if (!storeCurrentCard())
        return;
    m_intRecord = nextRecord(module1().doc, m_intRecord);
    // The box takes the focus before it is filled, so a screen reader that
    // follows the focus from the button hears the move, with the card's
    // number in the box's name (filled first, it would take the box as
    // focused already and say nothing).
    setCaption();
    // Its key pressed in the question box leaves the focus there, and a
    // screen reader does not read a box that keeps the focus again.
    const bool stays = rtbA->textEdit()->hasFocus();
    rtbA->SetFocus();
    showCurrentCard();
    if (stays)
        m_announcer->say(rtbA->accessibleName());
}

void frmEdit::cmdPrevious_Click()
{
    if (!storeCurrentCard())
        return;
    m_intRecord = previousRecord(module1().doc, m_intRecord);
    // The box takes the focus before it is filled, so a screen reader that
    // follows the focus from the button hears the move, with the card's
    // number in the box's name (filled first, it would take the box as
    // focused already and say nothing).
    setCaption();
    // Its key pressed in the question box leaves the focus there, and a
    // screen reader does not read a box that keeps the focus again.
    const bool stays = rtbA->textEdit()->hasFocus();
    rtbA->SetFocus();
    showCurrentCard();
    if (stays)
        m_announcer->say(rtbA->accessibleName());
}

void frmEdit::cmdNextList_Click()
{
    if (!storeCurrentCard())
        return;
    moveToNextList(module1().doc);
    m_intRecord = 0;
    showCurrentCard();
    m_readAloudLanguage->showList();
}

void frmEdit::cmdDelete_Click()
{
    if (!canDeleteRecord(m_intRecord)) {
        showMessage(twoLines(QT_TRANSLATE_NOOP("Cramdeck", "You cannot delete"),
                             QT_TRANSLATE_NOOP("Cramdeck", "this one.")),
                    this);
        return;
    }
    if (!confirmDelete(twoLines(QT_TRANSLATE_NOOP("Cramdeck", "Are you sure you want"),
                                QT_TRANSLATE_NOOP("Cramdeck", "to delete this one?")),
                       this))
        return;
    m_intRecord = deleteRecord(module1().doc, m_intRecord);
    showCurrentCard();
}

void frmEdit::cmdRename_Click()
{
    const QuizDocument& doc = module1().doc;
    const QString before = doc.list(doc.intList).strListName;
    if (renameCurrentList(this))
        m_readAloudLanguage->listRenamed(before, doc.list(doc.intList).strListName);
    setCaption();
}

bool frmEdit::saveKey()
{
    // A side too long to store leaves the rest of the document to be saved.
    const bool stored = storeCurrentCard();
    QuizDocument& doc = module1().doc;
    doc.boolModified = true;
    bool changed = false;
    saveQuizFile(this, &changed);
    if (changed) {
        // Another computer's work came in: the card on show is the one the
        // document holds now, in the list as it now is.
        m_intRecord = std::clamp(m_intRecord, 0, int(doc.list(doc.intList).intLastCard()));
        showCurrentCard();
        m_readAloudLanguage->showList();
    }
    return stored;
}

void frmEdit::cmdDone_Click()
{
    if (saveKey())
        closeWindow();
}

void frmEdit::cmdLaunch_Click()
{
    if (!startWordProcessor())
        showMessage(tr("Error Loading Editor!"), this);
}

void frmEdit::boxGotFocus(bool boxA)
{
    editorBoolBoxA() = boxA;
    (boxA ? rtbB : rtbA)->setSelLength(0);
    // The lists now follow this box: its side's background and its caret.
    showListsForCard();
}

void frmEdit::selectEntry(QComboBox* list, int index)
{
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    runListHandler(list);
}

void frmEdit::runListHandler(QComboBox* list)
{
    if (list == cboFontSize)
        cboFontSize_Click();
    else if (list == cboFontColor)
        cboFontColor_Click();
    else if (list == cboBackGround)
        cboBackGround_Click();
}

void frmEdit::cboFontSize_Click()
{
    const int index = cboFontSize->currentIndex();
    // Showing the caret's size is no choice: the text keeps its own size.
    if (!m_boolLoaded || index < 0 || m_mirroring)
        return;
    RichTextBox* box = activeBox();
    box->setSelFontSize(fontSizeForEntry(index));
    box->SetFocus();
}

void frmEdit::cboFontColor_Click()
{
    if (!m_boolLoaded)
        return;
    const ColourTable& colours = module1().colours;
    const int index = cboFontColor->currentIndex();
    const int32_t c = index >= 0 ? colours.lngColor[size_t(index)] : 0;
    setListText(cboFontColor, c);
    setListText(cboBackGround, c);
    // Showing the caret's colour only previews it in the lists.
    if (m_mirroring)
        return;
    RichTextBox* box = activeBox();
    box->setSelColor(c);
    box->SetFocus();
}

void frmEdit::cboFontColor_DropDown()
{
    setListText(cboFontColor, 0);
}

void frmEdit::cboBackGround_Click()
{
    Module1& m = module1();
    const int index = cboBackGround->currentIndex();
    const int32_t back = m.colours.colourFor(int16_t(index));
    setListBack(cboFontColor, back);
    setListBack(cboBackGround, back);
    // Following the shown card paints the lists only, and leaves the focus
    // where it is, so that Next List and Delete keep it on their buttons.
    if (!m_boolLoaded || index < 0 || m_mirroring)
        return;
    Card& card = m.doc.card(m.doc.intList, m_intRecord);
    int16_t& stored = editorBoolBoxA() ? card.intColorA : card.intColorB;
    // A foreign index outside the table shows as White; it is kept until
    // another colour is chosen for it.
    if (displayColourIndex(stored) != index)
        stored = int16_t(index);
    RichTextBox* box = activeBox();
    box->setBackColor(back);
    box->SetFocus();
}

void frmEdit::toggle(std::optional<bool> (RichTextBox::*get)() const, void (RichTextBox::*set)(bool))
{
    RichTextBox* box = activeBox();
    // A mixed selection counts as off, so it becomes all on.
    const bool on = (box->*get)().value_or(false);
    (box->*set)(!on);
    box->SetFocus();
    showStyleAtCaret();
}

void frmEdit::cmdNormal_Click()
{
    RichTextBox* box = activeBox();
    box->setSelBold(false);
    box->setSelItalic(false);
    box->setSelStrikeThru(false);
    box->setSelUnderline(false);
    box->SetFocus();
    showStyleAtCaret();
}

void frmEdit::align(int alignment)
{
    RichTextBox* box = activeBox();
    box->setSelAlignment(alignment);
    box->SetFocus();
}

void frmEdit::reformatSelection()
{
    RichTextBox* box = activeBox();
    m_reformatting = true;
    rtbTemp->setTextRTF(box->SelRTF());
    const int start = box->SelStart();
    const int len = box->SelLength();
    if (len != 0) {
        const QString name = cboFontName->currentText();
        rtbTemp->setFontName(name);
        rtbTemp->setFontCharset(2);
        rtbTemp->setFontSize(fontSizeForEntry(std::max(0, cboFontSize->currentIndex())));
        rtbTemp->setSelStart(0);
        rtbTemp->setSelLength(len);
        rtbTemp->setSelFontName(name);
        box->setSelRTF(rtbTemp->SelRTF());
        box->setSelStart(start);
        box->setSelLength(len);
    }
    m_reformatting = false;
    box->SetFocus();
    mirrorBox(box);
    showStyleAtCaret();
}

void frmEdit::cmdFont_Click()
{
    RichTextBox* box = activeBox();
    m_reformatting = true;
    rtbTemp->setTextRTF(box->SelRTF());
    const int len = box->SelLength();
    if (len == 0) {
        m_reformatting = false;
        showMessage(tr("You must select text first."), this);
        box->SetFocus();
        return;
    }
    CommonDialog& dlg = *CommonDialog1;
    dlg.Flags = CommonDialog::CFScreenFonts | CommonDialog::CFPrinterFonts | CommonDialog::CFEffects;
    if (dlg.ShowFont()) {
        rtbTemp->setFontName(dlg.FontName);
        rtbTemp->setFontSize(dlg.FontSize);
        rtbTemp->setFontBold(dlg.FontBold);
        rtbTemp->setFontItalic(dlg.FontItalic);
        rtbTemp->setFontStrikethrough(dlg.FontStrikethru);
        rtbTemp->setFontUnderline(dlg.FontUnderline);
        rtbTemp->setFontCharset(2);
        rtbTemp->setSelStart(0);
        rtbTemp->setSelLength(len);
        rtbTemp->setSelColor(dlg.Color);
        box->setSelRTF(rtbTemp->SelRTF());
    }
    m_reformatting = false;
    box->SetFocus();
    mirrorBox(box);
    showStyleAtCaret();
}

void frmEdit::mirrorBox(RichTextBox* box)
{
    if (m_mirroring || m_reformatting)
        return;
    m_mirroring = true;
    const ListMirror lists =
        ::mirrorSelection(module1().colours, box->SelColor(), box->SelFontName(), box->SelFontSize());
    if (lists.colourEntry)
        selectEntry(cboFontColor, *lists.colourEntry);
    // Set only when it differs: each setting tells a screen reader of a
    // replaced text, and one caret move after another floods it.
    if (lists.fontName && cboFontName->currentText() != *lists.fontName)
        cboFontName->setEditText(*lists.fontName);
    if (lists.sizeEntry)
        selectEntry(cboFontSize, *lists.sizeEntry);
    m_mirroring = false;
}
