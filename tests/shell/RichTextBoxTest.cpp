// SPDX-License-Identifier: GPL-3.0-or-later
#include "RichTextBox.h"

#include "LibreOffice.h"
#include "PlainText.h"
#include "RtfFormat.h"
#include "RtfTestUtil.h"
#include "TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Checks RichTextBox through its own members and through the QTextEdit inside it: RTF in and out,
// selection formats, fonts and charsets, signals, clipboard, saving, printing and layout.
// Positions and lengths count a paragraph break as one character, while Text() writes it as two,
// CR and LF. Most format checks set a start, then a length, and then read a Sel member, which
// gives nullopt when the selection is mixed. Content set from outside is handed back byte for byte
// until an edit makes the box write its own RTF, so several tests edit first to reach that writer.
const QString CRLF = QStringLiteral("\r\n");

// A file that cannot be opened fails the test by name, and the caller goes on with empty bytes.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(CRAMDECK_TEST_DATA "/rtf/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

TEST(RichTextBox, NewBoxIsAnEmptyParagraphInMsSansSerif8)
{
    RichTextBox box(QStringLiteral("rtbA"));
    EXPECT_EQ(box.objectName(), QStringLiteral("rtbA"));
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(box.SelFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(box.SelFontSize(), 8.0);
    const QByteArray rtf = box.TextRTF();
    EXPECT_TRUE(rtf.contains("MS Sans Serif;")) << rtf.constData();
    // RTF gives font sizes in half points, so 8 points are written as 16.
    EXPECT_TRUE(rtf.contains("\\fs16")) << rtf.constData();
}

TEST(RichTextBox, TextHasCrLfForParagraphAndLineBreaks)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF("{\\rtf1 one\\par two\\line three\\par\\par}");
    // The final \par only ends its paragraph and opens no further one. Two of them after "three"
    // therefore leave a single empty paragraph, which gives one CR LF at the end and three blocks.
    EXPECT_EQ(box.Text(), "one" + CRLF + "two" + CRLF + "three" + CRLF);
    // The line break stays a soft break, one paragraph.
    EXPECT_EQ(box.textEdit()->document()->blockCount(), 3);
    EXPECT_TRUE(box.TextRTF().contains("two\\line three")) << box.TextRTF().constData();
}

TEST(RichTextBox, TextRtfThatIsNotRtfIsPlainTextAndEmptyEmpties)
{
    RichTextBox box(QStringLiteral("rtbA"));
    // The byte e9 is é in the Western code page, which is how bytes that are not RTF are read.
    box.setTextRTF("Paris\r\ncaf\xe9");
    EXPECT_EQ(box.Text(), "Paris" + CRLF + QString::fromUtf8("café"));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("MS Sans Serif"));
    // New content is not an edit that undo takes back.
    box.textEdit()->undo();
    EXPECT_EQ(box.Text(), "Paris" + CRLF + QString::fromUtf8("café"));
    box.setTextRTF(QByteArray());
    EXPECT_EQ(box.Text(), QString());
    // A QTextDocument never has fewer than one block, so an empty box still counts one.
    EXPECT_EQ(box.textEdit()->document()->blockCount(), 1);
    box.setSelRTF("typed");
    // Undo takes back the insertion and stops there; it does not reach the content set before it.
    box.textEdit()->undo();
    EXPECT_EQ(box.Text(), QString());
}

// The quiz engine grades against the codec's reading of a side without a
// box; it must be the text the box shows for that side.
TEST(RichTextBox, TextIsTheCodecsTextOfTheSide)
{
    // Mixes files from several writers with hard cases: lone CR and LF, a control byte, no bytes
    // at all and RTF that is never closed.
    const QByteArray sides[] = {
        fixture("wordpad_paris.rtf"),
        fixture("wordpad_unicode.rtf"),
        fixture("wordpad_bullets.rtf"),
        fixture("richedit_multi.rtf"),
        fixture("office_suite.rtf"),
        fixture("textedit_mac.rtf"),
        fixture("charsets.rtf"),
        fixture("leading_empty.rtf"),
        fixture("escapes_groups.rtf"),
        "{\\rtf1 one\\par two\\line three\\par\\par}",
        "Paris\r\ncaf\xe9\rend\nlast\x01",
        QByteArray(),
        "{\\rtf1 cut short",
    };
    for (const QByteArray& side : sides) {
        // A new box for each side, so that no text or format of the one before can colour the
        // result.
        RichTextBox box(QStringLiteral("rtbB"));
        box.setTextRTF(side);
        EXPECT_EQ(rtf::sideText(side), box.Text()) << side.left(60).constData();
    }
}

TEST(RichTextBox, UnchangedContentGivesBackTheRtfAsSet)
{
    // A picture and a table the box cannot show survive a look at the card.
    const QByteArray rtf = "{\\rtf1\\ansi{\\pict\\wmetafile8 0102}Paris\\cell\\row\\par}";
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF(rtf);
    // Moving the caret and changing the background touch neither text nor format, so the stored
    // RTF stays valid.
    box.setSelStart(2);
    box.setBackColor(0xFF);
    EXPECT_EQ(box.TextRTF(), rtf);
    // Setting what is already there is no change.
    box.setSelLength(3);
    // The selection "ris" is not bold and its paragraph is already left-aligned, so neither setter
    // changes anything.
    box.setSelBold(false);
    box.setSelAlignment(0);
    EXPECT_EQ(box.TextRTF(), rtf);
    // Any change of text or format makes it ours.
    box.setSelLength(1);
    // The selection still starts at 2, so only the "r" of Paris turns bold, as the RTF below
    // shows.
    box.setSelBold(true);
    EXPECT_NE(box.TextRTF(), rtf);
    EXPECT_TRUE(box.TextRTF().contains("Pa\\b r\\b0 is")) << box.TextRTF().constData();
}

TEST(RichTextBox, TextRtfReadBackAndSetAgainKeepsEverything)
{
    for (const char* name : {"richedit_multi.rtf", "wordpad_bullets.rtf", "wordproc_modern.rtf",
                             "wordpad_align_colour.rtf", "charsets.rtf"}) {
        RichTextBox a(QStringLiteral("rtbA"));
        a.setTextRTF(fixture(name));
        // An edit at the end makes the box write its own RTF.
        a.setSelStart(int(a.Text().size()) + 100);
        a.setSelRTF("!");
        const QByteArray written = a.TextRTF();
        // Makes sure the box wrote this RTF itself. If it were the stored original, the comparison
        // below would only read the same bytes twice.
        EXPECT_NE(written, fixture(name));
        RichTextBox b(QStringLiteral("rtbB"));
        b.setTextRTF(written);
        EXPECT_EQ(b.Text(), a.Text()) << name;
        // Equal text would not reveal a lost format, so the signatures of both documents are
        // compared as well.
        EXPECT_EQ(rtftest::signature(*b.textEdit()->document()),
                  rtftest::signature(*a.textEdit()->document()))
            << name;
    }
}

TEST(RichTextBox, SelectionAndFormatMembers)
{
    RichTextBox box(QStringLiteral("rtbA"));
    // The text is "abcdefgh": "ab" plain, "cd" bold, "ef" red, "gh" red in Courier New at 15
    // points. All before "gh" is Arial at 10 points.
    box.setTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                   "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs20 ab\\b cd\\b0\\cf1 ef\\f1\\fs30 gh}");
    QSignalSpy changes(&box, &RichTextBox::SelChange);
    box.setSelStart(2);
    box.setSelLength(2);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 2);
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(box.SelBold(), true);
    box.setSelLength(4);
    // The selection is now "cdef": half bold and half not, half red and half not, but all in Arial
    // at 10 points. Only the mixed properties come back as nullopt.
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(box.SelFontSize(), 10.0);
    box.setSelStart(4);
    box.setSelLength(2);
    EXPECT_EQ(box.SelColor(), 255); // red in the low byte
    box.setSelStart(0);
    // All eight characters, which brings in "gh" with its other font and size.
    box.setSelLength(8);
    EXPECT_EQ(box.SelFontName(), std::nullopt);
    EXPECT_EQ(box.SelFontSize(), std::nullopt);
    // Setting makes the whole selection one value.
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikeThru(true);
    box.setSelColor(0xFF0000); // blue
    box.setSelFontName(QStringLiteral("Times New Roman"));
    box.setSelFontSize(14);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelItalic(), true);
    EXPECT_EQ(box.SelUnderline(), true);
    EXPECT_EQ(box.SelStrikeThru(), true);
    EXPECT_EQ(box.SelColor(), 0xFF0000);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(box.SelFontSize(), 14.0);
    // and it survives the RTF round trip.
    RichTextBox copy(QStringLiteral("rtbB"));
    // The second box knows only the written RTF, so what it reports was really in there.
    copy.setTextRTF(box.TextRTF());
    copy.setSelStart(0);
    copy.setSelLength(8);
    EXPECT_EQ(copy.SelColor(), 0xFF0000);
    EXPECT_EQ(copy.SelBold(), true);
    EXPECT_EQ(copy.SelFontSize(), 14.0);
}

TEST(RichTextBox, CaretFormatAppliesToTypedText)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.show();
    box.SetFocus();
    // With nothing selected there is no text to change; the format is held at the caret and goes
    // to what is typed next.
    box.setSelBold(true);
    EXPECT_EQ(box.SelBold(), true);
    QTest::keyClicks(box.textEdit(), QStringLiteral("Hi"));
    box.setSelStart(0);
    // Selects the typed letters, so that bold is read from the text and not from the caret.
    box.setSelLength(2);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.Text(), QStringLiteral("Hi"));
}

TEST(RichTextBox, AlignmentAndBullets)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF("{\\rtf1 one\\par two\\par three}");
    box.setSelStart(0);
    // Five characters are "one", the break and the "t" of "two". Alignment belongs to paragraphs,
    // so touching one letter of the second is enough to include all of it.
    box.setSelLength(5);
    EXPECT_EQ(box.SelAlignment(), 0);
    box.setSelAlignment(2);
    EXPECT_EQ(box.SelAlignment(), 2);
    // Nine characters reach the "t" of "three", which is still left-aligned, so the answer is
    // mixed.
    box.setSelLength(9);
    EXPECT_EQ(box.SelAlignment(), std::nullopt);
    box.setSelStart(4);
    box.setSelAlignment(1);
    EXPECT_EQ(box.SelAlignment(), 1);
    box.setSelStart(0);
    box.setSelLength(5);
    EXPECT_EQ(box.SelBullet(), false);
    // Puts a bullet on "one" and "two" only, so the longer selection below is mixed again.
    box.setSelBullet(true);
    EXPECT_EQ(box.SelBullet(), true);
    box.setSelLength(9);
    EXPECT_EQ(box.SelBullet(), std::nullopt);
    // The bullet text is no content.
    EXPECT_EQ(box.Text(), "one" + CRLF + "two" + CRLF + "three");
    RichTextBox copy(QStringLiteral("rtbB"));
    copy.setTextRTF(box.TextRTF());
    EXPECT_EQ(copy.Text(), box.Text());
    copy.setSelStart(0);
    copy.setSelLength(3);
    EXPECT_EQ(copy.SelAlignment(), 2);
    copy.setSelLength(5);
    EXPECT_EQ(copy.SelBullet(), true);
    // "one" came back centred and "two" with alignment 1, while the bullets on both agree.
    EXPECT_EQ(copy.SelAlignment(), std::nullopt);
    copy.setSelBullet(false);
    EXPECT_EQ(copy.SelBullet(), false);
}

TEST(RichTextBox, SelRtfReplacesTheSelectionAndRoundTripsThroughAScratchBox)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF("{\\rtf1\\pard\\qc Hello \\b big\\b0  world\\par\\pard next\\par}");
    // "Hello " takes positions 0 to 5, so the three characters from 6 are "big".
    box.setSelStart(6);
    box.setSelLength(3);
    // The editor's way: selection into a scratch box, change it, put it back.
    RichTextBox temp(QStringLiteral("rtbTemp"));
    temp.setTextRTF(box.SelRTF());
    EXPECT_EQ(temp.Text(), QStringLiteral("big"));
    temp.setSelStart(0);
    temp.setSelLength(3);
    temp.setSelFontName(QStringLiteral("Courier New"));
    box.setSelRTF(temp.SelRTF());
    EXPECT_EQ(box.Text(), "Hello big world" + CRLF + "next");
    // "big" was replaced by text of the same length, so the same position and length find it
    // again.
    box.setSelStart(6);
    box.setSelLength(3);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(box.SelBold(), true);
    // The piece went into the middle of a paragraph, which keeps its own centring.
    EXPECT_EQ(box.SelAlignment(), 2);
    // A whole paragraph with its break keeps the break.
    box.setSelStart(0);
    // "Hello big world" has 15 characters and the paragraph break is the sixteenth.
    box.setSelLength(16);
    temp.setTextRTF(box.SelRTF());
    temp.setSelStart(0);
    temp.setSelLength(16);
    box.setSelRTF(temp.SelRTF());
    EXPECT_EQ(box.Text(), "Hello big world" + CRLF + "next");
}

TEST(RichTextBox, ReformattingAcrossBulletedParagraphsKeepsTheBullets)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF(fixture("wordpad_bullets.rtf"));
    // "cury" + break + "Ven", as the editor's font-name step does it.
    const int start = 12;
    const int len = 8;
    box.setSelStart(start);
    box.setSelLength(len);
    RichTextBox temp(QStringLiteral("rtbTemp"));
    temp.setTextRTF(box.SelRTF());
    // The base font setters act on all text of the scratch box whatever is selected, which is also
    // how the size of 12 checked below gets into the piece.
    temp.setFontName(QStringLiteral("Courier New"));
    temp.setFontCharset(2);
    temp.setFontSize(12);
    temp.setSelStart(0);
    temp.setSelLength(len);
    temp.setSelFontName(QStringLiteral("Courier New"));
    box.setSelRTF(temp.SelRTF());
    box.setSelStart(start);
    box.setSelLength(len);
    EXPECT_EQ(box.Text(), "Planets:" + CRLF + "Mercury" + CRLF + "Venus" + CRLF + "Earth" + CRLF + "Done");
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(box.SelFontSize(), 12.0);
    EXPECT_EQ(box.SelBullet(), true);
    box.setSelStart(0);
    box.setSelLength(3);
    // "Planets:" stands before the bulleted paragraphs and must not pick up a bullet when the
    // piece is put back.
    EXPECT_EQ(box.SelBullet(), false);
    box.setSelStart(30); // in "Done"
    EXPECT_EQ(box.SelBullet(), false);
}

TEST(RichTextBox, SelRtfOfNothingIsEmptyAndOfEverythingIsTheWholeBox)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF("{\\rtf1\\qc one\\par\\pard\\b two\\par}");
    box.setSelStart(2);
    RichTextBox temp(QStringLiteral("rtbTemp"));
    // A selection of length zero must not give the whole box, which this scratch box would then
    // show.
    temp.setTextRTF(box.SelRTF());
    EXPECT_EQ(temp.Text(), QString());
    box.setSelStart(0);
    box.setSelLength(1000);
    // A length past the end is cut to what is there: three letters, one break, three letters.
    EXPECT_EQ(box.SelLength(), 7);
    temp.setTextRTF(box.SelRTF());
    EXPECT_EQ(temp.Text(), box.Text());
    // Taking everything also carries the paragraph formats, here the centring of the first line
    // only.
    EXPECT_EQ(rtftest::signature(*temp.textEdit()->document()),
              rtftest::signature(*box.textEdit()->document()));
    // Text that only starts like RTF is text.
    box.setSelStart(0);
    box.setSelLength(1000);
    // The letter after "rtf" makes this another control word, so the bytes go in as ordinary text.
    box.setSelRTF("{\\rtfx} name");
    EXPECT_EQ(box.Text(), QStringLiteral("{\\rtfx} name"));
    // Replacing the selection with RTF that is not closed still inserts it.
    box.setSelStart(0);
    box.setSelLength(1000);
    box.setSelRTF("{\\rtf1 cut sh");
    EXPECT_EQ(box.Text(), QStringLiteral("cut sh"));
}

TEST(RichTextBox, SelRtfWithPlainTextInsertsAtTheCaret)
{
    RichTextBox box(QStringLiteral("rtbDetails"));
    box.setFontName(QStringLiteral("Times New Roman"));
    box.setFontSize(10);
    // LF followed by CR is not a pair but two breaks. With the one that starts the next piece they
    // make the three CR LF before "List".
    box.setSelRTF("C:/quiz.cdk\n\r");
    // The caret stands behind the inserted text, so this is where the next piece begins.
    const int q = box.SelStart();
    const QByteArray s = "\nList\n";
    box.setSelRTF(s);
    box.setSelStart(q);
    // The byte count serves as a length only because the piece is plain ASCII and each newline
    // takes one position: a break, four letters and a break make 6.
    box.setSelLength(int(s.size()));
    box.setSelBold(true);
    box.setSelStart(q + int(s.size()));
    box.setSelRTF("Ann\t3 of 4\t75%\n");
    EXPECT_EQ(box.Text(), "C:/quiz.cdk" + CRLF + CRLF + CRLF + "List" + CRLF + "Ann\t3 of 4\t75%" + CRLF);
    box.setSelStart(q + 1);
    box.setSelLength(4);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Times New Roman"));
    box.setSelStart(q + 6);
    box.setSelLength(3);
    // Text put in right behind the bold piece does not take over its bold.
    EXPECT_EQ(box.SelBold(), false);
    EXPECT_EQ(box.SelFontSize(), 10.0);
}

TEST(RichTextBox, BaseFontAppliesToAllText)
{
    RichTextBox box(QStringLiteral("rtbTemp"));
    // Starts with two fonts and two sizes, so a setter that missed part of the text would give
    // nullopt below.
    box.setTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs20 ab\\f1\\fs30 cd\\par}");
    box.setFontName(QStringLiteral("Symbol"));
    box.setFontCharset(2);
    box.setFontSize(12);
    box.setFontBold(true);
    box.setFontItalic(true);
    box.setFontUnderline(true);
    box.setFontStrikethrough(true);
    EXPECT_EQ(box.Font().Name, QStringLiteral("Symbol"));
    EXPECT_EQ(box.Font().Charset, 2);
    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Symbol"));
    EXPECT_EQ(box.SelFontSize(), 12.0);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelItalic(), true);
    EXPECT_EQ(box.SelUnderline(), true);
    EXPECT_EQ(box.SelStrikeThru(), true);
    EXPECT_TRUE(box.TextRTF().contains("\\fcharset2 Symbol;")) << box.TextRTF().constData();
    box.setFontBold(false);
    EXPECT_EQ(box.SelBold(), false);
}

// The font table entry that the box's RTF gives a family, e.g. "\\fcharset0 Arial;".
QByteArray fontEntry(const QByteArray& rtf, const QString& family)
{
    // The semicolon ends the name in the font table, so "DejaVu Sans" cannot match the start of
    // "DejaVu Sans Mono".
    const QByteArray name = family.toLatin1() + ';';
    const qsizetype end = rtf.indexOf(name);
    // A family that is not in the table gives empty bytes, which match none of the expected
    // entries.
    if (end < 0)
        return {};
    // Searches backwards from the name for the nearest charset, which is the one in the same
    // entry.
    const qsizetype start = rtf.lastIndexOf("\\fcharset", end);
    return rtf.mid(start, end + name.size() - start);
}

// The editor's font steps ask for the symbol charset with every font; in a
// text font that charset would make other programs show symbols.
TEST(RichTextBox, SymbolCharsetStaysWithSymbolFonts)
{
    const QString text = QStringLiteral("DejaVu Sans");
    ASSERT_TRUE(QFontDatabase::families().contains(text)) << "fonts-dejavu-core is missing";
    // Stays empty when no installed family is purely a symbol font; that row is then left out.
    QString symbolFont;
    for (const QString& f : QFontDatabase::families())
        if (QFontDatabase::writingSystems(f) == QList<QFontDatabase::WritingSystem>{QFontDatabase::Symbol})
            symbolFont = f;
    struct Row {
        QString family;
        // Asks for the charset before the name as well as after it, so the result may not depend
        // on the order of the setters.
        bool charsetFirst;
        QByteArray entry;
    };
    std::vector<Row> rows = {{text, false, "\\fcharset0 DejaVu Sans;"},
                             {text, true, "\\fcharset0 DejaVu Sans;"},
                             // A name this system does not know may be a symbol font elsewhere.
                             {QStringLiteral("Wingdings"), false, "\\fcharset2 Wingdings;"}};
    if (!symbolFont.isEmpty())
        rows.push_back({symbolFont, false, "\\fcharset2 " + symbolFont.toLatin1() + ';'});
    for (const Row& row : rows) {
        RichTextBox box(QStringLiteral("rtbTemp"));
        // The text starts in a Greek charset, which must not linger in the entry of the new font.
        // The é would show a wrong conversion.
        box.setTextRTF("{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial Greek;}}\\f0 caf\\u233?\\par}");
        if (row.charsetFirst)
            box.setFontCharset(2);
        box.setFontName(row.family);
        box.setFontCharset(2);
        // Font() still reports the charset that was asked for, even where the written RTF uses 0
        // for a text font.
        EXPECT_EQ(box.Font().Charset, 2);
        const QByteArray rtf = box.TextRTF();
        EXPECT_EQ(fontEntry(rtf, row.family), row.entry) << rtf.constData();
        EXPECT_EQ(box.Text(), QString::fromUtf8("café"));
        // Text typed into the box later gets the same charset.
        box.setSelStart(4);
        box.setSelRTF("x");
        // One charset means one font entry: the typed letter shares it and does not bring a
        // second.
        EXPECT_EQ(box.TextRTF().count("\\fcharset"), 1) << box.TextRTF().constData();
    }
    // A charset read from a file is kept as it is.
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF("{\\rtf1{\\fonttbl{\\f0\\fcharset2 DejaVu Sans;}}\\f0 a\\b b\\par}");
    box.setSelStart(0);
    box.setSelLength(1);
    // Making one letter bold forces the box to write its own RTF, so the charset below is not just
    // the stored original.
    box.setSelBold(true);
    EXPECT_EQ(fontEntry(box.TextRTF(), text), "\\fcharset2 DejaVu Sans;") << box.TextRTF().constData();
}

// The editor's two font steps, as the box sees them, on text with letters
// beyond ASCII: another word processor reads the same text from our RTF.
TEST(RichTextBox, LibreOfficeReadsTheTextOfEveryFontStep)
{
    SKIP_WITHOUT_LIBREOFFICE();
    RichTextBox box(QStringLiteral("rtbA"));
    // The first line mixes an accented letter, an inverted question mark and Cyrillic bytes that
    // only charset 204 explains; the second has a Greek letter given by its Unicode number.
    box.setTextRTF("{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}{\\f1\\fcharset204 Arial Cyr;}}"
                   "\\f0 Caf\\'e9 \\'bf5 \\f1\\'cc\\'ee\\'f1\\'ea\\'e2\\'e0\\par\\f0 second \\u945?\\par}");
    const QString shown = box.Text();
    RichTextBox temp(QStringLiteral("rtbTemp"));
    // The font list's pick over the first line.
    box.setSelStart(0);
    // Ten characters end after the second Cyrillic letter, so the font changes inside that word
    // and the next step takes up from there.
    box.setSelLength(10);
    temp.setTextRTF(box.SelRTF());
    temp.setFontName(QStringLiteral("DejaVu Serif"));
    temp.setFontCharset(2);
    temp.setFontSize(14);
    temp.setSelStart(0);
    temp.setSelLength(10);
    temp.setSelFontName(QStringLiteral("DejaVu Serif"));
    box.setSelRTF(temp.SelRTF());
    // The font dialog over the rest.
    box.setSelStart(10);
    box.setSelLength(1000);
    // Reads back how many characters were really selected, since 1000 is more than the text has;
    // the scratch box needs the true count.
    const int len = box.SelLength();
    temp.setTextRTF(box.SelRTF());
    temp.setFontName(QStringLiteral("DejaVu Sans Mono"));
    temp.setFontSize(12);
    temp.setFontBold(true);
    temp.setFontCharset(2);
    temp.setSelStart(0);
    temp.setSelLength(len);
    // Red is the low byte, so this is a dark red of 128.
    temp.setSelColor(0x000080);
    box.setSelRTF(temp.SelRTF());
    // The font steps may change only formats. If the text itself had changed, the comparison with
    // the other program would mean nothing.
    ASSERT_EQ(box.Text(), shown);
    const QByteArray rtf = box.TextRTF();
    EXPECT_FALSE(rtf.contains("\\fcharset2")) << rtf.constData();
    const std::optional<QString> other = lo::textOf(rtf);
    ASSERT_TRUE(other) << "soffice could not convert " << rtf.constData();
    // The converted text has plain newlines, so the CR LF pairs are reduced to those first.
    EXPECT_EQ(other->toStdString(), QString(shown).replace(CRLF, QStringLiteral("\n")).toStdString())
        << rtf.constData();
}

TEST(RichTextBox, TabStopsAreWrittenInTwips)
{
    RichTextBox box(QStringLiteral("rtbDetails"));
    box.setSelTabCount(2);
    // There are 1440 twips to the inch, so the stops stand at one and two inches.
    box.setSelTabs(0, 1440);
    box.setSelTabs(1, 2880);
    box.setSelRTF("a\tb\tc\nd");
    const QByteArray rtf = box.TextRTF();
    EXPECT_TRUE(rtf.contains("\\tx1440\\tx2880")) << rtf.constData();
    // The last block holds "d" and came from the newline in the inserted text, so the stops must
    // have carried over to a new paragraph.
    const auto tabs = box.textEdit()->document()->lastBlock().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    // The document holds stops in pixels; the way there and back must give the exact twips again.
    EXPECT_EQ(rtf::tabPixelsToTwips(tabs[1].position), 2880);
}

TEST(RichTextBox, BackColorAndGeometry)
{
    RichTextBox box(QStringLiteral("rtbA"));
    box.setBackColor(0x00FFFF); // yellow: red 255, green 255
    EXPECT_EQ(box.BackColor(), 0x00FFFF);
    EXPECT_EQ(box.textEdit()->palette().color(QPalette::Base), QColor(255, 255, 0));
    box.setLeft(1440);
    box.setTop(720);
    box.setWidth(2880);
    box.setHeight(1440);
    // 1440 twips are one inch, so the expected pixels follow from the screen's resolution. At 96
    // dots per inch the box is at 96, 48 and measures 192 by 96.
    const int dpi = box.logicalDpiX();
    EXPECT_EQ(box.x(), dpi);
    EXPECT_EQ(box.width(), 2 * dpi);
    EXPECT_EQ(box.y(), box.logicalDpiY() / 2);
    EXPECT_EQ(box.height(), box.logicalDpiY());
}

TEST(RichTextBox, FocusAndSelChangeSignals)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* box = new RichTextBox(QStringLiteral("rtbA"), &window);
    box->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Focus goes only to widgets of the active window, so activation comes first.
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 2000));
    QSignalSpy focus(box, &RichTextBox::GotFocus);
    QSignalSpy sel(box, &RichTextBox::SelChange);
    box->setAccessibleName(QStringLiteral("Question"));
    // The box is reached by keyboard, and left by it.
    QTest::keyClick(other, Qt::Key_Tab);
    // The inner editor holds the focus, yet the signal comes from the box around it.
    EXPECT_EQ(focus.count(), 1);
    EXPECT_TRUE(box->textEdit()->hasFocus());
    // A screen reader meets the inner editor, so the name given to the box has to reach it.
    EXPECT_EQ(box->textEdit()->accessibleName(), QStringLiteral("Question"));
    QTest::keyClick(box->textEdit(), Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    // Tab moved the focus on and left no tab character in the text.
    EXPECT_EQ(box->Text(), QString());
    other->setFocus();
    box->SetFocus();
    EXPECT_EQ(focus.count(), 2);
    QTest::keyClicks(box->textEdit(), QStringLiteral("abc"));
    EXPECT_GE(sel.count(), 3);
    // Taken as a base, since typing is only promised at least one signal a letter; from here on
    // each step must add exactly one.
    const int before = int(sel.count());
    QTest::keyClick(box->textEdit(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(sel.count(), before + 1);
    EXPECT_EQ(box->SelLength(), 1);
    box->setSelStart(0);
    EXPECT_EQ(sel.count(), before + 2);
    box->setSelStart(0); // no change, no event
    EXPECT_EQ(sel.count(), before + 2);
    // New content under the caret is a change for the toolbar too.
    box->setTextRTF("{\\rtf1\\fs40 big}");
    // Replacing the content gives one signal, not one each for the text, the caret and the format.
    EXPECT_EQ(sel.count(), before + 3);
    box->setSelRTF("more");
    EXPECT_EQ(sel.count(), before + 4);
}

TEST(RichTextBox, CopyAndPasteKeepFormattingThroughRtf)
{
    RichTextBox a(QStringLiteral("rtbA"));
    a.setTextRTF("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}plain \\b\\cf1 bold red\\b0\\cf0  end}");
    // "plain " takes six positions, so the selection starts at the bold red words.
    a.setSelStart(6);
    a.setSelLength(8);
    a.textEdit()->copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("bold red"));
    // The clipboard carries both forms: plain text for other programs and RTF for the formatting.
    EXPECT_TRUE(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
    RichTextBox b(QStringLiteral("rtbB"));
    b.setTextRTF("{\\rtf1 []}");
    // The caret stands between the brackets, so the result shows that pasting inserts there and
    // keeps what is around it.
    b.setSelStart(1);
    b.textEdit()->paste();
    EXPECT_EQ(b.Text(), QStringLiteral("[bold red]"));
    b.setSelStart(1);
    b.setSelLength(8);
    EXPECT_EQ(b.SelBold(), true);
    EXPECT_EQ(b.SelColor(), 255);
    // Rich text from elsewhere that is not RTF arrives as its text.
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>web</b><img src=\"x.png\">"));
    html->setText(QStringLiteral("web"));
    // The clipboard takes ownership of the data, so the test must not delete it.
    QApplication::clipboard()->setMimeData(html);
    b.setSelStart(0);
    b.textEdit()->paste();
    EXPECT_EQ(b.Text(), QStringLiteral("web[bold red]"));
    b.setSelStart(0);
    b.setSelLength(3);
    // The pasted word is bold in the HTML, but only the plain text is used and the picture leaves
    // no trace.
    EXPECT_EQ(b.SelBold(), false);
}

TEST(RichTextBox, SaveFileWritesTheRtf)
{
    TempStartDir dir;
    RichTextBox box(QStringLiteral("rtbDetails"));
    box.setTextRTF("{\\rtf1 Results\\par}");
    ASSERT_TRUE(box.SaveFile(QStringLiteral("results.rtf")));
    QFile f(QStringLiteral("results.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), box.TextRTF());
    // A missing folder gives false; it is not created on the way.
    EXPECT_FALSE(box.SaveFile(QStringLiteral("no/such/dir/results.rtf")));
}

TEST(RichTextBox, SelPrintPrintsTheSelectionOrEverything)
{
    TempStartDir dir;
    RichTextBox box(QStringLiteral("rtbDetails"));
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i)
        rtf += "Line of the report\\par ";
    rtf += "}";
    box.setTextRTF(rtf);
    // Prints into a PDF and returns its bytes. The file is read while the printer still exists, so
    // SelPrint has to finish its painting before it returns.
    auto printTo = [&](const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        box.SelPrint(&printer);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    };
    // Nothing is selected yet, so the whole text is printed.
    const QByteArray all = printTo(QStringLiteral("all.pdf"));
    box.setSelStart(0);
    box.setSelLength(10);
    const QByteArray part = printTo(QStringLiteral("part.pdf"));
    EXPECT_TRUE(all.startsWith("%PDF"));
    EXPECT_TRUE(part.startsWith("%PDF"));
    // Two hundred lines take several pages, ten characters one.
    EXPECT_GT(all.count("/Type /Page\n") + all.count("/Type /Page\r"), 1);
    // The line end in the pattern keeps the "/Type /Pages" entry of the page tree from being
    // counted as a page.
    EXPECT_EQ(part.count("/Type /Page\n") + part.count("/Type /Page\r"), 1);
}

// A long side shown in a box is laid out to its end as soon as its first
// paint is done, not a few lines per timer tick; no timer runs here, so only
// the box itself can have finished the layout.
TEST(RichTextBox, ALongSideIsLaidOutToItsEndRightAfterItsFirstPaint)
{
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 2000; ++i)
        rtf += "Line " + QByteArray::number(i) + " of a long side, {\\b bold} and {\\i italic}\\par ";
    rtf += "}";
    RichTextBox box(QStringLiteral("rtbA"));
    // A small box, so that the first paint itself needs only the first few of the 2000 lines.
    box.resize(400, 150);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.setTextRTF(rtf);
    const QTextDocument* doc = box.textEdit()->document();
    const QTextLayout* last = doc->lastBlock().layout();
    // A block that has not been laid out has no lines yet. This proves that the work checked below
    // happens after the text was set.
    ASSERT_EQ(last->lineCount(), 0) << "laid out before it was shown";

    // repaint() paints at once and does not go through the event loop, so no timer gets a chance
    // to run.
    box.textEdit()->viewport()->repaint();
    // Delivers only the calls queued for the box itself, which is how the rest of the layout can
    // follow the paint.
    QCoreApplication::sendPostedEvents(&box, QEvent::MetaCall);
    EXPECT_GT(doc->lastBlock().layout()->lineCount(), 0);
    // Finishing the end must not throw away the layout of the beginning.
    EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0);
}

} // namespace
