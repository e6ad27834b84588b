// SPDX-License-Identifier: GPL-3.0-or-later
#include "RichTextBox.h"

#include "PlainText.h"
#include "RtfFormat.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "SafeFile.h"
#include "WindowKit.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QMimeData>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The lowest byte is red and the third is blue, so 0xFF0000 is pure blue. Bits above the third
// byte are ignored.
QColor colourFrom(int32_t v)
{
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

int32_t colourValue(const QColor& c)
{
    // The reverse of colourFrom, without the alpha: red 255, green 128 and blue 0 give 255 + 128 *
    // 256 = 33023.
    return int32_t(c.red()) | (int32_t(c.green()) << 8) | (int32_t(c.blue()) << 16);
}

// Walks the character formats of the selection (or the caret's format) and
// gives the one value they share, or none when they differ.
template <class T, class Get> std::optional<T> commonValue(const QTextEdit* edit, Get get)
{
    const QTextCursor c = edit->textCursor();
    if (!c.hasSelection())
        return get(edit->currentCharFormat());
    const int from = c.selectionStart();
    const int to = c.selectionEnd();
    const QTextDocument* doc = edit->document();
    std::optional<T> value;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // The selection runs from from up to, but not including, to. For 5 to 10, a fragment
            // that ends at 5 or starts at 10 has no selected character and must not make the
            // values differ.
            if (!f.isValid() || f.position() + f.length() <= from || f.position() >= to)
                continue;
            const T v = get(f.charFormat());
            if (!value)
                value = v;
            else if (!(*value == v))
                return std::nullopt;
        }
    }
    // A selection that covers only paragraph breaks has no fragments to ask, so the caret's format
    // answers.
    if (!value)
        return get(edit->currentCharFormat());
    return value;
}

template <class T, class Get> std::optional<T> commonBlockValue(const QTextEdit* edit, Get get)
{
    // Paragraph formats belong to whole paragraphs, so no selection is needed: with just a caret,
    // from equals to and its own paragraph is the one asked.
    const QTextCursor c = edit->textCursor();
    const QTextDocument* doc = edit->document();
    const int from = c.selectionStart();
    const int to = c.selectionEnd();
    std::optional<T> value;
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        const T v = get(b);
        if (!value)
            value = v;
        else if (!(*value == v))
            return std::nullopt;
        // Stops after the paragraph that holds the end of the selection. One that starts exactly
        // at to still counts: with a first paragraph of length 6 and to at 6, 0 + 6 > 6 is false
        // and the second is read too.
        if (b.position() + b.length() > to)
            break;
    }
    return value;
}

// Copy and paste carry RTF, through our own reader and writer, so formatting
// moves between boxes and word processors; other rich formats (HTML, images)
// arrive as their plain text.
class RtfEdit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        // Offers the selection both as plain text and as RTF, so the receiver can take the form it
        // understands. Qt takes ownership of the returned object.
        auto* data = new QMimeData;
        const QTextCursor c = textCursor();
        QString text = c.selection().toPlainText();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        data->setText(text);
        data->setData(QStringLiteral("text/rtf"),
                      rtf::writeRange(document(), c.selectionStart(), c.selectionEnd()));
        return data;
    }

    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        // Content with neither RTF nor text, such as a bare picture, is refused here.
        return source->hasFormat(QStringLiteral("text/rtf")) ||
               source->hasFormat(QStringLiteral("application/rtf")) || source->hasText();
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        for (const QString& type : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
            if (!source->hasFormat(type))
                continue;
            QTextCursor c = textCursor();
            // Only NotRtf moves on to the next type. With any other status the reader's result
            // stands, and falling through would insert the content a second time.
            if (rtf::readInto(source->data(type), c).status != rtf::ReadStatus::NotRtf) {
                setTextCursor(c);
                ensureCursorVisible();
                return;
            }
        }
        // Reached when no RTF was offered or none of it could be read as such. As the box does not
        // accept rich text, Qt inserts the plain text.
        QTextEdit::insertFromMimeData(source);
    }
};

// Whether merging modifier into the selection would change any text.
bool changesChars(const QTextCursor& c, const QTextCharFormat& modifier)
{
    const int from = c.selectionStart();
    const int to = c.selectionEnd();
    for (QTextBlock b = c.document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        if (b.length() == 1)
            return true; // an empty paragraph keeps the format as its own
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.position() + f.length() <= from || f.position() >= to)
                continue;
            // The merge is tried on a copy, so a value the fragment already has counts as no
            // change.
            QTextCharFormat merged = f.charFormat();
            merged.merge(modifier);
            if (merged != f.charFormat())
                return true;
        }
    }
    return false;
}

// The same test for paragraph formats. It asks each paragraph the selection touches, including the
// one it ends in, or the caret's paragraph when nothing is selected.
bool changesBlocks(const QTextCursor& c, const QTextBlockFormat& modifier)
{
    const int to = c.selectionEnd();
    for (QTextBlock b = c.document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        QTextBlockFormat merged = b.blockFormat();
        merged.merge(modifier);
        if (merged != b.blockFormat())
            return true;
        if (b.position() + b.length() > to)
            break;
    }
    return false;
}

// Charset 2 (symbol) tells every RTF reader to take the text's bytes as
// glyph numbers of a symbol font, so other programs show a text font under it
// as symbols or empty boxes. Text in a font this system knows gets it only
// when that font is a symbol font; a name we cannot look up keeps the charset
// asked for, as it may be a symbol font installed elsewhere.
int charsetForFont(const QString& family, int charset)
{
    constexpr int kSymbolCharset = 2;
    constexpr int kAnsiCharset = 0;
    // Only charset 2 with a known font is judged further: it stays 2 for a symbol font and becomes
    // 0 for a text font. Charset 238, or 2 with an unknown font, comes back as it was.
    if (charset != kSymbolCharset || !QFontDatabase::families().contains(family))
        return charset;
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol) ? kSymbolCharset
                                                                                 : kAnsiCharset;
}

} // namespace

// Wraps the edit in a plain widget that fills itself with it and passes the focus on. The colour
// and the empty document are set before the signals are connected, so building the box does not
// emit SelChange.
RichTextBox::RichTextBox(const QString& objectName, QWidget* parent)
    : QWidget(parent), m_edit(new RtfEdit(this))
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    m_edit->setObjectName(objectName + QStringLiteral("_edit"));
    m_edit->setAcceptRichText(false); // pasted content arrives as text, like typed text
    // Tab moves on to the next control, as in the other windows' boxes;
    // tab characters come from code (the results report) or from pasting.
    m_edit->setTabChangesFocus(true);
    m_edit->setAccessibleName(objectName);
    setFocusProxy(m_edit);
    // Both need the filter: focus events go to the edit itself, paint events to its viewport.
    m_edit->installEventFilter(this);
    m_edit->viewport()->installEventFilter(this);
    setBackColor(m_backColor);
    resetEmpty();
    // One move of the caret can raise both signals; noteSelection reports the same selection just
    // once.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] { noteSelection(); });
    connect(m_edit, &QTextEdit::selectionChanged, this, [this] { noteSelection(); });
    // Any edit or change of format makes the kept RTF stale. Code that wants it kept must
    // therefore avoid changes that have no effect, as applySel does.
    connect(m_edit->document(), &QTextDocument::contentsChange, this, [this] { m_loadedRtf.clear(); });
}

QTextCharFormat RichTextBox::baseFormat() const
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{m_font.Name});
    f.setFontPointSize(m_font.Size);
    f.setFontWeight(m_font.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m_font.Italic);
    f.setFontUnderline(m_font.Underline);
    f.setFontStrikeOut(m_font.Strikethrough);
    // Qt's character format has no charset of its own, so it travels in a property that the text
    // carries along.
    f.setProperty(rtf::kCharsetProperty, charsetForFont(m_font.Name, m_font.Charset));
    return f;
}

void RichTextBox::resetEmpty()
{
    QTextDocument* doc = m_edit->document();
    QFont base(m_font.Name);
    base.setPointSizeF(m_font.Size);
    doc->setDefaultFont(base);
    doc->clear();
    const QTextCharFormat f = baseFormat();
    QTextCursor c(doc);
    // An empty document has no characters to hold a format. The paragraph's own format keeps it in
    // the document, and the edit's current format, set below, gives it to the next typed text.
    c.setBlockCharFormat(f);
    m_edit->setTextCursor(c);
    m_edit->setCurrentCharFormat(f);
}

QByteArray RichTextBox::TextRTF() const
{
    // Until something changes, the caller gets back exactly the bytes it set, not a rewritten form
    // of them.
    if (!m_loadedRtf.isEmpty())
        return m_loadedRtf;
    return rtf::writeDocument(m_edit->document());
}

void RichTextBox::setTextRTF(const QByteArray& text)
{
    // Holds back SelChange while the content is replaced; one forced report follows when all is in
    // place.
    m_quiet = true;
    // A shown box would lay out every line of the new text at once. With no
    // page size the layout waits; restoring it lays the text out from the
    // top as it is needed, so a long side costs about what reading it does.
    QTextDocument* doc = m_edit->document();
    const QSizeF page = doc->pageSize();
    doc->setPageSize(QSizeF(0, 0));
    // New content starts a new history: undo cannot take it away again.
    doc->setUndoRedoEnabled(false);
    resetEmpty();
    // Text that is not RTF goes in as plain text in the base format. Empty input leaves the
    // document as resetEmpty made it.
    if (!text.isEmpty() && rtf::readDocument(text, doc).status == rtf::ReadStatus::NotRtf)
        insertPlainText(text);
    doc->setUndoRedoEnabled(true);
    QTextCursor c(doc);
    m_edit->setTextCursor(c);
    // This must come after the content is in, because each change on the way there clears
    // m_loadedRtf through contentsChange.
    if (rtf::looksLikeRtf(text))
        m_loadedRtf = text;
    // Has to be lifted before the call below, since noteSelection returns at once while m_quiet is
    // set, even when forced.
    m_quiet = false;
    noteSelection(true);
    doc->setPageSize(page);
    // Qt lays out the rest in small steps on a timer, which leaves a long
    // side unfinished for several ticks; once the visible part is painted
    // the rest is laid out in one go.
    m_finishLayout = true;
}

QByteArray RichTextBox::SelRTF() const
{
    const QTextCursor c = m_edit->textCursor();
    return rtf::writeRange(m_edit->document(), c.selectionStart(), c.selectionEnd());
}

void RichTextBox::setSelRTF(const QByteArray& text)
{
    m_quiet = true;
    QTextCursor c = m_edit->textCursor();
    // The bytes themselves decide the path. RTF replaces the selection with its own formats,
    // anything else takes the caret's format.
    if (rtf::looksLikeRtf(text)) {
        rtf::readInto(text, c);
        m_edit->setTextCursor(c);
    } else {
        insertPlainText(text);
    }
    m_quiet = false;
    noteSelection(true);
}

// Plain text replaces the selection in the caret's format.
void RichTextBox::insertPlainText(const QByteArray& bytes)
{
    QTextCursor c = m_edit->textCursor();
    rtf::insertPlainText(c, bytes);
    m_edit->setTextCursor(c);
}

QString RichTextBox::Text() const
{
    return rtf::plainText(m_edit->document());
}

int RichTextBox::SelStart() const
{
    return m_edit->textCursor().selectionStart();
}

void RichTextBox::setSelStart(int pos)
{
    QTextCursor c = m_edit->textCursor();
    // The count includes the document's final paragraph mark, so the last place for the caret is
    // one less: "abc" counts 4 and ends at 3.
    const int end = m_edit->document()->characterCount() - 1;
    // Moving without an anchor drops the selection, so a caller sets the start first and the
    // length after it.
    c.setPosition(std::clamp(pos, 0, end));
    m_edit->setTextCursor(c);
    noteSelection();
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = m_edit->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor c = m_edit->textCursor();
    const int end = m_edit->document()->characterCount() - 1;
    const int start = c.selectionStart();
    c.setPosition(start);
    // The start becomes the anchor. In a text of 10, start 8 with length 5 stops at 10. A negative
    // length selects backwards: start 5 with length -2 covers 3 to 5, and SelStart is then 3.
    c.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(c);
    noteSelection();
}

// The way the character setters of the selection reach the text. The modifier holds only the
// properties to change, and merging leaves the others as they are.
void RichTextBox::applySel(const QTextCharFormat& modifier)
{
    QTextCursor c = m_edit->textCursor();
    if (c.hasSelection()) {
        // Setting what is already there changes nothing, so the content
        // keeps counting as unchanged (and the RTF as set is kept).
        if (!changesChars(c, modifier))
            return;
        // A selection that ends with a paragraph break leaves the next
        // paragraph's own format alone: text typed there is not changed.
        const QTextBlock after = m_edit->document()->findBlock(c.selectionEnd());
        // With paragraphs "ab" and "cd", selecting 0 to 3 takes in the first break and ends where
        // "cd" starts, at 3. The format of that second paragraph is copied before the merge and
        // put back after it.
        const bool endsAtBreak = after.position() == c.selectionEnd();
        const QTextCharFormat kept = after.charFormat();
        c.mergeCharFormat(modifier);
        if (endsAtBreak)
            QTextCursor(after).setBlockCharFormat(kept);
        m_edit->setTextCursor(c);
    } else {
        // The caret's format is what the next typed text gets; an empty
        // paragraph keeps it as its own.
        if (c.block().length() == 1)
            c.mergeBlockCharFormat(modifier);
        // Needed beside the paragraph's format: this one is what typing uses now, the other stays
        // with the empty paragraph when the caret leaves it.
        m_edit->mergeCurrentCharFormat(modifier);
    }
}

std::optional<bool> RichTextBox::SelBold() const
{
    // Weights from DemiBold up read as bold, though setSelBold itself writes only Bold or Normal.
    return commonValue<bool>(m_edit,
                             [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}
void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applySel(f);
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return commonValue<bool>(m_edit, [](const QTextCharFormat& f) { return f.fontItalic(); });
}
void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    applySel(f);
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return commonValue<bool>(m_edit, [](const QTextCharFormat& f) { return f.fontUnderline(); });
}
void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    applySel(f);
}

std::optional<bool> RichTextBox::SelStrikeThru() const
{
    return commonValue<bool>(m_edit, [](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}
void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    applySel(f);
}

std::optional<bool> RichTextBox::SelBullet() const
{
    // Only disc lists count as bullets; a paragraph in a numbered list gives false.
    return commonBlockValue<bool>(m_edit, [](const QTextBlock& b) {
        return b.textList() && b.textList()->format().style() == QTextListFormat::ListDisc;
    });
}
void RichTextBox::setSelBullet(bool on)
{
    QTextCursor c = m_edit->textCursor();
    // Makes the whole change one undo step, however many paragraphs it touches.
    c.beginEditBlock();
    if (on) {
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        lf.setIndent(1);
        c.createList(lf);
    } else {
        const int from = c.selectionStart();
        const int to = c.selectionEnd();
        for (QTextBlock b = m_edit->document()->findBlock(from); b.isValid(); b = b.next()) {
            // Takes the paragraph out of a list of any style, numbered ones included.
            if (QTextList* l = b.textList()) {
                l->remove(b);
                QTextCursor bc(b);
                // Read after remove, not before: an earlier copy would still name the list and put
                // the paragraph back into it. Removal also hands the list's indent to the
                // paragraph, so that is set to 0 here.
                QTextBlockFormat bf = bc.blockFormat();
                bf.setIndent(0);
                bc.setBlockFormat(bf);
            }
            if (b.position() + b.length() > to)
                break;
        }
    }
    c.endEditBlock();
}

std::optional<int32_t> RichTextBox::SelColor() const
{
    return commonValue<int32_t>(m_edit, [](const QTextCharFormat& f) {
        if (f.foreground().style() == Qt::NoBrush)
            return int32_t(0); // automatic text is black
        return colourValue(f.foreground().color());
    });
}
void RichTextBox::setSelColor(int32_t colour)
{
    QTextCharFormat f;
    f.setForeground(colourFrom(colour));
    applySel(f);
}

std::optional<QString> RichTextBox::SelFontName() const
{
    // The lambda below holds this by reference, which is fine because commonValue has finished
    // with it before this method returns.
    const QString fallback = m_edit->document()->defaultFont().family();
    return commonValue<QString>(m_edit, [&fallback](const QTextCharFormat& f) {
        const QStringList names = f.fontFamilies().toStringList();
        return names.isEmpty() || names.first().isEmpty() ? fallback : names.first();
    });
}
void RichTextBox::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    applySel(f);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double fallback = m_edit->document()->defaultFont().pointSizeF();
    return commonValue<double>(m_edit, [fallback](const QTextCharFormat& f) {
        // A size of 0 means the text sets none itself, so it shows in the document's default size.
        return f.fontPointSize() > 0 ? f.fontPointSize() : fallback;
    });
}
void RichTextBox::setSelFontSize(double points)
{
    // Written this way round so that NaN is refused along with zero and negative sizes.
    if (!(points > 0))
        return;
    QTextCharFormat f;
    f.setFontPointSize(std::min(points, 1638.0));
    applySel(f);
}

std::optional<int> RichTextBox::SelAlignment() const
{
    return commonBlockValue<int>(
        m_edit, [](const QTextBlock& b) { return rtf::alignmentCode(b.blockFormat().alignment()); });
}
void RichTextBox::setSelAlignment(int alignment)
{
    QTextBlockFormat f;
    // 1 is right and 2 is centred; every other value, 0 included, is left.
    f.setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    QTextCursor c = m_edit->textCursor();
    // A merge that changes nothing could still count as an edit and drop the kept RTF, so it is
    // skipped.
    if (changesBlocks(c, f))
        c.mergeBlockFormat(f);
}

void RichTextBox::setSelTabCount(int count)
{
    count = std::clamp(count, 0, 32);
    // New stops start at the default half-inch spacing until they are set.
    while (int(m_tabs.size()) < count)
        m_tabs.push_back(720 * (int(m_tabs.size()) + 1));
    // Cuts off surplus stops. Going from none to 3 gives 720, 1440 and 2160; going back to 1 keeps
    // the first.
    m_tabs.resize(size_t(count));
    applyTabs();
}

void RichTextBox::setSelTabs(int index, int twipsPos)
{
    // A stop must exist before it can be moved, so setSelTabCount comes first; an index outside
    // the count is ignored.
    if (index < 0 || index >= int(m_tabs.size()))
        return;
    m_tabs[size_t(index)] = std::max(0, twipsPos);
    applyTabs();
}

void RichTextBox::applyTabs()
{
    // A copy is sorted, so the indexes the caller uses for setSelTabs keep their meaning even when
    // the positions are set out of order.
    std::vector<int> sorted = m_tabs;
    std::sort(sorted.begin(), sorted.end());
    QList<QTextOption::Tab> tabs;
    for (int t : sorted)
        tabs.append(QTextOption::Tab(rtf::twipsToTabPixels(t), QTextOption::LeftTab));
    QTextBlockFormat f;
    f.setTabPositions(tabs);
    QTextCursor c = m_edit->textCursor();
    if (changesBlocks(c, f))
        c.mergeBlockFormat(f);
}

// Gives the modifier to the whole content, whatever is selected. The setters that call this update
// m_font first, because the default font is rebuilt from it at the end.
void RichTextBox::applyToAll(const QTextCharFormat& modifier)
{
    QTextDocument* doc = m_edit->document();
    QTextCursor all(doc);
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.mergeCharFormat(modifier);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor bc(b);
        // The merge over the text does not settle what an empty paragraph uses, so each
        // paragraph's own format gets the modifier as well.
        bc.mergeBlockCharFormat(modifier);
    }
    all.endEditBlock();
    // Text typed next follows the edit's current format, which has to be brought into line
    // separately.
    QTextCharFormat current = m_edit->currentCharFormat();
    current.merge(modifier);
    m_edit->setCurrentCharFormat(current);
    QFont base(m_font.Name);
    base.setPointSizeF(m_font.Size);
    doc->setDefaultFont(base);
}

void RichTextBox::setFontName(const QString& name)
{
    m_font.Name = name;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    // A symbol charset set before the name must fit the new font too.
    if (m_font.Charset == 2)
        f.setProperty(rtf::kCharsetProperty, charsetForFont(name, m_font.Charset));
    applyToAll(f);
}
void RichTextBox::setFontSize(double points)
{
    if (!(points > 0))
        return;
    m_font.Size = std::min(points, 1638.0);
    QTextCharFormat f;
    f.setFontPointSize(m_font.Size);
    applyToAll(f);
}
void RichTextBox::setFontBold(bool on)
{
    m_font.Bold = on;
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyToAll(f);
}
void RichTextBox::setFontItalic(bool on)
{
    m_font.Italic = on;
    QTextCharFormat f;
    f.setFontItalic(on);
    applyToAll(f);
}
void RichTextBox::setFontUnderline(bool on)
{
    m_font.Underline = on;
    QTextCharFormat f;
    f.setFontUnderline(on);
    applyToAll(f);
}
void RichTextBox::setFontStrikethrough(bool on)
{
    m_font.Strikethrough = on;
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    applyToAll(f);
}
void RichTextBox::setFontCharset(int charset)
{
    m_font.Charset = std::clamp(charset, 0, 255);
    QTextCharFormat f;
    // m_font keeps the charset asked for, while the text gets the one that suits the font. A later
    // setFontName can therefore judge the request again for the new font.
    f.setProperty(rtf::kCharsetProperty, charsetForFont(m_font.Name, m_font.Charset));
    applyToAll(f);
}

void RichTextBox::setBackColor(int32_t colour)
{
    // Keeps the three colour bytes and drops whatever stands above them.
    m_backColor = colour & 0xFFFFFF;
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, colourFrom(m_backColor));
    m_edit->setPalette(p);
}

void RichTextBox::setLeft(int twipsValue)
{
    // Positions and sizes arrive in twips and are converted to pixels; the other coordinate stays
    // as it is.
    move(twips(twipsValue), y());
}
void RichTextBox::setTop(int twipsValue)
{
    move(x(), twips(twipsValue));
}
void RichTextBox::setWidth(int twipsValue)
{
    resize(twips(twipsValue), height());
}
void RichTextBox::setHeight(int twipsValue)
{
    resize(width(), twips(twipsValue));
}

void RichTextBox::SetFocus()
{
    m_edit->setFocus(Qt::OtherFocusReason);
}

bool RichTextBox::SaveFile(const QString& fileName) const
{
    // The temporary name is the target's with .tmp added, so it lies in the same folder. A box
    // unchanged since setTextRTF saves the very bytes it was given.
    return SafeFile::write(fileName, fileName + QStringLiteral(".tmp"), TextRTF(), false);
}

void RichTextBox::SelPrint(QPrinter* printer) const
{
    if (!printer)
        return;
    const QTextCursor c = m_edit->textCursor();
    // With nothing selected the whole document is printed.
    if (!c.hasSelection()) {
        m_edit->document()->print(printer);
        return;
    }
    // The selection is printed from a document of its own. It needs the same default font, or text
    // that names no font would print differently from how it shows.
    QTextDocument part;
    part.setDefaultFont(m_edit->document()->defaultFont());
    QTextCursor pc(&part);
    pc.insertFragment(c.selection());
    part.print(printer);
}

void RichTextBox::noteSelection(bool force)
{
    if (m_quiet)
        return;
    const QTextCursor c = m_edit->textCursor();
    // Both the anchor and the position are compared, so turning a selection round counts as a
    // change although it covers the same text.
    if (!force && c.anchor() == m_lastAnchor && c.position() == m_lastPosition)
        return;
    // Stored before the signal, so a slot that moves the selection is compared with the new state
    // and does not report this one again.
    m_lastAnchor = c.anchor();
    m_lastPosition = c.position();
    Q_EMIT SelChange();
}

void RichTextBox::syncAccessibleName()
{
    // The inner edit has the focus, so it must carry the name given to the box. While the box has
    // none, the edit keeps the object name from the constructor.
    if (!accessibleName().isEmpty() && m_edit->accessibleName() != accessibleName())
        m_edit->setAccessibleName(accessibleName());
}

void RichTextBox::showEvent(QShowEvent* event)
{
    syncAccessibleName();
    QWidget::showEvent(event);
}

bool RichTextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit->viewport() && event->type() == QEvent::Paint && m_finishLayout) {
        // Cleared first, so one new text leads to one request, however many paints follow.
        m_finishLayout = false;
        // Asking for the document's size makes Qt finish the layout. It is queued so that this
        // paint, with the visible part, comes first.
        QMetaObject::invokeMethod(
            this, [this] { m_edit->document()->documentLayout()->documentSize(); }, Qt::QueuedConnection);
    }
    if (watched == m_edit && event->type() == QEvent::FocusIn) {
        // The name may have been set after the box was shown, so it is brought up to date again
        // here.
        syncAccessibleName();
        Q_EMIT GotFocus();
    }
    // The filter only watches; the events it acts on still go their normal way.
    return QWidget::eventFilter(watched, event);
}
