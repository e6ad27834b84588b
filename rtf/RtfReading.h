// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RTF reader's state and its one class, shared by the files that read
// each kind of destination: RtfReader.cpp (the groups, control words and
// symbols), RtfReaderText.cpp (text and character formats),
// RtfReaderParagraphs.cpp, RtfReaderTables.cpp (fonts and colours),
// RtfReaderLists.cpp, RtfReaderPictures.cpp and RtfReaderFields.cpp (fields
// and the destinations that are not shown). Only the reader includes it.
#include "RtfPicture.h"
#include "RtfReader.h"
#include "RtfTokenizer.h"
#include "RtfWordTable.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace rtf::reading {

// Deeper nesting than this is never written by a real program; groups past
// it are counted but share the innermost state, so memory stays bounded.
constexpr int kMaxDepth = 128;
constexpr int kMaxTabs = 64;
constexpr int kMaxUc = 16;
constexpr int kMaxBulletRun = 64;

enum class Dest { Text, Skip, FontTable, ColourTable, Pn, ListText, Pict };

struct CharState {
    int font = -1;      // -1: the \deff font
    int halfPoints = 0; // 0: the document's default size
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int colour = -1;  // index into the colour table; -1 automatic

    bool operator==(const CharState&) const = default;
};

struct ParaState {
    int align = 0; // 0 left, 1 right, 2 centre, 3 justified
    bool list = false;
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    std::vector<int> tabs;                                     // twips
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips

    bool operator==(const ParaState&) const = default;
};

struct State {
    CharState ch;
    ParaState para;
    int uc = 1;
    Dest dest = Dest::Text;
};

struct FontEntry {
    QString name;
    int charset = 0;
    int codePage = 0;
};

// Decoders of the code pages text and font names come in, each made once.
class [[gnu::visibility("hidden")]] Decoders
{
public:
    QString decode(int codePage, const QByteArray& bytes);

private:
    static QByteArray nameFor(int cp);
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

// Hidden: nothing outside the codec calls it, and a function that cannot be
// interposed can be inlined across the reader's files (built as one unit).
class [[gnu::visibility("hidden")]] Reader
{
public:
    Reader(QTextCursor & cursor, bool wholeDocument);

    ReadResult run(const QByteArray& bytes);

private:
    // --- RtfReader.cpp: groups, control words and symbols ----------------

    State& st()
    {
        return m_stack.back();
    }
    void handle(const Token& t);
    void closeGroup();
    void symbol(char s);
    void word(const Token& t);

    // A control word's handler, with the one value that tells the words
    // sharing a handler apart (which style, which character, ...).
    struct Action {
        void (Reader::*run)(int arg, const Token& t);
        int arg = 0;
    };
    using Table = WordTable<Action>;
    // The words of a destination: one small table each, built in the file
    // of that destination.
    static const Table& tableFor(Dest d);
    static Table textTable();
    static Table fontTable();
    static Table colourTable();
    static Table numberingTable();
    static Table pictureTable();

    static int clampInt(int v, int lo, int hi)
    {
        return std::max(lo, std::min(hi, v));
    }
    static bool isOn(const Token& t)
    {
        return !t.hasParam || t.param != 0;
    }
    static char16_t unicodeValue(int p)
    {
        return char16_t(clampInt(p < 0 ? p + 65536 : p, 0, 0xFFFF));
    }

    // --- RtfReaderText.cpp: text and character formats -------------------

    void text(const char* data, int size);
    void hex(int value);
    // Asked for every piece of text: the answer for the last font is kept
    // until the font table, \deff or the document's code page change.
    int currentCodePage();
    // Bytes that follow are in the current font's code page.
    void startBytes();
    void addByte(char b);
    // Called at every token that is not text: most find nothing to do.
    void flushBytes()
    {
        if (!m_bytes.isEmpty())
            decodeBytes();
    }
    void decodeBytes();
    static bool hasWindows1252High(const QByteArray& bytes);
    void appendText(const QString& s);
    // Text in the current state follows: the run is the one it joins.
    // False where text is not shown.
    bool startText();
    void appendChar(char16_t c);
    void flushRun();
    static void repairSurrogates(QString & s);
    QTextCharFormat charFormat();

    // Character toggles, told apart by arg.
    enum Toggle { Bold, Italic, Underline, NoUnderline, Strike, Hidden, Super, Sub, NoSuperSub };
    void character(int c, const Token&);
    void unicode(int, const Token& t);
    void unicodeSkip(int, const Token& t);
    void toggle(int which, const Token& t);
    void font(int, const Token& t);
    void fontSize(int, const Token& t);
    void colour(int, const Token& t);
    void plain(int, const Token&);
    void defaultFont(int, const Token& t);
    // arg: the page the word names, or 0 for \ansicpgN.
    void codePage(int page, const Token& t);

    // --- RtfReaderParagraphs.cpp -----------------------------------------

    void paragraphEnd();
    // The \par before this point was not the last one: make it a real break.
    void breakParagraph();
    void applyPara(const ParaState& p);
    QTextBlockFormat blockFormatFor(const ParaState& p, QTextBlockFormat bf) const;
    void finish();

    // The paragraph measures, told apart by arg.
    enum Measure { Left, Right, First, Before, After };
    void paragraph(int, const Token&);
    void plainParagraph(int, const Token&);
    void align(int a, const Token&);
    void measure(int which, const Token& t);
    void tabStop(int, const Token& t);

    // --- RtfReaderTables.cpp: the font and colour tables -----------------

    void commitFont();
    // The code page of the font entry being read: its own \cpg, else its
    // charset's, else the document's.
    int fontEntryCodePage() const;
    // A name may mix bytes of the font's code page with \u characters.
    void flushFontName();
    void commitColour();
    void fontEntry(int, const Token& t);
    void fontCharset(int, const Token& t);
    void fontCodePage(int, const Token& t);
    void fontNameUnicode(int, const Token& t);
    void colourComponent(int which, const Token& t);

    // --- RtfReaderLists.cpp ----------------------------------------------

    void placeInList(const ParaState& p);
    void listOverride(int, const Token& t);
    void listText(int, const Token&);
    // The style of list ls, from the \listtext read for this paragraph.
    QTextListFormat::Style listTextStyle(int ls);
    void numberingStyle(int style, const Token&);

    // --- RtfReaderPictures.cpp -------------------------------------------

    enum PictureWord { Kind, Picw, Pich, Goalw, Goalh, Scalex, Scaley };
    void picture(int, const Token&);
    void pictureKind(int kind, const Token&);
    void pictureMeasure(int which, const Token& t);
    void pictureHex(const char* data, int size);
    void pictureBinary(const Token& t);
    // The picture's group has just closed: the image goes in where the
    // group stood, in the text's format there.
    void finishPicture();

    // --- RtfReaderFields.cpp: fields and destinations not shown ----------

    // The control word after \*: a destination we read, or one to skip.
    void starredDestination(const Token& t);
    // The destinations that are not shown, skipped wherever they start.
    static void skipHiddenDestinations(Table & t);
    void destination(int d, const Token&);

    // --- the state ---------------------------------------------------------

    QTextCursor& m_cur;
    bool m_whole;
    const Tokenizer* m_tok = nullptr;
    const QByteArray* m_input = nullptr;
    // Where the group opened last starts, and whether it is still open.
    qsizetype m_groupStart = -1;
    bool m_groupFresh = false;

    // The picture being read: the stack size of its group (0: none), where
    // the group and its \pict word end in the input, and what it said.
    size_t m_pictDepth = 0;
    qsizetype m_pictStart = -1;
    qsizetype m_pictWordEnd = 0;
    PictureSpec m_pict;
    QByteArray m_pictData;
    int m_pictNibble = -1;
    std::vector<std::pair<qsizetype, qsizetype>> m_pictBinary;
    QString m_defaultFamily;
    double m_defaultPoints = 12;
    QTextBlockFormat m_origBlock;

    std::vector<State> m_stack;
    int m_overflow = 0;
    bool m_depthExceeded = false;
    bool m_star = false;
    int m_skip = 0;

    int m_deff = 0;
    int m_ansiCodePage = 1252;
    QHash<int, FontEntry> m_fonts;
    int m_fontNumber = -1;
    QByteArray m_fontName; // bytes not yet decoded
    QString m_fontNameText;
    int m_fontCharset = 0;
    int m_fontCodePage = 0;
    std::vector<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;
    QTextListFormat::Style m_pnStyle = QTextListFormat::ListDisc;
    // The number a writer put before a list paragraph (\listtext), for
    // readers without the list table: it tells a numbered list from bullets.
    QByteArray m_listText;
    bool m_haveListText = false;
    int m_lastLs = 0;
    QTextListFormat::Style m_lastLsStyle = QTextListFormat::ListDisc;

    static constexpr int kNoFont = -1; // font numbers are never negative here
    int m_codePageFont = kNoFont;
    int m_codePage = 1252;
    Decoders m_decoders;
    QByteArray m_bytes;
    int m_bytesCodePage = 1252;
    QString m_run;
    QTextCharFormat m_runFormat;
    CharState m_runChar;
    CharState m_cachedChar;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;
    static constexpr size_t kKnownFormats = 16;
    std::vector<std::pair<CharState, QTextCharFormat>> m_knownFormats;
    bool m_hasRun = false;

    // The block format last built, and the last plain paragraph's format
    // as the document holds it (index -1: none).
    struct BuiltFormat {
        bool valid = false;
        ParaState state;
        QTextBlockFormat format;
    } m_lastBuilt;
    struct PlainFormat {
        int index = -1;
        ParaState state;
        QTextBlockFormat format;
    } m_lastPlain;

    bool m_pendingPar = false;
    ParaState m_pendingPara;
    ParaState m_lastPara;
};

} // namespace rtf::reading
