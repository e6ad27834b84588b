// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfTestUtil.h"

#include "RtfFormat.h"

#include <QTextList>

using namespace rtftest;

namespace {

// Checks what the RTF reader makes of text, code pages, fonts, colours, paragraph formats, lists
// and damaged input. Tables of cases cover the wide areas and single tests the rest; they read RTF
// into a QTextDocument and then look at its plain text, the format at a character index, or the
// list a paragraph belongs to. Several tests also write the document out and inspect the RTF or
// read it again, so that reader and writer are held to the same meaning. Positions in the checks
// count characters from 0, with a paragraph break as one.
struct TextCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

class ReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReaderText, GivesTheBoxText)
{
    EXPECT_EQ(readText(GetParam().rtf), GetParam().text) << GetParam().name;
}

// The box text uses this pair for a paragraph break and for \line alike.
const QString CRLF = QStringLiteral("\r\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderText,
    ::testing::Values(
        TextCase{"last par is the end mark", "{\\rtf1 X\\par}", "X"},
        TextCase{"two pars give one break", "{\\rtf1 X\\par\\par}", "X" + CRLF},
        TextCase{"no final par", "{\\rtf1 X\\par Y}", "X" + CRLF + "Y"},
        TextCase{"empty box", "{\\rtf1\\ansi\\pard\\par}", ""}, TextCase{"empty group", "{\\rtf1}", ""},
        TextCase{"leading empty paragraph", "{\\rtf1\\par Paris\\par}", CRLF + "Paris"},
        TextCase{"raw CR LF are not text", "{\\rtf1 Pa\r\nris\rX\nY\\par}", "ParisXY"},
        TextCase{"one space delimits a word", "{\\rtf1\\b  two\\b0   three\\par}", " two  three"},
        TextCase{"line is CR LF", "{\\rtf1 one\\line two\\par}", "one" + CRLF + "two"},
        TextCase{"tab", "{\\rtf1 a\\tab b}", "a\tb"}, TextCase{"escapes", "{\\rtf1 \\{a\\}\\\\b}", "{a}\\b"},
        TextCase{"special characters",
                 "{\\rtf1 a\\~b\\_c\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
                 QString::fromUtf8("a\u00a0b\u2011c\u2014\u2013\u2022\u2018\u2019\u201c\u201d")},
        TextCase{"hex in 1252, 0x80 to 0x9F not Latin-1", "{\\rtf1\\ansi caf\\'e9 \\'80\\'96\\'93\\'9f}",
                 QString::fromUtf8("café €–“Ÿ")},
        TextCase{"unicode with uc1 fallback", "{\\rtf1\\uc1 \\u945?\\u946?}", QString::fromUtf8("αβ")},
        TextCase{"uc2 skips two units, hex counts one", "{\\rtf1\\uc2\\u945\\'e1\\'e1x}",
                 QString::fromUtf8("αx")},
        TextCase{"uc0 skips nothing", "{\\rtf1\\uc0\\u945 x}", QString::fromUtf8("αx")},
        TextCase{"uc is scoped by groups", "{\\rtf1\\uc1{\\uc3\\u945 abcd}\\u946?e}",
                 QString::fromUtf8("αdβe")},
        TextCase{"negative u adds 65536", "{\\rtf1\\u-3913?}", QString(QChar(char16_t(61623)))},
        TextCase{"surrogate pair joined", "{\\rtf1\\u-10179?\\u-8704?}",
                 QString::fromUtf8("\xF0\x9F\x98\x80")},
        TextCase{"nested group inherits uc", "{\\rtf1\\uc2{\\u20013\\'d6\\'d0}}", QString::fromUtf8("中")},
        TextCase{"group closes the fallback", "{\\rtf1\\uc4\\u945{}xy}", QString::fromUtf8("αxy")},
        TextCase{"ignorable destination", "{\\rtf1 a{\\*\\unknown secret}b}", "ab"},
        TextCase{"a stray star marks nothing later", "{\\rtf1{\\*x\\b y}z}", "xyz"},
        TextCase{"unknown word ignored", "{\\rtf1 a\\foobar12 b}", "ab"},
        TextCase{"skipped destinations",
                 "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                 "{\\pict\\wmetafile8 0102ff}a{\\*\\generator W;}b}",
                 "ab"},
        TextCase{"pntext not content",
                 "{\\rtf1\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}"
                 "Item\\par}",
                 "Item"},
        TextCase{"listtext not content", "{\\rtf1{\\listtext\\f1 \\'b7\\tab}\\ls1\\ilvl0 Item\\par}", "Item"},
        TextCase{"field result kept, instruction dropped",
                 "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", "link"},
        TextCase{"field result kept when marked ignorable",
                 "{\\rtf1 a {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\*\\fldrslt{\\b link}}} b}", "a link b"},
        TextCase{"NUL after the outer brace", QByteArray("{\\rtf1 X\\par}\0junk", 17), "X"},
        TextCase{"binary data skipped", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b}", "ab"},
        TextCase{"hidden text", "{\\rtf1 a{\\v hidden}b}", "ab"},
        TextCase{"tracked deletion", "{\\rtf1 Par{\\deleted\\revauthdel1 XX}is}", "Paris"},
        TextCase{"stray control bytes", QByteArray("{\\rtf1 a\x01\x7f b}", 12),
                 QString::fromLatin1("a\x7f b")},
        TextCase{"tail of an unclosed file", "{\\rtf1 abc\\par de", "abc" + CRLF + "de"}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores in a test name, so the spaces and
        // commas of the readable name are replaced. Two names that differ in punctuation alone
        // would then collide.
        std::string n = info.param.name;
        // isalnum is undefined for negative values other than EOF, hence the cast before the call.
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(RtfReader, NotRtfIsReportedAndLeavesTheDocument)
{
    QTextDocument doc;
    // Some text to lose: the check after the two refused inputs shows that the document was not
    // cleared first.
    doc.setPlainText(QStringLiteral("keep"));
    EXPECT_EQ(rtf::readDocument("Paris", &doc).status, rtf::ReadStatus::NotRtf);
    // A well-formed group is not enough; the first word has to be \rtf.
    EXPECT_EQ(rtf::readDocument("{\\pict}", &doc).status, rtf::ReadStatus::NotRtf);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("keep"));
    // White space may come before the brace, and line breaks between the brace and \rtf, but a
    // space there is not accepted. The word must end after its letters: \rtf without a number
    // passes, \rtfx is a different word.
    EXPECT_TRUE(rtf::looksLikeRtf("  \r\n{\\rtf1}"));
    EXPECT_TRUE(rtf::looksLikeRtf("{\r\n\\rtf"));
    EXPECT_FALSE(rtf::looksLikeRtf("{rtf1}"));
    EXPECT_FALSE(rtf::looksLikeRtf("{\\rtfx}"));
    EXPECT_FALSE(rtf::looksLikeRtf("{ \\rtf1}"));
    // What looks like RTF is read as RTF, and the other way round.
    for (const QByteArray& b : {QByteArray("{\\rtf1 a}"), QByteArray("{\\rtfx a}"), QByteArray(" {\n\\rtf}"),
                                QByteArray("{\\RTF1 a}")}) {
        // A fresh document for each input. The loop does not say which answer is right for these
        // inputs, it demands that looksLikeRtf and the reader agree.
        QTextDocument d;
        EXPECT_EQ(rtf::readDocument(b, &d).status != rtf::ReadStatus::NotRtf, rtf::looksLikeRtf(b))
            << b.constData();
    }
}

TEST(RtfReader, DamageIsReportedWithBestEffortText)
{
    QTextDocument doc;
    EXPECT_EQ(rtf::readDocument("{\\rtf1 ok}", &doc).status, rtf::ReadStatus::Ok);
    // Two groups are still open when the input ends. The text is kept all the same, and since it
    // replaces the earlier "ok", a read starts the document over.
    EXPECT_EQ(rtf::readDocument("{\\rtf1 {\\b cut", &doc).status, rtf::ReadStatus::Damaged);
    EXPECT_EQ(plain(doc), QStringLiteral("cut"));
}

TEST(RtfReader, CodePageFollowsTheFontCharset)
{
    // The same bytes mean different letters by font: 0xE1 is á in page 1252, α under charset 161
    // (Greek) and б under charset 204 (Cyrillic). The last \f0 shows that the page changes back
    // with the font.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                           "{\\f1\\fnil\\fcharset161 Arial Greek;}{\\f2\\fnil\\fcharset204 Arial Cyr;}}"
                           "\\f0\\'e1 \\f1\\'e1\\'e2 \\f2\\'e1\\'e2 \\f0\\'e1}";
    EXPECT_EQ(readText(rtf), QString::fromUtf8("á αβ бв á"));
}

TEST(RtfReader, CodePageFallsBackToAnsicpg)
{
    // The font entry names no charset, so the byte 0xE1 is taken from page 1251, where it is б.
    EXPECT_EQ(readText("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0\\'e1}"),
              QString::fromUtf8("б"));
    // A font without \fcharset and an unknown page fall back to 1252.
    EXPECT_EQ(readText("{\\rtf1\\ansi\\ansicpg99999 \\'e9}"), QString::fromUtf8("é"));
}

// An escape such as \'93 gives half a character here, so decoding has to wait for the second byte:
// 93 FA is the first character and 96 7B the second.
TEST(RtfReader, DoubleByteCodePageJoinsItsBytes)
{
    // "日本" in Shift-JIS, written byte by byte.
    EXPECT_EQ(readText("{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0\\'93\\'fa\\'96\\'7b}"),
              QString::fromUtf8("日本"));
}

struct FontNameCase {
    const char* name;
    // Has to define \f0 as Arial and \f1 as the font under test, because the text uses both.
    QByteArray table; // the \fonttbl group
    // The family expected for \f1.
    QString family;
};

void PrintTo(const FontNameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReaderFontName : public ::testing::TestWithParam<FontNameCase> {};

TEST_P(ReaderFontName, GivesTheTextItsFamily)
{
    // Character 0 is in \f0 and character 1 in \f1. Checking Arial too shows that an unusual name
    // does not spill into its neighbour's entry.
    QTextDocument doc;
    read("{\\rtf1\\ansi\\ansicpg1252\\deff0" + GetParam().table + "\\f0 x\\f1 y}", doc);
    ASSERT_EQ(plain(doc), QStringLiteral("xy"));
    EXPECT_EQ(family(formatAt(doc, 1)), GetParam().family) << GetParam().name;
    EXPECT_EQ(family(formatAt(doc, 0)), QStringLiteral("Arial")) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReaderFontName,
    ::testing::Values(
        FontNameCase{"unicode escapes", "{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset0 \\u23435?\\u20307?;}}",
                     QString::fromUtf8("宋体")},
        FontNameCase{"escapes mixed with ASCII",
                     "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset0 \\u-211?\\u-173? "
                     "\\u12468?\\u12471?\\u12483?\\u12463?;}}",
                     QString::fromUtf8("Ｍｓ ゴシック")},
        FontNameCase{"fallback bytes of uc2 skipped",
                     "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134\\uc2 \\u23435\\'cb\\'ce\\u20307\\'cc\\'e5;}}",
                     QString::fromUtf8("宋体")},
        FontNameCase{"fallback ends at the group", "{\\fonttbl{\\f0 Arial;}{\\f1\\uc3 A\\u946;}}",
                     QString::fromUtf8("Aβ")},
        FontNameCase{"code page bytes", "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}",
                     QString::fromUtf8("宋体")},
        FontNameCase{"bytes then an escape",
                     "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 \\'cb\\'ce\\u20307?;}}",
                     QString::fromUtf8("宋体")},
        FontNameCase{"entries without groups", "{\\fonttbl\\f0 Arial;\\f1\\fcharset0 \\u23435?\\u20307?;}",
                     QString::fromUtf8("宋体")}),
    [](const auto& info) {
        // The case name is made fit for GoogleTest in the same way as for ReaderText: what is not
        // a letter or digit becomes an underscore.
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(RtfReader, CharacterFormats)
{
    QTextDocument doc;
    // One change of format stands in front of each letter, so the letter's index tells which
    // change is being checked.
    read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 "
         "Symbol;}{\\f2\\fnil Times New Roman;}}"
         "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
         "\\pard\\plain\\f0\\fs17 a\\b b\\b0\\i c\\i0\\ul d\\ulnone\\strike e\\strike0"
         "\\cf1 f\\cf0 g\\f2\\fs40 h\\f1 i\\plain j}",
         doc);
    ASSERT_EQ(plain(doc), QStringLiteral("abcdefghij"));
    auto at = [&](int i) { return formatAt(doc, i); };
    EXPECT_EQ(family(at(0)), QStringLiteral("MS Sans Serif"));
    // \fs counts half points: 17 is 8.5 points, and the 40 further on is 20.
    EXPECT_DOUBLE_EQ(at(0).fontPointSize(), 8.5);
    EXPECT_EQ(at(0).fontWeight(), QFont::Normal);
    EXPECT_EQ(at(1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(at(2).fontItalic());
    EXPECT_FALSE(at(3).fontItalic());
    EXPECT_TRUE(at(3).fontUnderline());
    EXPECT_TRUE(at(4).fontStrikeOut());
    EXPECT_FALSE(at(4).fontUnderline());
    EXPECT_EQ(at(5).foreground().color(), QColor(255, 0, 0));
    // An old colour table has no empty first entry: \cf0 is its black.
    EXPECT_EQ(at(6).foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(family(at(7)), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(at(7).fontPointSize(), 20);
    EXPECT_EQ(family(at(8)), QStringLiteral("Symbol"));
    // The charset number 2 from the font table stays with the text as a property beside the family
    // name.
    EXPECT_EQ(at(8).intProperty(rtf::kCharsetProperty), 2);
    // \plain: the default font, size 12, no colour.
    EXPECT_EQ(family(at(9)), QStringLiteral("MS Sans Serif"));
    // NoBrush means that no colour is set, which is different from the explicit black of \cf0
    // above.
    EXPECT_EQ(at(9).foreground().style(), Qt::NoBrush);
}

TEST(RtfReader, NewColourTableStartsWithAutomatic)
{
    QTextDocument doc;
    read("{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;}\\cf0 a\\cf1 b\\cf7 c}", doc);
    // The empty entry before the first semicolon is number 0 and stands for the automatic colour,
    // so blue is number 1.
    EXPECT_EQ(formatAt(doc, 0).foreground().style(), Qt::NoBrush);
    EXPECT_EQ(formatAt(doc, 1).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatAt(doc, 2).foreground().style(), Qt::NoBrush); // out of the table
}

TEST(RtfReader, ColourTableEntriesStartFromBlack)
{
    QTextDocument doc;
    // Components that are not named count as 0 and nothing carries over from the entry before:
    // \blue128 gives 0, 0, 128 although the previous entry had red 255. The two semicolons at the
    // end make entry 4 an empty one.
    read("{\\rtf1{\\colortbl;\\red255;\\blue128;\\green7\\blue9;;}\\cf1 a\\cf2 b\\cf3 c\\cf4 d}", doc);
    EXPECT_EQ(formatAt(doc, 0).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(doc, 1).foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(formatAt(doc, 2).foreground().color(), QColor(0, 7, 9));
    EXPECT_EQ(formatAt(doc, 3).foreground().style(), Qt::NoBrush); // an empty entry is automatic
}

// Every list style the box can hold, read from the \pn keyword and written
// back with the same one.
struct ListStyleCase {
    // The keyword with its backslash; it is put into the input as it is and searched for in the
    // output.
    const char* keyword;
    QTextListFormat::Style style;
    // Null for the bullet style, where the item text is not compared.
    const char* secondNumber; // what the second item shows
};

void PrintTo(const ListStyleCase& c, std::ostream* os)
{
    *os << c.keyword;
}

class ReaderListStyle : public ::testing::TestWithParam<ListStyleCase> {};

TEST_P(ReaderListStyle, ReadsAndWritesTheStyle)
{
    const ListStyleCase& c = GetParam();
    const QByteArray kw = c.keyword;
    QTextDocument doc;
    // The \pn group stands before the first item alone. The second paragraph has no \pard and so
    // stays in the list, while the \pard before the third ends it. \pntxta supplies the full stop
    // after the number.
    read("{\\rtf1\\pard{\\*\\pn\\pnlvlbody" + kw + "{\\pntxta.}}one\\par two\\par\\pard plain\\par}", doc);
    ASSERT_EQ(plain(doc), "one" + CRLF + "two" + CRLF + "plain");
    const QTextBlock second = doc.findBlockByNumber(1);
    ASSERT_NE(second.textList(), nullptr);
    EXPECT_EQ(second.textList()->format().style(), c.style);
    // Both paragraphs must be in the very same QTextList object; two lists of one style would
    // start counting again at the second item.
    EXPECT_EQ(second.textList(), doc.begin().textList());
    EXPECT_EQ(doc.lastBlock().textList(), nullptr);
    // Besides having no number to compare, the bullet case has a null secondNumber.
    if (c.style != QTextListFormat::ListDisc)
        EXPECT_EQ(second.textList()->itemText(second), QString::fromLatin1(c.secondNumber));
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(out.contains(kw)) << out.constData();
    QTextDocument back;
    read(out, back);
    // Compares the two documents after the round trip, which covers the list as well as the text.
    EXPECT_EQ(signature(back), signature(doc)) << out.constData();
}

// The test name is the keyword without its backslash, hence the step of one character into the
// string.
INSTANTIATE_TEST_SUITE_P(Styles, ReaderListStyle,
                         ::testing::Values(ListStyleCase{"\\pndec", QTextListFormat::ListDecimal, "2."},
                                           ListStyleCase{"\\pnlcltr", QTextListFormat::ListLowerAlpha, "b."},
                                           ListStyleCase{"\\pnucltr", QTextListFormat::ListUpperAlpha, "B."},
                                           ListStyleCase{"\\pnlcrm", QTextListFormat::ListLowerRoman, "ii."},
                                           ListStyleCase{"\\pnucrm", QTextListFormat::ListUpperRoman, "II."},
                                           ListStyleCase{"\\pnlvlblt", QTextListFormat::ListDisc, nullptr}),
                         [](const auto& info) { return std::string(info.param.keyword + 1); });

TEST(RtfReader, LongNumberedListCountsOnWithoutRestarting)
{
    // The list is described once, before the first item. The other 149 paragraphs carry a \pntext
    // label and rely on the paragraph format staying in force.
    QByteArray rtf = "{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}";
    const int items = 150;
    for (int i = 1; i <= items; ++i)
        rtf += "{\\pntext " + QByteArray::number(i) + ".\\tab}item\\par ";
    rtf += "}";
    QTextDocument doc;
    read(rtf, doc);
    // The last \par closes item 150 and does not add an empty paragraph.
    ASSERT_EQ(doc.blockCount(), items);
    const QTextList* list = doc.begin().textList();
    ASSERT_NE(list, nullptr);
    // Block numbers start at 0 and item numbers at 1, so block 149 has to show "150.".
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        ASSERT_EQ(b.textList(), list) << "item " << b.blockNumber() + 1;
        EXPECT_EQ(list->itemText(b), QString::number(b.blockNumber() + 1) + '.');
    }
    const QByteArray out = rtf::writeDocument(&doc);
    // One \pndec means one description for the whole run. Repeating it further down could start a
    // second list with its own numbers.
    EXPECT_EQ(out.count("\\pndec"), 1);
    // Looks at both ends of the list and at the labels around 64 and 65, so a slip in the middle
    // shows too.
    for (int i : {1, 64, 65, 66, items})
        EXPECT_TRUE(out.contains("{\\pntext " + QByteArray::number(i) + ".\\tab}")) << i;
}

// Groups nest up to a fixed cap of 128 levels, the document's own included;
// beyond it the text is still read, but the file counts as damaged.
struct NestingCase {
    int depth; // groups inside the document group
    rtf::ReadStatus status;
};

class ReaderNesting : public ::testing::TestWithParam<NestingCase> {};

TEST_P(ReaderNesting, ReadsWholeUpToTheCap)
{
    const int n = GetParam().depth;
    // The braces are balanced, so a Damaged status comes from the depth and not from an unclosed
    // group.
    const QByteArray rtf = "{\\rtf1 a" + QByteArray(n, '{') + "\\b x" + QByteArray(n, '}') + "y}";
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    EXPECT_EQ(rtf::readDocument(rtf, &doc).status, GetParam().status);
    EXPECT_EQ(plain(doc), QStringLiteral("axy"));
    // The formatting inside the innermost group takes effect even beyond the cap.
    EXPECT_EQ(formatAt(doc, 1).fontWeight(), QFont::Bold);
    // Closing the groups has to end the bold. Beyond the cap the text of y is still checked, but
    // its weight is left open.
    if (GetParam().status == rtf::ReadStatus::Ok)
        EXPECT_EQ(formatAt(doc, 2).fontWeight(), QFont::Normal);
}

// The document group adds one level: depth 127 makes 128 and is still accepted, depth 128 makes
// 129 and is reported as damaged.
INSTANTIATE_TEST_SUITE_P(Depths, ReaderNesting,
                         ::testing::Values(NestingCase{1, rtf::ReadStatus::Ok},
                                           NestingCase{100, rtf::ReadStatus::Ok},
                                           NestingCase{127, rtf::ReadStatus::Ok},
                                           NestingCase{128, rtf::ReadStatus::Damaged},
                                           NestingCase{1000, rtf::ReadStatus::Damaged}),
                         [](const auto& info) { return std::to_string(info.param.depth); });

TEST(RtfReader, ParagraphFormats)
{
    QTextDocument doc;
    // \pard before each paragraph drops the alignment of the one before, which is why D is back at
    // the left.
    read("{\\rtf1\\pard\\qc A\\par\\pard\\qr B\\par\\pard\\qj C\\par\\pard D\\par"
         "\\pard\\tx1440\\tx2880 E\\par}",
         doc);
    ASSERT_EQ(doc.blockCount(), 5);
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignJustify);
    EXPECT_EQ(doc.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignLeft);
    const auto tabs = doc.findBlockByNumber(4).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    // Tab positions are held in pixels in the document, so they are converted back to twips for
    // the comparison.
    EXPECT_EQ(rtf::tabPixelsToTwips(tabs[0].position), 1440);
    EXPECT_EQ(rtf::tabPixelsToTwips(tabs[1].position), 2880);
}

TEST(RtfReader, IndentsAndSpacingOutsideLists)
{
    QTextDocument doc;
    // A is an ordinary paragraph, B carries the same indents but is in a list through \ls1, and C
    // follows a bare \pard.
    read("{\\rtf1\\pard\\li720\\fi-360\\ri144\\sb120\\sa240 A\\par"
         "\\pard\\ls1\\li720\\fi-360 B\\par\\pard C\\par}",
         doc);
    const QTextBlockFormat a = doc.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(rtf::pixelsToTwips(a.leftMargin()), 720);
    // A negative first-line indent is kept as it is: the first line starts 360 twips to the left
    // of the margin.
    EXPECT_EQ(rtf::pixelsToTwips(a.textIndent()), -360);
    EXPECT_EQ(rtf::pixelsToTwips(a.rightMargin()), 144);
    EXPECT_EQ(rtf::pixelsToTwips(a.topMargin()), 120);
    EXPECT_EQ(rtf::pixelsToTwips(a.bottomMargin()), 240);
    // In a list the list's own indent holds.
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().leftMargin(), 0);
    // \pard has cleared the indent, so C does not inherit it from the paragraphs before.
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().leftMargin(), 0);
    // The five values must come out with the numbers that were read, so the way through pixels
    // loses nothing here.
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(out.contains("\\pard\\li720\\fi-360\\ri144\\sb120\\sa240\\f0")) << out.constData();
}

TEST(RtfReader, BulletsFromPnAndFromListTable)
{
    QTextDocument doc;
    // The four paragraphs differ in how they say they are in a list. One has a \pn group, Two has
    // the \pntext label and the paragraph format still in force, Plain comes after \pard, and
    // Three names \ls1 although the input has no list table.
    read("{\\rtf1\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
         "\\fi-720\\li720 One\\par{\\pntext\\f1\\'B7\\tab}Two\\par\\pard Plain\\par"
         "{\\listtext\\f1\\'b7\\tab}\\ls1\\ilvl0 Three\\par}",
         doc);
    ASSERT_EQ(plain(doc), "One" + CRLF + "Two" + CRLF + "Plain" + CRLF + "Three");
    const QTextBlock one = doc.findBlockByNumber(0);
    const QTextBlock two = doc.findBlockByNumber(1);
    ASSERT_NE(one.textList(), nullptr);
    EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListDisc);
    // The same object, so the two bullets form one list.
    EXPECT_EQ(one.textList(), two.textList());
    EXPECT_EQ(doc.findBlockByNumber(2).textList(), nullptr);
    EXPECT_NE(doc.findBlockByNumber(3).textList(), nullptr);
}

TEST(RtfReader, LongBulletRunStaysOneRunOfBullets)
{
    QByteArray rtf = "{\\rtf1\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}";
    for (int i = 0; i < 300; ++i)
        rtf += "{\\pntext\\f1\\'B7\\tab}item " + QByteArray::number(i) + "\\par ";
    rtf += "}";
    QTextDocument doc;
    read(rtf, doc);
    ASSERT_EQ(doc.blockCount(), 300);
    // The list is looked up at each paragraph, so a run that loses its bullets part of the way
    // through is caught with its block number.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        ASSERT_NE(b.textList(), nullptr) << b.blockNumber();
        EXPECT_EQ(b.textList()->format().style(), QTextListFormat::ListDisc);
    }
    // Written back as one paragraph format for the whole run.
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_EQ(out.count("\\pard"), 1) << out.left(600).constData();
    // The labels are written per item even though the paragraph format is written once.
    EXPECT_EQ(out.count("{\\pntext"), 300);
}

// The selection "XX" runs from 2 to 4 and is replaced. The final \par adds no break, so "2" and
// the old "cd" share a paragraph.
TEST(RtfReader, IntoCursorReplacesTheSelectionAndJoinsTheLastParagraph)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("abXXcd"));
    QTextCursor c(&doc);
    c.setPosition(2);
    c.setPosition(4, QTextCursor::KeepAnchor);
    EXPECT_TRUE(rtf::readInto("{\\rtf1 1\\par 2\\par}", c).ok());
    EXPECT_EQ(plain(doc), "ab1" + CRLF + "2cd");
    // "ab1" takes positions 0 to 2, the paragraph break 3 and "2" position 4, so the cursor stands
    // at 5, right behind the inserted text.
    EXPECT_EQ(c.position(), 5);
    EXPECT_FALSE(c.hasSelection());
}

TEST(RtfReader, DeepNestingIsBoundedAndKeepsText)
{
    QByteArray rtf = "{\\rtf1 a";
    // Far above the cap of 128 levels. A reader that called itself once per brace could run out of
    // stack on this.
    const int depth = 200000;
    rtf += QByteArray(depth, '{');
    rtf += "b";
    rtf += QByteArray(depth, '}');
    rtf += "c}";
    QTextDocument doc;
    EXPECT_EQ(rtf::readDocument(rtf, &doc).status, rtf::ReadStatus::Damaged);
    // The text before, inside and after the nest all arrives, so the closing braces beyond the cap
    // are matched up and do not end the document early.
    EXPECT_EQ(plain(doc), QStringLiteral("abc"));
}

TEST(RtfReader, AbsurdNumbersAreClamped)
{
    QTextDocument doc;
    // Several of these numbers do not fit into an int, and others are negative where that makes no
    // sense, as in \fs-5.
    read("{\\rtf1\\fs99999999999999999999 a\\fs-5 b\\uc2147483647\\u99999999999 c\\cf-3 d"
         "\\f99999999999 e}",
         doc);
    EXPECT_EQ(plain(doc).left(2), QStringLiteral("ab"));
    // The exact size is left open; what counts is that a huge or negative \fs still gives a
    // positive one.
    EXPECT_GT(formatAt(doc, 0).fontPointSize(), 0);
    EXPECT_GT(formatAt(doc, 1).fontPointSize(), 0);
}

// Word processors that write lists as \ls also put each item's label in
// \listtext for readers without a list table; a numbered list must not turn
// into bullets.
struct ListLabelCase {
    const char* name;
    QByteArray labels; // one \listtext label per item, ';' between them
    // One style per label, in the same order; the number of paragraphs is checked against it.
    std::vector<QTextListFormat::Style> styles;
};

class ReaderListLabels : public ::testing::TestWithParam<ListLabelCase> {};

TEST_P(ReaderListLabels, GiveTheListStyle)
{
    QByteArray rtf = "{\\rtf1";
    int item = 0;
    // The part after a final semicolon counts as well: "1.;" makes two items, the second with an
    // empty label.
    for (const QByteArray& label : GetParam().labels.split(';'))
        rtf += "{\\listtext\\pard\\plain " + label + "\\tab}\\pard\\plain\\fi-283\\li709\\ls2\\ilvl0 Item" +
               QByteArray::number(++item) + "\\par";
    rtf += "}";
    QTextDocument doc;
    read(rtf, doc);
    // Stops the test before the loop could index past the end of styles.
    ASSERT_EQ(doc.blockCount(), int(GetParam().styles.size())) << rtf.constData();
    // The label has to be judged together with its neighbours, so the style is checked on each
    // item and not just on the first.
    for (int i = 0; i < doc.blockCount(); ++i) {
        const QTextBlock b = doc.findBlockByNumber(i);
        ASSERT_NE(b.textList(), nullptr) << i;
        EXPECT_EQ(b.textList()->format().style(), GetParam().styles[i]) << "item " << i;
    }
    // A run of one style is one list, so its numbers count on.
    EXPECT_EQ(doc.firstBlock().textList(), doc.findBlockByNumber(1).textList());
}

using LS = QTextListFormat;
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderListLabels,
    ::testing::Values(
        ListLabelCase{"bullet from a symbol", "\\'b7;\\'b7", {LS::ListDisc, LS::ListDisc}},
        ListLabelCase{"bullet as unicode", "\\u8226\\'95;\\u8226\\'95", {LS::ListDisc, LS::ListDisc}},
        ListLabelCase{"numbers", " 1.; 2.; 3.", {LS::ListDecimal, LS::ListDecimal, LS::ListDecimal}},
        ListLabelCase{"numbers in brackets", "1);2)", {LS::ListDecimal, LS::ListDecimal}},
        ListLabelCase{"lower letters through i",
                      "h.;i.;j.",
                      {LS::ListLowerAlpha, LS::ListLowerAlpha, LS::ListLowerAlpha}},
        ListLabelCase{"upper letters", "A.;B.", {LS::ListUpperAlpha, LS::ListUpperAlpha}},
        ListLabelCase{"lower roman through v",
                      "i.;ii.;iii.;iv.;v.",
                      {LS::ListLowerRoman, LS::ListLowerRoman, LS::ListLowerRoman, LS::ListLowerRoman,
                       LS::ListLowerRoman}},
        ListLabelCase{"upper roman", "I.;II.", {LS::ListUpperRoman, LS::ListUpperRoman}},
        ListLabelCase{"no label keeps the list's style", "1.;", {LS::ListDecimal, LS::ListDecimal}}),
    [](const auto& info) {
        // Same conversion to a valid test name as in the tables above.
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(RtfReader, NumberedListFromAnOfficeSuiteKeepsItsNumbersThroughTheWriter)
{
    QTextDocument doc;
    // Here the label comes before \ls3, and each item starts with its own \pard. The space inside
    // the label is not part of the number, and the last \pard leaves the list.
    read("{\\rtf1{\\listtext\\pard\\plain  1.\\tab}\\ilvl0\\ls3 \\fi-283\\li709 one\\par"
         "\\pard{\\listtext\\pard\\plain  2.\\tab}\\ilvl0\\ls3 \\fi-283\\li709 two\\par"
         "\\pard Plain\\par}",
         doc);
    ASSERT_EQ(plain(doc), "one" + CRLF + "two" + CRLF + "Plain");
    ASSERT_NE(doc.firstBlock().textList(), nullptr);
    EXPECT_EQ(doc.firstBlock().textList()->format().style(), QTextListFormat::ListDecimal);
    // Without \ls the paragraph is outside the list, whatever stood in front of it.
    EXPECT_EQ(doc.findBlockByNumber(2).textList(), nullptr);
    QTextDocument again;
    // The second read sees the writer's form of the list and not the \listtext labels of the
    // input.
    read(rtf::writeDocument(&doc), again);
    ASSERT_NE(again.firstBlock().textList(), nullptr);
    EXPECT_EQ(again.firstBlock().textList()->format().style(), QTextListFormat::ListDecimal);
    // Being in one list object after the round trip is what makes the second item number 2 and not
    // 1 again.
    EXPECT_EQ(again.firstBlock().textList(), again.findBlockByNumber(1).textList());
}

} // namespace
