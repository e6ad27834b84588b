#include "QuizFile.h"

#include "CodePage.h"
#include "QuizMerge.h"
#include "SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <cstring>
#include <memory>

namespace {

constexpr char kMagic[] = "Cramdeck 1.0";
constexpr int kMagicLen = 12;
constexpr int kTextTag = 8;

// Reads front to back through a small buffer, so a large file is never held
// twice. Past the end every number reads as 0 and every text as empty, as the
// format's readers always have.
class Reader {
public:
    explicit Reader(QIODevice& dev) : m_dev(dev) { m_buf.resize(kChunk); }

    bool failed() const { return m_failed; }
    // Whether a read has gone beyond the data.
    bool pastEnd() const { return m_pastEnd; }
    int32_t i32() { return int32_t(uint32_t(number(4))); }
    int16_t i16() { return int16_t(uint16_t(number(2))); }
    uint16_t u16() { return uint16_t(number(2)); }
    // Bytes still to come, as far as the device knows.
    int64_t remaining() const
    {
        const int64_t dev = m_dev.isSequential() ? 0 : std::max<int64_t>(m_dev.size() - m_dev.pos(), 0);
        return (m_end - m_pos) + dev;
    }
    // Up to n bytes; fewer when the data ends. Memory grows with what is
    // there, never with what n claims.
    QByteArray bytes(int64_t n)
    {
        QByteArray out;
        if (n <= 0)
            return out;
        out.reserve(qsizetype(std::min<int64_t>(n, remaining())));
        while (n > 0 && fill()) {
            const int64_t take = std::min<int64_t>(n, m_end - m_pos);
            out.append(m_buf.constData() + m_pos, qsizetype(take));
            m_pos += take;
            n -= take;
        }
        if (n > 0)
            m_pastEnd = true;
        return out;
    }

private:
    static constexpr qsizetype kChunk = 256 * 1024;

    bool fill()
    {
        if (m_pos < m_end)
            return true;
        if (m_eof)
            return false;
        const qint64 got = m_dev.read(m_buf.data(), kChunk);
        if (got < 0)
            m_failed = true;
        if (got <= 0) {
            m_eof = true;
            return false;
        }
        m_pos = 0;
        m_end = got;
        return true;
    }
    uint64_t number(int width)
    {
        uint64_t v = 0;
        for (int i = 0; i < width; ++i) {
            if (!fill()) {
                m_pastEnd = true;
                break;
            }
            v |= uint64_t(uint8_t(m_buf[m_pos++])) << (8 * i);
        }
        return v;
    }

    QIODevice& m_dev;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_eof = false;
    bool m_failed = false;
    bool m_pastEnd = false;
};

bool readMagic(Reader& r, bool& negative)
{
    const int32_t n = r.i32();
    negative = n < 0;
    if (n < 0 || n > 20)
        return false;
    return r.bytes(n) == QByteArray(kMagic, kMagicLen);
}

// A text value: tag 8 with a 16-bit byte count, as the program writes it.
// Tags 0 (empty) and 1 (null) carry no data and read as empty text, which is
// also what the zeros past the end give. Any other tag has a layout we cannot
// know, so the file is not ours.
bool readText(Reader& r, QByteArray& out)
{
    const uint16_t tag = r.u16();
    if (tag == 0 || tag == 1) {
        out.clear();
        return true;
    }
    if (tag != kTextTag)
        return false;
    out = r.bytes(r.u16());
    return true;
}

void putI16(QByteArray& o, int16_t v)
{
    const uint16_t u = uint16_t(v);
    o.append(char(u & 0xFF)).append(char(u >> 8));
}
void putI32(QByteArray& o, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        o.append(char((u >> (8 * i)) & 0xFF));
}
void putMagic(QByteArray& o)
{
    putI32(o, kMagicLen);
    o.append(kMagic, kMagicLen);
}
void putSide(QByteArray& o, const QByteArray& text)
{
    putI32(o, int32_t(text.size()));
    putI16(o, kTextTag);
    putI16(o, int16_t(uint16_t(text.size())));
    o.append(text);
}

} // namespace

QString loaderEntry(const QString& name, int lastCard)
{
    return name + QStringLiteral(" (") + QString::number(lastCard) + QStringLiteral(" Questions)");
}

namespace {
QuizReadResult parseDevice(QIODevice& dev, QuizDocument& doc)
{
    QuizReadResult res;
    Reader r(dev);
    bool negative = false;
    if (!readMagic(r, negative))
        return res;
    const int16_t lastList = r.i16();
    const int16_t maxCards = r.i16();
    doc.lists.clear();
    doc.intMaxCards = maxCards;
    if (lastList < 0 || maxCards < 0 || lastList > kMaxListIndex)
        return res;

    for (int i = 0; i <= lastList; ++i) {
        const int32_t nameLen = r.i32();
        if (nameLen < 0)
            return res;
        QuizList list;
        list.strListName = CodePage::toUnicode(r.bytes(nameLen));
        const int16_t lastCard = r.i16();
        // The entry is listed before the cards are checked, as the loader shows
        // what was read up to a failure.
        res.entries.append(loaderEntry(list.strListName, lastCard));
        if (lastCard < 0 || lastCard > maxCards)
            return res;
        // Cards are added as they are read, so memory follows the data read,
        // not the counts the file claims (a card takes at least 20 bytes).
        list.cards.reserve(size_t(std::min<int64_t>(lastCard + 1, r.remaining() / 20 + 1)));
        for (int j = 0; j <= lastCard; ++j) {
            Card c{{}, {}, 7, 7, MistakeMarks{}};
            if (r.i32() < 0 || !readText(r, c.varQuestion))
                return res;
            c.intColorA = r.i16();
            if (r.i32() < 0 || !readText(r, c.varAnswer))
                return res;
            c.intColorB = r.i16();
            if (j >= 1) {
                const int32_t k = r.i32();
                if (k < 0)
                    return res;
                c.strMistakes.bytes = r.bytes(k);
            } else {
                c.strMistakes.bytes.clear();
            }
            if (displayColourIndex(c.intColorA) != c.intColorA ||
                displayColourIndex(c.intColorB) != c.intColorB)
                res.colourOutOfRange = true;
            list.cards.push_back(std::move(c));
            if (r.pastEnd())
                break;
        }
        // Past the end every further card would be empty, and a few bytes
        // could claim 32767 of them: the list keeps the cards read (the one
        // on which the data ran out included), and its entry says so. The
        // lists still to come read as empty ones, at most 101 in all.
        if (r.pastEnd())
            res.entries.last() = loaderEntry(list.strListName, list.intLastCard());
        doc.lists.push_back(std::move(list));
    }
    if (r.failed())
        return res;
    if (!readMagic(r, negative)) {
        res.code = negative ? QuizRead::Invalid : QuizRead::TrailerWrong;
        return res;
    }
    res.code = QuizRead::Ok;
    return res;
}
} // namespace

QuizReadResult parseQuizFile(const QByteArray& bytes, QuizDocument& doc)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    return parseDevice(buf, doc);
}

QuizReadResult readQuizFile(const QString& path, QuizDocument& doc)
{
    QFile f(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !SafeFile::openForReading(f))
        return {QuizRead::CannotOpen, {}, false};
    const FileStamp stamp = FileStamp::ofDescriptor(f.handle());
    std::unique_ptr<QIODevice> wrapped;
    if (SafeFile::hooks().wrapReadDevice)
        wrapped.reset(SafeFile::hooks().wrapReadDevice(&f));
    QuizReadResult r = parseDevice(wrapped ? *wrapped : static_cast<QIODevice&>(f), doc);
    // A read error part way is not a file we can trust.
    if (f.error() != QFileDevice::NoError)
        r.code = QuizRead::Invalid;
    if (r.code == QuizRead::Ok || r.code == QuizRead::TrailerWrong) {
        doc.listsAsLoaded = doc.lists;
        doc.diskStamp = stamp;
    }
    return r;
}

namespace {

// Collects the file in a small buffer and hands it on in chunks.
class Sink {
public:
    explicit Sink(QIODevice* dev, QByteArray* whole) : m_dev(dev), m_whole(whole)
    {
        if (m_dev)
            m_buf.reserve(kChunk + 1024);
    }
    QByteArray& buf() { return m_whole ? *m_whole : m_buf; }
    bool spill()
    {
        if (!m_dev || m_buf.size() < kChunk)
            return m_ok;
        return flush();
    }
    bool flush()
    {
        if (m_dev && m_ok && !m_buf.isEmpty()) {
            m_ok = SafeFile::writeAll(*m_dev, m_buf.constData(), m_buf.size());
            m_buf.clear();
        }
        return m_ok;
    }

private:
    static constexpr qsizetype kChunk = 256 * 1024;
    QIODevice* m_dev;
    QByteArray* m_whole;
    QByteArray m_buf;
    bool m_ok = true;
};

bool fitsSixteenBits(const QuizDocument& doc)
{
    return !findOversizedSide(doc);
}

int16_t computeMaxCards(const QuizDocument& doc)
{
    int16_t maxCards = 1;
    for (const QuizList& l : doc.lists)
        maxCards = std::max(maxCards, l.intLastCard());
    return maxCards;
}

bool emit(const QuizDocument& doc, int16_t maxCards, Sink& sink)
{
    QByteArray& out = sink.buf();
    putMagic(out);
    putI16(out, doc.intLastList());
    putI16(out, maxCards);
    for (const QuizList& l : doc.lists) {
        const QByteArray name = CodePage::fromUnicode(l.strListName);
        putI32(out, int32_t(name.size()));
        out.append(name);
        putI16(out, l.intLastCard());
        for (size_t j = 0; j < l.cards.size(); ++j) {
            const Card& c = l.cards[j];
            putSide(out, c.varQuestion);
            putI16(out, c.intColorA);
            putSide(out, c.varAnswer);
            putI16(out, c.intColorB);
            if (j >= 1) {
                putI32(out, int32_t(c.strMistakes.bytes.size()));
                out.append(c.strMistakes.bytes);
            }
            if (!sink.spill())
                return false;
        }
    }
    putMagic(out);
    return sink.flush();
}

} // namespace

std::optional<OversizedSide> findOversizedSide(const QuizDocument& doc)
{
    for (size_t i = 0; i < doc.lists.size(); ++i) {
        const std::vector<Card>& cards = doc.lists[i].cards;
        for (size_t j = 0; j < cards.size(); ++j) {
            const bool question = cards[j].varQuestion.size() > kMaxSideBytes;
            if (question || cards[j].varAnswer.size() > kMaxSideBytes)
                return OversizedSide{int(i), int(j), question};
        }
    }
    return std::nullopt;
}

QuizWrite formatQuizFile(QuizDocument& doc, QByteArray& out)
{
    out.clear();
    if (!fitsSixteenBits(doc))
        return QuizWrite::TooLong;
    doc.intMaxCards = computeMaxCards(doc);
    Sink sink(nullptr, &out);
    emit(doc, doc.intMaxCards, sink);
    return QuizWrite::Ok;
}

namespace {

SafeFile::Result writeDocumentTo(const QString& path, const QString& preferredTemp, QuizDocument& doc,
                                 bool requireExisting, int16_t maxCards)
{
    return SafeFile::writeFile(
        path, preferredTemp,
        [&](QIODevice& dev) {
            Sink sink(&dev, nullptr);
            return emit(doc, maxCards, sink);
        },
        requireExisting);
}

// How long a save waits for other machines' saves of the same file (a room
// saving at once queues up), and when a lock left by a machine that went away
// counts as abandoned: a save of the largest quiz takes well under a second.
constexpr int kLockWaitMs = 60000;
constexpr int kStaleLockMs = 30000;

// QLockFile's own wait backs off up to seconds between tries, so one machine
// can lose to the others again and again; short random pauses give every
// waiting machine its turn.
bool takeTurn(QLockFile& lock)
{
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() > kLockWaitMs)
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(10));
    }
    return true;
}

} // namespace

QString quizLockPath(const QString& quizFile)
{
    return SafeFile::resolveTarget(quizFile) + QStringLiteral(".lock");
}

QuizWrite writeQuizFile(QuizDocument& doc, QString* copyPath)
{
    if (doc.lists.empty())
        return QuizWrite::NoLists;
    // Checked before anything is written, so a side that cannot be stored
    // never produces a file.
    if (!fitsSixteenBits(doc))
        return QuizWrite::TooLong;
    const QString target = SafeFile::resolveTarget(doc.strQuizFile);
    // Saves of one file from several machines take turns: the lock file sits
    // beside the quiz, in the folder they share.
    QLockFile lock(quizLockPath(doc.strQuizFile));
    lock.setStaleLockTime(kStaleLockMs);
    if (!takeTurn(lock))
        return lock.error() == QLockFile::LockFailedError ? QuizWrite::Locked : QuizWrite::Failed;

    // Someone else saved since this document was read: take in their work.
    if (!doc.boolNewFile && doc.diskStamp.known) {
        const FileStamp now = FileStamp::ofPath(target);
        if (now.known && now != doc.diskStamp) {
            QuizDocument theirs;
            const QuizReadResult r = readQuizFile(target, theirs);
            const bool readable = r.code == QuizRead::Ok;
            if (!readable || mergeQuiz(doc.listsAsLoaded, doc, theirs) == MergeOutcome::Conflict) {
                // Nothing is overwritten: this machine's document goes beside
                // the quiz, and the file keeps the other machine's work.
                const QString copy = SafeFile::freeNameBeside(target, QStringLiteral("conflicting copy"));
                const SafeFile::Result c =
                    writeDocumentTo(copy, copy + QStringLiteral(".tmp"), doc, false, computeMaxCards(doc));
                if (!c.ok())
                    return QuizWrite::Failed;
                if (copyPath)
                    *copyPath = copy;
                if (readable) {
                    doc.lists = std::move(theirs.lists);
                    doc.intMaxCards = theirs.intMaxCards;
                    doc.listsAsLoaded = doc.lists;
                    doc.diskStamp = theirs.diskStamp;
                    if (doc.intList > doc.intLastList()) {
                        doc.intList = 0;
                        doc.boolListSelected = false;
                    }
                }
                return QuizWrite::Conflict;
            }
        }
    }

    const int16_t maxCards = computeMaxCards(doc);
    const SafeFile::Result w =
        writeDocumentTo(doc.strQuizFile, doc.strQuizFile + QStringLiteral(".tmp"), doc, !doc.boolNewFile, maxCards);
    if (w.status == SafeFile::Status::TargetMissing) {
        if (copyPath)
            *copyPath = w.keptCopy;
        return QuizWrite::TargetMissing;
    }
    if (!w.ok())
        return QuizWrite::Failed;
    doc.intMaxCards = maxCards;
    doc.listsAsLoaded = doc.lists;
    doc.diskStamp = w.stamp;
    return QuizWrite::Ok;
}
