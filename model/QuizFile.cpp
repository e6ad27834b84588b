// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizFile.h"

#include "CodePage.h"
#include "MsgText.h"
#include "QuizMerge.h"
#include "SafeFile.h"
#include "ShareLock.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = "Cramdeck 1.0";
constexpr int kMagicLen = 12;
constexpr int kTextTag = 8;

// Reads front to back in blocks that grow with what has been read, so a
// file is read ahead by at most about twice what was taken from it. Texts are
// handed out as shared views into the block that holds them rather than as
// copies: a large quiz is then in memory once, about the size of its file,
// and loading it costs little more than reading it. Past the end every number
// reads as 0 and every text as empty, as the format's readers always have.
class Reader {
public:
    // The device's size is asked once: for a file each question is a system
    // call, and a large quiz has tens of thousands of texts.
    // A size the device reports but cannot vouch for (a network client's
    // cached one) is not used: the data is read until it ends.
    explicit Reader(QIODevice& dev, Digester* digest = nullptr, bool sizeKnown = true)
        : m_dev(dev),
          m_devLeft(dev.isSequential() || !sizeKnown ? -1 : std::max<int64_t>(dev.size() - dev.pos(), 0)),
          m_digest(digest)
    {
    }
    ~Reader() { settle(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool failed() const { return m_failed; }
    // Reads what the data holds after the last field, so the digest covers
    // the whole file.
    void drain()
    {
        if (!m_digest)
            return;
        QByteArray rest(64 * 1024, Qt::Uninitialized);
        while (!m_eof) {
            const qint64 got = m_dev.read(rest.data(), rest.size());
            if (got < 0)
                m_failed = true;
            if (got <= 0)
                break;
            m_digest->add(rest.constData(), size_t(got));
        }
        m_eof = true;
    }
    // Whether a read has gone beyond the data.
    bool pastEnd() const { return m_pastEnd; }
    int32_t i32() { return int32_t(uint32_t(number(4))); }
    int16_t i16() { return int16_t(uint16_t(number(2))); }
    uint16_t u16() { return uint16_t(number(2)); }
    // Bytes still to come, as far as the device knows.
    int64_t remaining() const { return (m_end - m_pos) + std::max<int64_t>(m_devLeft, 0); }
    // Up to n bytes; fewer when the data ends. Memory grows with what is
    // there, never with what n claims.
    QByteArray bytes(int64_t n)
    {
        if (n <= 0)
            return {};
        if (m_end - m_pos < n)
            refill(n);
        if (m_end - m_pos >= n)
            return take(qsizetype(n));
        // The data ends first, or the device cannot say how much it holds:
        // gather what there is piece by piece.
        QByteArray out;
        while (n > 0 && (m_end > m_pos || refill(1))) {
            const qsizetype part = qsizetype(std::min<int64_t>(n, m_end - m_pos));
            out.append(m_base + m_pos, part);
            m_pos += part;
            n -= part;
        }
        if (n > 0)
            m_pastEnd = true;
        return out;
    }

private:
    static constexpr qsizetype kFirstBlock = 64 * 1024;
    static constexpr qsizetype kLargestBlock = 32 * 1024 * 1024;

    // A view of n bytes at the read position, sharing the block.
    QByteArray take(qsizetype n)
    {
        settle();
        if (m_endOfView == m_pos) {
            // The last view still waits for its end on the first of these
            // bytes: these are copied, and the byte can then end it.
            QByteArray copy(m_base + m_pos, n);
            m_pos += n;
            settle();
            return copy;
        }
        QByteArray::DataPointer& block = m_block.data_ptr();
        block.ref();
        QByteArray view(QByteArray::DataPointer(block.d_ptr(), m_base + m_pos, n));
        m_pos += n;
        // The byte after the view ends it, as every byte array is ended; it
        // belongs to the next field, so it is written once that is read.
        m_endOfView = m_pos;
        return view;
    }
    // Ends the last view once the byte after it is no longer needed.
    void settle()
    {
        if (m_endOfView >= 0 && (m_endOfView < m_pos || m_endOfView >= m_end)) {
            m_base[m_endOfView] = '\0';
            m_endOfView = -1;
        }
    }
    // Starts a new block holding the unread rest of the old one and at least
    // need more bytes if the device has them; false when nothing more came.
    bool refill(int64_t need)
    {
        if (m_eof)
            return false;
        settle();
        const qsizetype kept = m_end - m_pos;
        int64_t size =
            std::max<int64_t>(need, std::clamp<int64_t>(2 * m_consumed, kFirstBlock, kLargestBlock));
        if (m_devLeft >= 0)
            size = std::min<int64_t>(size, kept + m_devLeft);
        else
            size = std::min<int64_t>(size, kept + kLargestBlock);
        if (size <= kept) {
            m_eof = true;
            return false;
        }
        QByteArray block(qsizetype(size), Qt::Uninitialized);
        char* base = block.data();
        adviseLargePages(base, block.size());
        if (kept > 0)
            std::memcpy(base, m_base + m_pos, size_t(kept));
        qsizetype filled = kept;
        while (filled < block.size()) {
            const qint64 got = m_dev.read(base + filled, block.size() - filled);
            if (got < 0)
                m_failed = true;
            if (got <= 0) {
                m_eof = true;
                break;
            }
            if (m_digest)
                m_digest->add(base + filled, size_t(got));
            filled += qsizetype(got);
            if (m_devLeft >= 0)
                m_devLeft = std::max<int64_t>(m_devLeft - got, 0);
        }
        m_consumed += m_pos;
        m_block = std::move(block);
        m_base = base;
        m_pos = 0;
        m_end = filled;
        m_endOfView = -1;
        // Where the device held less than it said, the block ends early; a
        // view reaching its end is ended by this byte.
        m_base[m_end] = '\0';
        return filled > kept;
    }
    // A block of many megabytes fills faster in large pages, where the
    // system offers them.
    static void adviseLargePages(char* base, qsizetype size)
    {
#ifdef MADV_HUGEPAGE
        constexpr uintptr_t kLarge = 2 * 1024 * 1024;
        const uintptr_t from = (uintptr_t(base) + kLarge - 1) & ~(kLarge - 1);
        const uintptr_t to = (uintptr_t(base) + uintptr_t(size)) & ~(kLarge - 1);
        if (to > from)
            ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
        Q_UNUSED(base);
        Q_UNUSED(size);
#endif
    }
    uint64_t number(int width)
    {
        if (m_end - m_pos < width)
            refill(width);
        uint64_t v = 0;
        const qsizetype have = std::min<qsizetype>(width, m_end - m_pos);
        for (qsizetype i = 0; i < have; ++i)
            v |= uint64_t(uint8_t(m_base[m_pos + i])) << (8 * i);
        m_pos += have;
        if (have < width)
            m_pastEnd = true;
        settle();
        return v;
    }

    QIODevice& m_dev;
    int64_t m_devLeft;      // bytes the device still holds; -1 when it cannot say
    Digester* m_digest;     // sees every byte read, when given
    int64_t m_consumed = 0; // bytes taken from earlier blocks
    QByteArray m_block;
    char* m_base = nullptr;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qsizetype m_endOfView = -1; // where the last view handed out ends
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

// Little-endian fields written at a cursor that the caller has made room for.
char* putI16(char* p, int16_t v)
{
    const uint16_t u = uint16_t(v);
    p[0] = char(u & 0xFF);
    p[1] = char(u >> 8);
    return p + 2;
}
char* putI32(char* p, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = char((u >> (8 * i)) & 0xFF);
    return p + 4;
}
char* putBytes(char* p, const QByteArray& b)
{
    if (!b.isEmpty())
        std::memcpy(p, b.constData(), size_t(b.size()));
    return p + b.size();
}
constexpr qsizetype kMagicSize = 4 + kMagicLen;
char* putMagic(char* p)
{
    p = putI32(p, kMagicLen);
    std::memcpy(p, kMagic, kMagicLen);
    return p + kMagicLen;
}
qsizetype sideSize(const QByteArray& text)
{
    return 8 + text.size();
}
char* putSide(char* p, const QByteArray& text)
{
    p = putI32(p, int32_t(text.size()));
    p = putI16(p, kTextTag);
    p = putI16(p, int16_t(uint16_t(text.size())));
    return putBytes(p, text);
}

} // namespace

QString loaderEntry(const QString& name, int lastCard)
{
    return QCoreApplication::translate("Cramdeck", "%1 (%n Questions)", nullptr, lastCard).arg(name);
}

namespace {
QuizReadResult parseDevice(QIODevice& dev, QuizDocument& doc, Digester* digest = nullptr,
                           bool sizeKnown = true)
{
    QuizReadResult res;
    Reader r(dev, digest, sizeKnown);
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
        r.drain();
        return res;
    }
    r.drain();
    res.code = r.failed() ? QuizRead::Invalid : QuizRead::Ok;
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
    FileStamp stamp = FileStamp::ofDescriptor(f.handle());
    std::unique_ptr<QIODevice> wrapped;
    if (SafeFile::hooks().wrapReadDevice)
        wrapped.reset(SafeFile::hooks().wrapReadDevice(&f));
    Digester digest;
    // Read past the server: the size the client reports may be an old one.
    const bool sizeKnown = !(::fcntl(f.handle(), F_GETFL) & O_DIRECT);
    QuizReadResult r = parseDevice(wrapped ? *wrapped : static_cast<QIODevice&>(f), doc, &digest, sizeKnown);
    digest.finishInto(stamp);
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

// Collects the file record by record and hands it on in large pieces, or
// keeps it whole when no device is given.
class Sink {
public:
    explicit Sink(QIODevice* dev, QByteArray* whole) : m_dev(dev), m_out(whole ? *whole : m_buf)
    {
        m_out.clear();
        if (m_dev)
            m_out.reserve(kChunk);
    }
    // Room for n more bytes at the end; null when an earlier write failed.
    char* room(qsizetype n)
    {
        if (m_dev && m_out.size() + n > kChunk && !flush())
            return nullptr;
        const qsizetype at = m_out.size();
        if (at + n > m_out.capacity())
            m_out.reserve(std::max(at + n, 2 * m_out.capacity()));
        m_out.resize(at + n);
        return m_out.data() + at;
    }
    bool flush()
    {
        if (m_dev && m_ok && !m_out.isEmpty()) {
            m_ok = SafeFile::writeAll(*m_dev, m_out.constData(), m_out.size());
            m_out.resize(0);
        }
        return m_ok;
    }

private:
    static constexpr qsizetype kChunk = 1024 * 1024;
    QIODevice* m_dev;
    QByteArray m_buf;
    QByteArray& m_out;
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
    char* p = sink.room(kMagicSize + 4);
    if (!p)
        return false;
    p = putMagic(p);
    p = putI16(p, doc.intLastList());
    putI16(p, maxCards);
    for (const QuizList& l : doc.lists) {
        const QByteArray name = CodePage::fromUnicode(l.strListName);
        if (!(p = sink.room(4 + name.size() + 2)))
            return false;
        p = putI32(p, int32_t(name.size()));
        p = putBytes(p, name);
        putI16(p, l.intLastCard());
        for (size_t j = 0; j < l.cards.size(); ++j) {
            const Card& c = l.cards[j];
            const QByteArray& marks = c.strMistakes.bytes;
            const qsizetype size =
                sideSize(c.varQuestion) + 2 + sideSize(c.varAnswer) + 2 + (j >= 1 ? 4 + marks.size() : 0);
            if (!(p = sink.room(size)))
                return false;
            p = putSide(p, c.varQuestion);
            p = putI16(p, c.intColorA);
            p = putSide(p, c.varAnswer);
            p = putI16(p, c.intColorB);
            if (j >= 1) {
                p = putI32(p, int32_t(marks.size()));
                putBytes(p, marks);
            }
        }
    }
    if (!(p = sink.room(kMagicSize)))
        return false;
    putMagic(p);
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
                                 bool requireExisting, int16_t maxCards,
                                 const std::function<bool()>& beforeRename = {})
{
    return SafeFile::writeFile(
        path, preferredTemp,
        [&](QIODevice& dev) {
            Sink sink(&dev, nullptr);
            return emit(doc, maxCards, sink);
        },
        requireExisting, beforeRename);
}

// How long a save waits for other machines' saves of the same file (a room
// saving at once queues up), and when a lock whose holder stopped refreshing
// it counts as abandoned: a holder refreshes it every two seconds, however
// long its save takes.
constexpr int kLockWaitMs = 60000;
constexpr int kStaleLockMs = 30000;
// A lock lost to a taker while this save wrote (the holder stalled past the
// stale time) sends the save through the check and merge again.
constexpr int kLockRounds = 5;

// The file as this save finds it under the lock.
struct OnDisk {
    enum Kind { Unchanged, Changed, Missing, NotRegular, Unreadable } kind = Unreadable;
    QByteArray bytes; // for Changed
    FileStamp stamp;  // for Unchanged and Changed
    int error = 0;
};

// Whether target still holds the bytes known describes. Where the file
// system keeps exact stamps an unchanged stamp settles it; anywhere else the
// file is opened and read (never judged by attributes, which a network
// client may cache) and its digest compared.
OnDisk lookAtDisk(const QString& target, const FileStamp& known)
{
    OnDisk d;
    const QByteArray path = QFile::encodeName(target);
    if (known.known && known.hashed && FileStamp::exactStamps(target)) {
        const FileStamp attrs = FileStamp::ofPath(target);
        if (known.sameAttributes(attrs)) {
            d.kind = OnDisk::Unchanged;
            d.stamp = known;
            return d;
        }
    }
    // Not blocking on a FIFO or a device: those are refused below.
    const int fd =
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | FileStamp::uncachedReadFlag(target));
    if (fd < 0) {
        d.error = errno;
        d.kind = errno == ENOENT ? OnDisk::Missing : OnDisk::Unreadable;
        return d;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        d.error = errno;
        d.kind = OnDisk::NotRegular;
        ::close(fd);
        return d;
    }
    Digester digest;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max<off_t>(st.st_size, 0)) + 1);
    char* buf = nullptr;
    for (;;) {
        if (bytes.capacity() - bytes.size() < 64 * 1024)
            bytes.reserve(bytes.capacity() * 2 + 64 * 1024);
        const qsizetype at = bytes.size();
        bytes.resize(bytes.capacity());
        buf = bytes.data() + at;
        const ssize_t n = ::read(fd, buf, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        bytes.resize(at + std::max<ssize_t>(n, 0));
        if (n < 0) {
            d.error = errno;
            ::close(fd);
            return d;
        }
        if (n == 0)
            break;
        digest.add(buf, size_t(n));
    }
    d.stamp = FileStamp::ofDescriptor(fd);
    ::close(fd);
    digest.finishInto(d.stamp);
    if (d.stamp.sameBytes(known)) {
        d.kind = OnDisk::Unchanged;
    } else {
        d.kind = OnDisk::Changed;
        d.bytes = std::move(bytes);
    }
    return d;
}

void takeLists(QuizDocument& doc, const std::vector<QuizList>& base, QuizDocument&& theirs,
               const FileStamp& stamp)
{
    // The list chosen here stays chosen where the file has it.
    const int selected = matchingList(base, doc.lists, doc.intList, theirs.lists);
    doc.lists = std::move(theirs.lists);
    doc.intMaxCards = theirs.intMaxCards;
    doc.listsAsLoaded = doc.lists;
    doc.diskStamp = stamp;
    if (selected >= 0) {
        doc.intList = int16_t(selected);
    } else {
        doc.intList = 0;
        doc.boolListSelected = false;
    }
}

} // namespace

QString quizLockPath(const QString& quizFile)
{
    return SafeFile::resolveTarget(quizFile) + QStringLiteral(".lock");
}

bool quizFileUnchanged(const QString& path, const FileStamp& known)
{
    return lookAtDisk(SafeFile::resolveTarget(path), known).kind == OnDisk::Unchanged;
}

void noteReplacedFile(QuizDocument& doc)
{
    const OnDisk d = lookAtDisk(SafeFile::resolveTarget(doc.strQuizFile), FileStamp{});
    doc.diskStamp = d.kind == OnDisk::Changed ? d.stamp : FileStamp{};
}

QuizWrite writeQuizFile(QuizDocument& doc, QString* copyPath, SaveReport* report)
{
    SaveReport scratch;
    SaveReport& said = report ? *report : scratch;
    said = SaveReport{};
    if (doc.lists.empty())
        return QuizWrite::NoLists;
    // Checked before anything is written, so a side that cannot be stored
    // never produces a file.
    if (!fitsSixteenBits(doc))
        return QuizWrite::TooLong;
    const QString target = SafeFile::resolveTarget(doc.strQuizFile);
    // Saves of one file from several machines take turns: the lock file sits
    // beside the quiz, in the folder they share.
    ShareLock lock(quizLockPath(doc.strQuizFile));
    std::optional<std::vector<QuizList>> theirsAsRead;
    for (int round = 0; round < kLockRounds; ++round) {
        switch (lock.take(kLockWaitMs, kStaleLockMs)) {
        case ShareLock::Taken::Ok:
            break;
        case ShareLock::Taken::Busy:
            said.lockHolder = lock.holderHost();
            said.lockedSince = lock.holderSince();
            return QuizWrite::Locked;
        case ShareLock::Taken::Error:
            said.error = lock.error();
            return QuizWrite::Failed;
        }
        SafeFile::removeAbandonedTemps(target);

        // Someone else saved since this document was read, or created the
        // file this new document is meant to be: take in their work. A new
        // document merges against no lists at all, unless the file is the one
        // the user chose to replace.
        const OnDisk d = lookAtDisk(target, doc.diskStamp);
        if (d.kind == OnDisk::NotRegular || d.kind == OnDisk::Unreadable) {
            said.error = d.error;
            return QuizWrite::Failed;
        }
        if (d.kind == OnDisk::Changed) {
            QuizDocument theirs;
            theirsAsRead.reset();
            const QuizReadResult r = parseQuizFile(d.bytes, theirs);
            const bool readable = r.code == QuizRead::Ok;
            bool tookTheirs = false;
            static const std::vector<QuizList> kNoLists;
            const std::vector<QuizList>& base = doc.boolNewFile ? kNoLists : doc.listsAsLoaded;
            // What the windows showed; the texts are shared, not copied.
            const std::vector<QuizList> mineBefore = doc.lists;
            const auto noteShown = [&] {
                said.contentChanged = said.contentChanged || !sameShownContent(mineBefore, doc.lists);
            };
            if (!readable || mergeQuiz(base, doc, theirs, &tookTheirs) == MergeOutcome::Conflict) {
                // Nothing is overwritten: this machine's document goes beside
                // the quiz, and the file keeps the other machine's work.
                const QString copy = SafeFile::freeNameBeside(target, QStringLiteral("conflicting copy"));
                const SafeFile::Result c =
                    writeDocumentTo(copy, SafeFile::tokenTemp(copy), doc, false, computeMaxCards(doc));
                if (!c.ok()) {
                    said.error = c.error;
                    return QuizWrite::Failed;
                }
                if (copyPath)
                    *copyPath = copy;
                said.copy = copy;
                if (readable) {
                    takeLists(doc, base, std::move(theirs), d.stamp);
                    noteShown();
                } else {
                    doc.diskStamp = d.stamp; // the copy holds this work; the next save must not overwrite
                }
                return QuizWrite::Conflict;
            }
            said.merged = said.merged || tookTheirs;
            noteShown();
            doc.boolNewFile = false;
            theirsAsRead = std::move(theirs.lists);
        }

        const int16_t maxCards = computeMaxCards(doc);
        const bool mustExist = !doc.boolNewFile || d.kind != OnDisk::Missing;
        const SafeFile::Result w = writeDocumentTo(doc.strQuizFile, SafeFile::tokenTemp(doc.strQuizFile), doc,
                                                   mustExist, maxCards, [&lock] { return lock.stillOurs(); });
        if (w.status == SafeFile::Status::LockLost) {
            // Someone took the lock over: what they wrote is checked again,
            // against the file this round merged with.
            if (theirsAsRead) {
                doc.listsAsLoaded = std::move(*theirsAsRead);
                doc.diskStamp = d.stamp;
            }
            continue;
        }
        if (w.status == SafeFile::Status::TargetMissing) {
            if (copyPath)
                *copyPath = w.keptCopy;
            said.copy = w.keptCopy;
            return QuizWrite::TargetMissing;
        }
        if (!w.ok()) {
            said.error = w.error;
            return QuizWrite::Failed;
        }
        doc.intMaxCards = maxCards;
        doc.listsAsLoaded = doc.lists;
        doc.diskStamp = w.stamp;
        return QuizWrite::Ok;
    }
    said.error = EAGAIN;
    return QuizWrite::Failed;
}
