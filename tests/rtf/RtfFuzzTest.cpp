// SPDX-License-Identifier: GPL-3.0-or-later
// Random and cut-short RTF through the reader: whatever comes in, the reader
// finishes, and what it built writes out as ASCII RTF that reads back to the
// same text.
#include "RtfTestUtil.h"

#include <QDir>

#include <random>

using namespace rtftest;

namespace {

// Puts broken RTF through a full round trip: cut fixture files, random runs of RTF pieces, and
// random bytes behind a valid header. The tests build the inputs and hand them to expectStable,
// which reads one into a document, writes that out, checks the bytes, and reads the output into a
// second document whose text must match. A failed ASSERT ends that call of expectStable, not the
// loop around it.
void expectStable(const QByteArray& input)
{
    QTextDocument doc;
    const QString text = read(input, doc);
    const QByteArray out = rtf::writeDocument(&doc);
    for (char c : out)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x7F) << "non-ASCII output";
    QTextDocument back;
    ASSERT_EQ(read(out, back), text) << "input: " << input.toStdString();
}

// A file that cannot be opened is left out without a failure, so the caller has to check how many
// came back.
QList<QByteArray> allFixtures()
{
    QList<QByteArray> out;
    const QDir dir(QStringLiteral(CRAMDECK_TEST_DATA "/rtf"));
    for (const QString& name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.append(f.readAll());
    }
    return out;
}

TEST(RtfFuzz, EveryCutOfEveryFixture)
{
    const QList<QByteArray> fixtures = allFixtures();
    // Without this a missing fixture directory would leave nothing to loop over and the test would
    // pass.
    ASSERT_GE(fixtures.size(), 5);
    // A 10-byte file is tried at 0, 3, 6 and 9 bytes; the first of these is empty input.
    for (const QByteArray& f : fixtures)
        for (qsizetype n = 0; n <= f.size(); n += 3)
            expectStable(f.left(n));
}

TEST(RtfFuzz, RandomTokenSoup)
{
    // Pieces that matter to the reader, in random order and nesting.
    // clang-format off
    const std::vector<QByteArray> pieces = {
        "{", "}", "{", "}", "\\par ", "\\line ", "\\tab ", "\\b ", "\\b0 ", "\\i ", "\\ul ",
        "\\ulnone ", "\\strike ", "\\plain ", "\\pard ", "\\qc ", "\\qr ", "\\f1 ", "\\f9 ",
        "\\fs40 ", "\\fs0 ", "\\cf1 ", "\\cf99 ", "\\u945?", "\\u-10179?", "\\u-8704?", "\\uc0 ",
        "\\uc3 ", "\\'e9", "\\'8", "\\'", "\\*", "{\\*\\pn\\pnlvlblt}", "{\\pntext x}",
        "{\\fonttbl{\\f1\\fcharset161 G;}}", "{\\colortbl;\\red9;}", "\\ls1 ", "\\tx720 ",
        "\\bin5 ", "\\", "text ", "caf\\'e9 ", "\r\n", "\\~", "\\-", "\\{", "\\}", "\\\\",
        QByteArray("\0", 1), "\x81\xff", "\\rtf1 ", "\\fonttbl ", "\\colortbl ", "\\pict ",
        "\\ansicpg1251 ", "\\deff1 ", "\\sect ", "\\cell ", "\\v ", "\\v0 ", "\\li720 ",
        "\\fi-360 ", "\\super ", "\\sub ", "{\\*\\pn\\pnlvlbody\\pndec}", "\\line\\par "};
    // clang-format on
    std::mt19937 rng(20260101);
    // The seed is fixed, so a failing round comes back on the next run.
    for (int round = 0; round < 400; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        const int n = int(rng() % 80);
        for (int i = 0; i < n; ++i)
            rtf += pieces[rng() % pieces.size()];
        // About half the inputs get a final closing brace; the others end wherever the last piece
        // left them.
        if (rng() % 2)
            rtf += '}';
        expectStable(rtf);
    }
}

TEST(RtfFuzz, RandomBytesAfterTheHeader)
{
    std::mt19937 rng(77);
    for (int round = 0; round < 300; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        const int n = int(rng() % 200);
        for (int i = 0; i < n; ++i)
            rtf += char(rng() % 256);
        expectStable(rtf);
    }
}

} // namespace
