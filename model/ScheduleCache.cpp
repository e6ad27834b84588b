/*
 * Builds a student's schedule by taking up the card states saved last time, reading the log files
 * from the byte offsets recorded then, and replaying the new reviews on top. cachedStudentSchedule
 * runs the whole path: a signature and the tail checksums decide whether the old states count,
 * readFrom collects lines, and the sorted reviews pass through replay and finish before writeCache
 * stores the outcome. When the old states don't count, the same path runs from offset 0. The cache
 * format is untagged raw values, so readCache and writeCache must name the same fields in the same
 * order. cachedClassSchedule does this for a whole folder, students in parallel.
 */
#include "ScheduleCache.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[8] = {'C', 'D', 'K', 'S', 'C', '2', '\n', '\0'};
// Bounds the cost of the check however long a log grows. With 1000 bytes consumed, bytes 744 to
// 999 are summed; with 100, bytes 0 to 99.
constexpr int64_t kTailBytes = 256;

struct CachedFile {
    // A byte offset that is 0 or lies just past a newline, so the next read starts at the
    // beginning of a line.
    uint64_t consumed = 0;
    uint32_t tailCrc = 0;
};

// When saving, only signature and files are filled in here; writeCache takes the latest time and
// the cards from the schedule itself.
struct Cache {
    uint64_t signature = 0;
    int64_t latestUtcMs = INT64_MIN;
    std::map<QString, CachedFile> files; // by file name
    std::vector<CardMemory> cards;
};

// Copies the value's memory as it is, in the machine's own byte order, so T must be a plain type
// of fixed width. Counts are cast to uint32_t for that reason.
template <typename T> void put(std::string& out, const T& v)
{
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Walks through the bytes front to back. A read that would pass the end returns false and leaves
// both the position and the output alone. It keeps a reference, so the string must outlive it.
class Reader {
public:
    explicit Reader(const std::string& b) : m_b(b) {}
    template <typename T> bool get(T& v)
    {
        if (m_at + sizeof v > m_b.size())
            return false;
        std::memcpy(&v, m_b.data() + m_at, sizeof v);
        m_at += sizeof v;
        return true;
    }
    bool bytes(std::string& s, size_t n)
    {
        if (m_at + n > m_b.size())
            return false;
        s.assign(m_b.data() + m_at, n);
        m_at += n;
        return true;
    }

    bool atEnd(size_t end) const { return m_at == end; }

private:
    const std::string& m_b;
    size_t m_at = 0;
};

// The result depends on the order of the calls as well as on the values, so callers must feed the
// same things in the same order each time. Changing the formula makes existing caches mismatch,
// which leads to a full replay.
uint64_t mixIn(uint64_t h, uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

// What the cached states depend on besides the log lines: the parameters,
// the edits, and (only when there are edits) which cards the quiz has.
uint64_t signatureOf(const ReviewOptions& options, const std::vector<CardEdit>& edits,
                     const QuizCardIds& quiz)
{
    uint64_t h = 0x5CA1AB1Eu;
    // The due days are kept too: they depend on the retention and the
    // longest interval.
    uint64_t retention;
    // The bit pattern is hashed, since a conversion to an integer would turn 0.85 and 0.9 both
    // into 0.
    std::memcpy(&retention, &options.desiredRetention, 8);
    h = mixIn(mixIn(h, retention), uint64_t(options.maximumInterval));
    for (double w : options.w) {
        uint64_t bits;
        std::memcpy(&bits, &w, 8);
        h = mixIn(h, bits);
    }
    for (const CardEdit& e : edits)
        h = mixIn(mixIn(mixIn(mixIn(h, e.from), e.to), uint64_t(e.time.utcMs)), uint64_t(e.seq));
    if (!edits.empty())
        for (const auto& list : quiz.lists())
            for (uint64_t id : list)
                h = mixIn(h, id);
    return h;
}

// Reads bytes from `from` up to but not including `to`. An empty or reversed range succeeds with
// an empty string. pread may return less than asked, hence the loop; a return of 0 means the file
// ended early and counts as failure.
bool readRange(int fd, int64_t from, int64_t to, std::string& out)
{
    out.resize(size_t(std::max<int64_t>(to - from, 0)));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, off_t(from) + off_t(done));
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// With nothing consumed the range is empty and the result is the checksum of no bytes, so a log
// that had no complete line yet still compares equal later.
uint32_t tailCrc(int fd, int64_t consumed)
{
    std::string tail;
    if (!readRange(fd, std::max<int64_t>(consumed - kTailBytes, 0), consumed, tail))
        return 0;
    return crc32c(tail.data(), tail.size());
}

std::optional<Cache> readCache(const QString& path)
{
    std::string bytes;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    const bool read = ::fstat(fd, &st) == 0 && readRange(fd, 0, st.st_size, bytes);
    ::close(fd);
    if (!read)
        return std::nullopt;
    // The size test comes first because the subtractions of 4 below are unsigned and would wrap on
    // a shorter file.
    if (bytes.size() < sizeof kMagic + 4 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    uint32_t crc;
    std::memcpy(&crc, bytes.data() + bytes.size() - 4, 4);
    // Checked before parsing, so the counts that drive the loop and the resize below come from
    // bytes that matched their checksum.
    if (crc32c(bytes.data(), bytes.size() - 4) != crc)
        return std::nullopt;
    Reader r(bytes);
    std::string skip;
    Cache c;
    uint32_t files = 0, cards = 0;
    if (!r.bytes(skip, sizeof kMagic) || !r.get(c.signature) || !r.get(c.latestUtcMs) || !r.get(files))
        return std::nullopt;
    for (uint32_t i = 0; i < files; ++i) {
        uint32_t len;
        std::string name;
        CachedFile cf;
        if (!r.get(len) || !r.bytes(name, len) || !r.get(cf.consumed) || !r.get(cf.tailCrc))
            return std::nullopt;
        c.files[QString::fromUtf8(name.data(), qsizetype(name.size()))] = cf;
    }
    if (!r.get(cards))
        return std::nullopt;
    c.cards.resize(cards);
    for (CardMemory& m : c.cards)
        if (!r.get(m.card) || !r.get(m.state.stability) || !r.get(m.state.difficulty) ||
            !r.get(m.lastTime.utcMs) || !r.get(m.lastTime.offsetSeconds) || !r.get(m.firstDay) ||
            !r.get(m.lastDay) || !r.get(m.lastElapsed) || !r.get(m.reviews) || !r.get(m.lapses) ||
            !r.get(m.dueDay))
            return std::nullopt;
    // Exactly the checksum left: a cache of another layout is not read.
    if (!r.atEnd(bytes.size() - 4))
        return std::nullopt;
    return c;
}

void writeCache(const QString& path, const Cache& c, const StudentSchedule& s)
{
    std::string out(kMagic, sizeof kMagic);
    put(out, c.signature);
    put(out, s.latestUtcMs());
    put(out, uint32_t(c.files.size()));
    for (const auto& [name, cf] : c.files) {
        const QByteArray n = name.toUtf8();
        put(out, uint32_t(n.size()));
        out.append(n.constData(), size_t(n.size()));
        put(out, cf.consumed);
        put(out, cf.tailCrc);
    }
    put(out, uint32_t(s.cards().size()));
    for (const CardMemory& m : s.cards()) {
        put(out, m.card);
        put(out, m.state.stability);
        put(out, m.state.difficulty);
        put(out, m.lastTime.utcMs);
        put(out, m.lastTime.offsetSeconds);
        put(out, m.firstDay);
        put(out, m.lastDay);
        put(out, m.lastElapsed);
        put(out, m.reviews);
        put(out, m.lapses);
        put(out, m.dueDay);
    }
    // The checksum is worked out before put appends it, so it covers everything but itself, as
    // readCache expects.
    put(out, crc32c(out.data(), out.size()));
    // Whole or not at all: a reader never sees half a cache.
    const QString temp = path + QStringLiteral(".tmp");
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool ok = f.write(out.data(), qint64(out.size())) == qint64(out.size());
    // QFile buffers what is written; closing hands it to the system before the rename puts the
    // file in place.
    f.close();
    if (!ok || ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(temp);
}

// Equal times compare as neither earlier, which leaves their order to the stable algorithms that
// use this.
bool byTime(const Review& a, const Review& b)
{
    return a.time.utcMs < b.time.utcMs;
}

struct FileRead {
    QString name;
    std::vector<Review> reviews;
    CachedFile after;
    bool ok = false;
};

// The complete lines of a file from `from` on.
FileRead readFrom(const QString& path, uint64_t from, std::vector<DamagedLine>* damaged)
{
    FileRead f;
    f.name = QFileInfo(path).fileName();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return f;
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && readRange(fd, int64_t(from), st.st_size, bytes)) {
        // A last line without its newline may still be being written, so it is left for the next
        // read. From offset 100, the bytes "ab\ncd" give end 2 and used 3: consumed becomes 103
        // and "cd" is read again later.
        const size_t end = bytes.rfind('\n');
        const size_t used = end == std::string::npos ? 0 : end + 1;
        size_t at = 0;
        int64_t number = 0;
        while (at < used) {
            const size_t nl = bytes.find('\n', at);
            ++number;
            // Blank lines are skipped without being reported, but they still count in number.
            if (nl > at) {
                if (const auto r = parseReviewLine(std::string_view(bytes.data() + at, nl - at)))
                    f.reviews.push_back(*r);
                else if (damaged)
                    damaged->push_back({path, number}); // counted from where this read began
            }
            at = nl + 1;
        }
        f.after.consumed = from + used;
        // Read from the file again because the tail can reach back before `from`, where bytes
        // holds nothing.
        f.after.tailCrc = tailCrc(fd, int64_t(f.after.consumed));
        f.ok = true;
    }
    ::close(fd);
    return f;
}

} // namespace

StudentSchedule cachedStudentSchedule(const QString& folder, const QString& token, const QuizCardIds& quiz,
                                      const QString& student, const ReviewOptions& options,
                                      std::vector<DamagedLine>* damaged)
{
    const QStringList paths = reviewLogFiles(folder, &student);
    const std::vector<CardEdit> edits = readReviewEdits(folder);
    const EditHistory history(edits);
    const QString cachePath = folder + QLatin1Char('/') + token + QLatin1Char('.') + studentFileKey(student) +
                              QStringLiteral(".cache");
    Cache cache;
    cache.signature = signatureOf(options, edits, quiz);
    std::optional<Cache> old = paths.isEmpty() ? std::nullopt : readCache(cachePath);
    bool useOld = old && old->signature == cache.signature;
    // Every file the cache read is still there, at least as long and with
    // the same bytes before the point it was read to.
    for (const auto& [name, cf] : useOld ? old->files : std::map<QString, CachedFile>{}) {
        const QString path = folder + QLatin1Char('/') + name;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // A log that has grown still passes: only the part up to consumed has to match.
        useOld = fd >= 0 && ::fstat(fd, &st) == 0 && uint64_t(st.st_size) >= cf.consumed &&
                 tailCrc(fd, int64_t(cf.consumed)) == cf.tailCrc;
        if (fd >= 0)
            ::close(fd);
        // One mismatch drops the whole cache, since the card states blend the reviews of all files
        // and one file's share cannot be taken out.
        if (!useOld)
            break;
    }
    // Sized ahead so that parallel work on file i touches only slot i and needs no lock.
    std::vector<FileRead> reads(size_t(paths.size()));
    std::vector<std::vector<DamagedLine>> lost(size_t(paths.size()));
    const auto readAll = [&](bool fromCache) {
        // From the cache only a few new lines a file: not worth a thread.
        const auto each = [&](size_t count, const std::function<void(size_t)>& work) {
            if (fromCache)
                for (size_t i = 0; i < count; ++i)
                    work(i);
            else
                forEachInParallel(count, work);
        };
        each(reads.size(), [&](size_t i) {
            const QString name = QFileInfo(paths[qsizetype(i)]).fileName();
            // A log the cache has not met is read from its start.
            uint64_t from = 0;
            if (fromCache)
                if (const auto it = old->files.find(name); it != old->files.end())
                    from = it->second.consumed;
            // A second pass may follow the first; without this, damaged lines would be reported
            // twice.
            lost[i].clear();
            reads[i] = readFrom(paths[qsizetype(i)], from, &lost[i]);
        });
    };
    readAll(useOld);
    if (useOld) {
        // A review older than the last one replayed (another machine's, late)
        // changes what came after it: replay everything.
        for (const FileRead& f : reads)
            for (const Review& r : f.reviews)
                useOld = useOld && r.time.utcMs >= old->latestUtcMs;
        if (!useOld)
            readAll(false);
    }
    // Stays sorted by time after each file. If it holds 10 and 30 and a file adds 20 and 40,
    // middle points at 20 and the merge gives 10, 20, 30, 40. Reviews with equal times keep the
    // order of paths.
    std::vector<Review> fresh;
    for (const FileRead& f : reads) {
        const auto middle = fresh.insert(fresh.end(), f.reviews.begin(), f.reviews.end());
        if (!std::is_sorted(middle, fresh.end(), byTime))
            std::stable_sort(middle, fresh.end(), byTime);
        std::inplace_merge(fresh.begin(), middle, fresh.end(), byTime);
    }
    StudentSchedule s(options.w);
    // A size hint: with 200 quiz cards, 500 fresh reviews and no cache it is the smaller of 264
    // and 500.
    s.reserve(std::min<size_t>(quiz.count() + 64, (useOld ? old->cards.size() : 0) + fresh.size()));
    // The saved states must be in place before replay, which continues from them.
    if (useOld) {
        for (const CardMemory& m : old->cards)
            s.at(m.card) = m;
        s.setLatestUtcMs(old->latestUtcMs);
    }
    s.replay(fresh, history, &quiz);
    s.finish(options);
    if (damaged)
        for (const auto& d : lost)
            damaged->insert(damaged->end(), d.begin(), d.end());
    // With a valid cache and no new review nothing is written, so new lines that were blank or
    // damaged are read again next time.
    bool changed = !useOld || !fresh.empty();
    for (const FileRead& f : reads) {
        if (!f.ok)
            return s; // a file that could not be read now: no cache of it
        cache.files[f.name] = f.after;
        // A log new to the cache is recorded even if it held no review.
        changed = changed || !old || old->files.count(f.name) == 0;
    }
    if (changed && !paths.isEmpty())
        writeCache(cachePath, cache, s);
    return s;
}

std::map<QString, StudentSchedule> cachedClassSchedule(const QString& folder, const QString& token,
                                                       const QuizCardIds& quiz, const ReviewOptions& options)
{
    std::vector<QString> students;
    for (const QString& path : reviewLogFiles(folder)) {
        const QString name = QFileInfo(path).fileName();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // Takes what lies between the first dot and a four-character ending: "T1.kim.xyz" has its
        // dot at 2 and length 10, so three characters from 3 give "kim".
        students.push_back(studentFromFileKey(name.mid(dot + 1, name.size() - dot - 5)));
    }
    // A student can have several logs. unique drops only neighbours, hence the sort; afterwards no
    // two tasks below share a student.
    std::sort(students.begin(), students.end());
    students.erase(std::unique(students.begin(), students.end()), students.end());
    std::vector<StudentSchedule> done(students.size());
    // A full replay inside calls forEachInParallel again from within this one, so that function
    // must allow nesting. Damaged lines are not collected here.
    forEachInParallel(students.size(), [&](size_t i) {
        done[i] = cachedStudentSchedule(folder, token, quiz, students[i], options, nullptr);
    });
    std::map<QString, StudentSchedule> out;
    for (size_t i = 0; i < students.size(); ++i)
        out.emplace(students[i], std::move(done[i]));
    return out;
}
