// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfTestUtil.h"

#include "RtfFormat.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextList>

using namespace rtftest;

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool isAscii(const QByteArray& b)
{
    // The cast matters where char is signed: byte 0xE9 would be negative there and slip past the
    // first comparison. A raw tab or DEL also fails, so the writer has to spell a tab as \tab.
    for (char c : b)
        if (static_cast<unsigned char>(c) > 0x7E || (c < 0x20 && c != '\r' && c != '\n'))
            return false;
    return true;
}

// The fixtures in the styles of the programs that wrote card sides, with the
// text the box must show for each.
struct FixtureCase {
    const char* file;
    // Paragraphs and line breaks are both CR LF here, as plain() gives them.
    QString text;
};

class Fixtures : public ::testing::TestWithParam<FixtureCase> {};

// Each fixture goes file, first document, written RTF, second document. The text is checked after
// both reads, so a failure at the first points to the reader and one at the second to the writer
// or to the pair.
TEST_P(Fixtures, ReadTheTextAndRoundTrip)
{
    const QByteArray original = fixture(GetParam().file);
    QTextDocument first;
    EXPECT_EQ(read(original, first), GetParam().text);
    const QByteArray written = rtf::writeDocument(&first);
    // Everything outside ASCII must have been escaped, even for the Greek and Russian fixtures.
    EXPECT_TRUE(isAscii(written)) << written.constData();
    QTextDocument second;
    EXPECT_EQ(read(written, second), GetParam().text) << written.constData();
    // Equal text is not enough: this also compares alignment, lists, margins, tabs and character
    // formats.
    EXPECT_EQ(signature(second), signature(first)) << written.constData();
    // Writing again gives the same bytes: nothing drifts on repeated saves.
    EXPECT_EQ(rtf::writeDocument(&second), written);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Fixtures,
    ::testing::Values(
        FixtureCase{"richedit_paris.rtf", "Paris"},
        FixtureCase{"richedit_multi.rtf",
                    QString::fromUtf8("Capital of France?") + CRLF + "" + CRLF +
                        QString::fromUtf8("Think of the Seine, café and crème brûlée.")},
        FixtureCase{"wordpad_paris.rtf", "Paris"},
        FixtureCase{"wordpad_bullets.rtf",
                    "Planets:" + CRLF + "Mercury" + CRLF + "Venus" + CRLF + "Earth" + CRLF + "Done"},
        FixtureCase{"wordpad_unicode.rtf", QString::fromUtf8("Greek: αβγ, Russian: привет, € 5 – ok")},
        FixtureCase{"wordpad_align_colour.rtf",
                    "Left" + CRLF + "Centre" + CRLF + "Right" + CRLF + "Red and blue" + CRLF + "H2O, x2"},
        FixtureCase{"wordproc_modern.rtf", QString::fromUtf8("Heading") + CRLF + "First item" + CRLF +
                                               "Second item" + CRLF + QString::fromUtf8("“Quoted” — dash") +
                                               CRLF + "line one" + CRLF + "line two"},
        FixtureCase{"leading_empty.rtf", CRLF + "Answer" + CRLF},
        FixtureCase{"escapes_groups.rtf", QString::fromUtf8("{braces} \\ back a\u00a0b split run")},
        FixtureCase{"charsets.rtf", QString::fromUtf8("ΑΘΗΝΑ Москва café")},
        FixtureCase{"textedit_mac.rtf",
                    "Capital of France?" + CRLF + QString::fromUtf8("Naïve “quotes”") + CRLF + "centred"},
        FixtureCase{"office_suite.rtf",
                    "Water is H2O; 103 m" + CRLF + "Next page" + CRLF + QString::fromUtf8("after “quoted”")}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so the extension
        // is cut off: "richedit_paris.rtf" becomes "richedit_paris".
        std::string n = info.param.file;
        return n.substr(0, n.find('.'));
    });

TEST(RtfWriter, WritesTheWordPadHeaderAndOnlyUsedTables)
{
    QTextDocument doc;
    // Font 1 and the one colour are declared but no text uses them, so neither may reach the
    // output.
    read("{\\rtf1{\\fonttbl{\\f0 MS Sans Serif;}{\\f1 Unused;}}{\\colortbl;\\red1\\green2\\blue3;}"
         "\\f0\\fs16 Paris\\par}",
         doc);
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS "
                               "Sans Serif;}}"))
        << out.constData();
    EXPECT_FALSE(out.contains("Unused"));
    EXPECT_FALSE(out.contains("colortbl"));
    EXPECT_TRUE(out.contains("\\uc1"));
    // The closing \par belongs to the last paragraph and does not open another one, which is why
    // reading "Paris\par" gives just "Paris".
    EXPECT_TRUE(out.endsWith("Paris\\par\r\n}")) << out.constData();
}

TEST(RtfWriter, EncodesCharactersByCodePage)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // One sample for each way of writing a character: two that Windows-1252 has, one that it
    // lacks, one beyond 16 bits, the three characters with a meaning in RTF, and a tab.
    c.insertText(QString::fromUtf8("é€α\U0001F600{}\\\t"));
    c.insertText(QString(QChar::LineSeparator));
    c.insertText(QStringLiteral("x"));
    const QByteArray out = rtf::writeDocument(&doc);
    EXPECT_TRUE(isAscii(out));
    EXPECT_TRUE(out.contains("\\'E9\\'80\\u945?\\u-10179?\\u-8704?\\{\\}\\\\\\tab\\line x"))
        << out.constData();
    QTextDocument back;
    EXPECT_EQ(read(out, back), QString::fromUtf8("é€α\U0001F600{}\\\t") + CRLF + "x");
}

TEST(RtfWriter, NonAnsiFontsGetUnicodeNotBytes)
{
    // In a Greek font \'E9 would read back as a Greek letter.
    QTextDocument doc;
    read("{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial Greek;}}\\f0 caf\\u233?}", doc);
    const QByteArray out = rtf::writeDocument(&doc);
    // The same é is \'E9 in a Western font, so the choice depends on the charset of the run's font
    // and not on the character alone.
    EXPECT_TRUE(out.contains("caf\\u233?")) << out.constData();
    QTextDocument back;
    EXPECT_EQ(read(out, back), QString::fromUtf8("café"));
}

TEST(RtfWriter, FontNamesOutsideAsciiRoundTrip)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    const QStringList names = {QString::fromUtf8("宋体"), QString::fromUtf8("Ｍｓ ゴシック"),
                               QString::fromUtf8("Liberation Sans Ñ")};
    // One character is inserted per font, so position i in the document carries names[i].
    for (const QString& name : names) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList{name});
        c.insertText(name.left(1), f);
    }
    const QByteArray out = rtf::writeDocument(&doc);
    // The names stand in the font table, so this covers the escaping there as well as in the text.
    EXPECT_TRUE(isAscii(out)) << out.constData();
    QTextDocument back;
    read(out, back);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(family(formatAt(back, i)), names[i]) << out.constData();
    // Equal bytes on the second write show that the names and their order in the table are stable.
    EXPECT_EQ(rtf::writeDocument(&back), out);
}

TEST(RtfWriter, DelimitsControlWordsOnlyWhenNeeded)
{
    QTextDocument doc;
    read("{\\rtf1\\b 1\\b0 ,\\i  x}", doc);
    const QByteArray out = rtf::writeDocument(&doc);
    // After \b a space is needed, or "1" would become its parameter. After \b0 the comma ends the
    // word by itself. After \i there are two spaces: the first is the delimiter that a reader
    // swallows, the second is text.
    EXPECT_TRUE(out.contains("\\b 1\\b0,\\i  x")) << out.constData();
}

// Text right after a control word must not run into it: a digit or "-"
// would become its parameter, a letter part of its name.
struct DelimiterCase {
    const char* name;
    QString text;
};

// GoogleTest finds this by argument type and prints the short name on failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const DelimiterCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriterDelimiter : public ::testing::TestWithParam<DelimiterCase> {};

TEST_P(WriterDelimiter, TextAfterAFormatChangeRoundTrips)
{
    const QString& t = GetParam().text;
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextCursor c(&doc);
    QTextCharFormat bold, big, red, plainFormat;
    bold.setFontWeight(QFont::Bold);
    big.setFontPointSize(20);
    red.setForeground(QColor(255, 0, 0));
    // A plain start makes the bold that follows a real change in the middle of a line, with
    // control words written directly before the text.
    c.insertText(QStringLiteral("a"), plainFormat);
    c.insertText(t, bold);
    // The same text follows bold on, bold off, a new size, and then a return to the old size
    // together with a colour, so it meets a different last control word each time.
    c.insertText(t, plainFormat);
    c.insertText(t, big);
    c.insertText(t, red);
    c.insertBlock();
    c.insertText(t, bold); // straight after \pard and the paragraph's formats
    const QByteArray out = rtf::writeDocument(&doc);
    QTextDocument back;
    // Any character taken in by a control word would be missing here: "-5" straight after \b would
    // be read as its parameter.
    EXPECT_EQ(read(out, back), "a" + t + t + t + t + CRLF + t) << out.constData();
    // The formats that were written before each piece of text.
    auto formats = [](const QTextDocument& d) {
        std::string s;
        // The last character counted is the end of the final paragraph, which has no format to
        // compare, and formatAt() needs position i + 1 to exist.
        for (int i = 0; i + 1 < d.characterCount(); ++i) {
            const QTextCharFormat f = formatAt(d, i);
            s += (f.fontWeight() >= QFont::DemiBold ? 'B' : '-');
            // Text with no size of its own reports 0 and default-sized text 8, so both count as
            // small against the 20 points of the big run.
            s += f.fontPointSize() > 10 ? 'L' : '-';
            s += f.foreground().style() == Qt::NoBrush ? '-' : 'R';
            s += ' ';
        }
        return s;
    };
    EXPECT_EQ(formats(back), formats(doc)) << out.constData();
}

// "-5" and "5 apples" could become a parameter, "x" part of the name, and the leading space of "
// x" could be lost as a delimiter. "-x" and ",x" cover a minus without a digit and a character
// that ends the word by itself.
INSTANTIATE_TEST_SUITE_P(Texts, WriterDelimiter,
                         ::testing::Values(DelimiterCase{"minus_digit", QStringLiteral("-5")},
                                           DelimiterCase{"digit", QStringLiteral("5 apples")},
                                           DelimiterCase{"minus", QStringLiteral("-x")},
                                           DelimiterCase{"letter", QStringLiteral("x")},
                                           DelimiterCase{"space", QStringLiteral(" x")},
                                           DelimiterCase{"punctuation", QStringLiteral(",x")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfWriter, RangeWritesTheSelectedPartWithItsFormats)
{
    QTextDocument doc;
    read("{\\rtf1\\pard\\qc ab\\b cd\\par\\pard ef\\par}", doc);
    // "b" + bold "cd" + break + "e"
    const QByteArray part = rtf::writeRange(&doc, 1, 6);
    QTextDocument back;
    // The end position is exclusive. Counting a=0, b=1, c=2, d=3, break=4, e=5, the range 1 to 6
    // takes "bcd", the break and "e".
    EXPECT_EQ(read(part, back), "bcd" + CRLF + "e");
    // The first paragraph keeps its centring although the range starts after its first character.
    EXPECT_EQ(back.begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(formatAt(back, 1).fontWeight(), QFont::Bold);
    // A selection ending after a paragraph break keeps the break.
    QTextDocument whole;
    // Position 5 lies just after the break, so an empty second paragraph must come back. Without
    // it the result could not be told from the range 0 to 4.
    EXPECT_EQ(read(rtf::writeRange(&doc, 0, 5), whole), "abcd" + CRLF);
}

TEST(RtfWriter, LongTextInOneFormatCostsLittleMoreThanItsCharacters)
{
    // Card sides must fit a 65,535-byte text value: no control words are
    // repeated where the format does not change.
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    int textSize = 0;
    for (int i = 0; i < 500; ++i) {
        c.insertText(line);
        c.insertText(QStringLiteral("bold"), bold);
        // An explicit empty format is needed to leave bold. insertText() without a format goes on
        // with the cursor's current one, so the next paragraph's line is plain only because of
        // this call.
        c.insertText(line.left(10), QTextCharFormat());
        c.insertBlock();
        // Counts the 45 characters of the line, the 4 of "bold" and the 10 of the plain rest, so
        // 59 per round and 29,500 in all.
        textSize += int(line.size()) + 4 + 10;
    }
    const QByteArray out = rtf::writeDocument(&doc);
    // \b and \b0 around each bold word, \par and CR LF per paragraph.
    EXPECT_LT(out.size(), textSize + 501 * (6 + 4 + 6) + 200) << out.left(400).constData();
    // Once for the whole document: neither a new paragraph nor a change of weight may repeat the
    // size.
    EXPECT_EQ(out.count("\\fs16"), 1);
}

TEST(RtfWriter, NumberedListsKeepTheirStyleAndNumbersAreNotText)
{
    QTextDocument doc;
    // The \pntext groups hold the number as text for readers that do not know \pn. The second item
    // has no \pn group of its own and still belongs to the list, until \pard ends it.
    read("{\\rtf1\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}one\\par"
         "{\\pntext 2.\\tab}two\\par\\pard{\\pntext a.\\tab}{\\*\\pn\\pnlvlbody\\pnlcltr}x\\par}",
         doc);
    EXPECT_EQ(plain(doc), "one" + CRLF + "two" + CRLF + "x");
    // Stops the test here if there is no list, because the next line uses the pointer.
    ASSERT_NE(doc.begin().textList(), nullptr);
    EXPECT_EQ(doc.begin().textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(doc.lastBlock().textList()->format().style(), QTextListFormat::ListLowerAlpha);
    const QByteArray out = rtf::writeDocument(&doc);
    // The number 2 is worked out by the writer, since the document holds only "two" as text.
    EXPECT_TRUE(out.contains("{\\pntext 2.\\tab}two")) << out.constData();
    QTextDocument back;
    read(out, back);
    EXPECT_EQ(signature(back), signature(doc));
}

// The writer numbers list items itself; what it writes must be what Qt
// shows, past the points where the styles change their rules.
struct ListTextCase {
    const char* name;
    QTextListFormat::Style style;
    // Null leaves the property unset, so Qt's default applies, which is "." for the suffix. An
    // empty string sets it to nothing, and the two must give different item texts.
    const char* prefix;
    const char* suffix;
};

void PrintTo(const ListTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListItemText : public ::testing::TestWithParam<ListTextCase> {};

TEST_P(ListItemText, IsWhatQtShows)
{
    const ListTextCase& row = GetParam();
    // Built once and shared by all cases, because thousands of blocks are slow to set up. Each
    // case therefore has to put the list into its own format first.
    static QTextDocument* doc = [] {
        auto* d = new QTextDocument;
        QTextCursor c(d);
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDecimal);
        c.createList(lf);
        // createList() already made the first block an item, so 5,099 more give 5,100. That goes
        // past the step from "z" to "aa" at 27, from "zz" to "aaa" at 703, and past 4999, where Qt
        // stops writing Roman numbers.
        for (int i = 1; i < 5100; ++i)
            c.insertBlock();
        return d;
    }();
    QTextList* list = doc->begin().textList();
    ASSERT_NE(list, nullptr);
    QTextListFormat lf = list->format();
    lf.setStyle(row.style);
    // Drops what an earlier case set. Without this the brackets of "prefix_and_suffix" would
    // remain for the next case.
    lf.clearProperty(QTextFormat::ListNumberPrefix);
    lf.clearProperty(QTextFormat::ListNumberSuffix);
    if (row.prefix)
        lf.setNumberPrefix(QString::fromLatin1(row.prefix));
    if (row.suffix)
        lf.setNumberSuffix(QString::fromLatin1(row.suffix));
    list->setFormat(lf);
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        ++n;
        // Item numbers start at 1. The assertion ends the test at the first difference, where one
        // wrong rule could otherwise report thousands of items.
        ASSERT_EQ(rtf::listItemText(list->format(), n).toStdString(), list->itemText(b).toStdString())
            << "item " << n;
    }
    // Guards against a loop that passes because it visited too few blocks.
    EXPECT_EQ(n, 5100);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ListItemText,
    ::testing::Values(ListTextCase{"decimal", QTextListFormat::ListDecimal, nullptr, nullptr},
                      ListTextCase{"lower_alpha", QTextListFormat::ListLowerAlpha, nullptr, nullptr},
                      ListTextCase{"upper_alpha", QTextListFormat::ListUpperAlpha, nullptr, nullptr},
                      ListTextCase{"lower_roman", QTextListFormat::ListLowerRoman, nullptr, nullptr},
                      ListTextCase{"upper_roman", QTextListFormat::ListUpperRoman, nullptr, nullptr},
                      ListTextCase{"prefix_and_suffix", QTextListFormat::ListDecimal, "(", ")"},
                      ListTextCase{"empty_suffix", QTextListFormat::ListUpperAlpha, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfWriter, NumbersOfARangeCountFromItsFirstItem)
{
    // \pnlcrm asks for lower-case Roman numbers and \pntxta for a "." after them. The one \pn
    // group serves all twelve items.
    QByteArray rtf = "{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pnlcrm{\\pntxta.}}";
    for (int i = 1; i <= 12; ++i)
        rtf += "item\\par ";
    rtf += "\\pard plain\\par}";
    QTextDocument doc;
    read(rtf, doc);
    // Block numbers start at 0, so block 8 is the ninth item.
    const int from = doc.findBlockByNumber(8).position();
    const QByteArray part = rtf::writeRange(&doc, from, doc.characterCount() - 1);
    EXPECT_TRUE(part.startsWith("{\\rtf1")) << part.constData();
    // Numbering looks at the whole list and not at the selection, so the first item written is
    // "ix." and the last "xii.".
    EXPECT_TRUE(part.contains("{\\pntext ix.\\tab}")) << part.constData();
    EXPECT_TRUE(part.contains("{\\pntext xii.\\tab}item\\par")) << part.constData();
    // The dot after "i" is part of the search, or it would also match "ix.".
    EXPECT_FALSE(part.contains("{\\pntext i.")) << part.constData();
}

TEST(RtfWriter, EmptyDocumentIsOneEmptyParagraph)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const QByteArray out = rtf::writeDocument(&doc);
    // Even without text the paragraph states its font and size, here 8 points as \fs16.
    EXPECT_TRUE(out.contains("\\f0\\fs16\\par")) << out.constData();
    EXPECT_EQ(readText(out), QString());
}

// The control word and its number as the writer gives it (no other digit
// after it), or -1 when it is not written.
int parameterOf(const QByteArray& out, const char* word)
{
    // The number must follow the word directly, so "f" does not match \fs20. The first match in
    // the output is the one returned, and a word without a number, such as a bare \b, also gives
    // -1.
    const QRegularExpression re(QStringLiteral("\\\\%1(-?\\d+)(?![0-9])").arg(QString::fromLatin1(word)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// RTF sizes are in half points: a size between them goes to the nearest.
struct SizeCase {
    double points;
    int halfPoints;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.points << " pt";
}

class WriterSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WriterSize, IsRoundedToTheNearestHalfPoint)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontPointSize(GetParam().points);
    c.insertText(QStringLiteral("size"), f);
    const QByteArray out = rtf::writeDocument(&doc);
    // The first \fs in the output is the one for "size", the only text in the document.
    EXPECT_EQ(parameterOf(out, "fs"), GetParam().halfPoints) << out.constData();
    QTextDocument back;
    read(out, back);
    // What comes back is the rounded size: 10.3 points are written as 21 and read as 10.5.
    EXPECT_DOUBLE_EQ(formatAt(back, 0).fontPointSize(), GetParam().halfPoints / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriterSize,
                         ::testing::Values(SizeCase{10, 20}, SizeCase{10.3, 21}, SizeCase{10.2, 20},
                                           SizeCase{10.25, 21}, SizeCase{10.7, 21}, SizeCase{10.8, 22},
                                           SizeCase{72.5, 145}));

// Every weight from semi-bold up is bold in RTF, which knows no other.
class WriterWeight : public ::testing::TestWithParam<int> {};

TEST_P(WriterWeight, FromSemiBoldUpIsBold)
{
    const int weight = GetParam();
    const bool bold = weight >= QFont::DemiBold;
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextCursor c(&doc);
    QTextCharFormat plainFormat, weighted;
    weighted.setFontWeight(weight);
    // Six characters, so the weighted text starts at position 6.
    c.insertText(QStringLiteral("plain "), plainFormat);
    c.insertText(QStringLiteral("weighted"), weighted);
    const QByteArray out = rtf::writeDocument(&doc);
    // The comparison works both ways: below semi-bold the control word must be absent. The search
    // includes the text, so a \b elsewhere would not count.
    EXPECT_EQ(out.contains("\\b weighted"), bold) << out.constData();
    QTextDocument back;
    read(out, back);
    EXPECT_EQ(formatAt(back, 6).fontWeight() >= QFont::DemiBold, bold) << out.constData();
    EXPECT_LT(formatAt(back, 0).fontWeight(), QFont::DemiBold);
}

// Medium and DemiBold lie on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Weights, WriterWeight,
                         ::testing::Values(QFont::Thin, QFont::Normal, QFont::Medium, QFont::DemiBold,
                                           QFont::Bold, QFont::ExtraBold, QFont::Black),
                         [](const auto& info) { return std::to_string(info.param); });

// A side that starts in a format: the format is written before its first
// character, and switched off where the plain text begins.
struct StartCase {
    const char* name;
    // Plain function pointers are enough, as the lambdas in the table capture nothing. One applies
    // the format, the other tells whether a character that was read back has it.
    void (*set)(QTextCharFormat&);
    bool (*has)(const QTextCharFormat&);
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriterStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(WriterStart, AFormatAtTheVeryStartIsKept)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextCursor c(&doc);
    QTextCharFormat first, plainFormat;
    GetParam().set(first);
    c.insertText(QStringLiteral("first"), first);
    c.insertText(QStringLiteral(" then plain"), plainFormat);
    const QByteArray out = rtf::writeDocument(&doc);
    QTextDocument back;
    EXPECT_EQ(read(out, back), QStringLiteral("first then plain"));
    EXPECT_TRUE(GetParam().has(formatAt(back, 0))) << out.constData();
    // "first" fills positions 0 to 4 and the space after it is 5, so these checks pin the end of
    // the format to the exact character.
    EXPECT_TRUE(GetParam().has(formatAt(back, 4))) << out.constData();
    EXPECT_FALSE(GetParam().has(formatAt(back, 5))) << out.constData();
}

// The colour case asks whether there is a colour at all, not which one, and the bold case accepts
// any weight that counts as bold.
INSTANTIATE_TEST_SUITE_P(
    Formats, WriterStart,
    ::testing::Values(
        StartCase{"strike", [](QTextCharFormat& f) { f.setFontStrikeOut(true); },
                  [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
        StartCase{"bold", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); },
                  [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }},
        StartCase{"italic", [](QTextCharFormat& f) { f.setFontItalic(true); },
                  [](const QTextCharFormat& f) { return f.fontItalic(); }},
        StartCase{"underline", [](QTextCharFormat& f) { f.setFontUnderline(true); },
                  [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        StartCase{"superscript",
                  [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); },
                  [](const QTextCharFormat& f) {
                      return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
                  }},
        StartCase{"colour", [](QTextCharFormat& f) { f.setForeground(QColor(0, 128, 0)); },
                  [](const QTextCharFormat& f) { return f.foreground().style() != Qt::NoBrush; }}),
    [](const auto& info) { return std::string(info.param.name); });

// One family in two scripts is two fonts to RTF: each with its own charset,
// so the Greek text keeps its Greek font and code page.
TEST(RtfWriter, OneFamilyInTwoScriptsIsTwoFontTableEntries)
{
    QTextDocument doc;
    // The bytes E1 and E2 are α and β in the Greek code page but á and â in the Western one, so
    // the text depends on which Arial is in force.
    read("{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset161 Arial;}}"
         "\\f0 caf\\'e9 \\f1 \\'e1\\'e2\\f0  end\\par}",
         doc);
    // The reader has to keep the charset on the text, or the rest of the test would prove nothing.
    // Position 5 is the α.
    ASSERT_EQ(formatAt(doc, 5).intProperty(rtf::kCharsetProperty), 161);
    const QByteArray out = rtf::writeDocument(&doc);
    // Merging the entries by family name alone would leave one charset for both scripts.
    EXPECT_TRUE(out.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset161 Arial;}}"))
        << out.constData();
    QTextDocument back;
    EXPECT_EQ(read(out, back), QString::fromUtf8("café αβ end"));
    for (int i : {0, 3, 9, 11})
        EXPECT_EQ(formatAt(back, i).intProperty(rtf::kCharsetProperty), 0) << i << out.constData();
    // Positions 5 and 6 are "αβ", between the Western runs "café " and " end".
    for (int i : {5, 6})
        EXPECT_EQ(formatAt(back, i).intProperty(rtf::kCharsetProperty), 161) << i << out.constData();
    EXPECT_EQ(rtf::writeDocument(&back), out);
}

} // namespace
