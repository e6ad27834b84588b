/*
 * Keeps reviews and card edits as lines of tab-separated text, each closed by a CRC, in a folder
 * beside the quiz. Each machine token names its own files, one per student and one for edits, and
 * append only ever adds to their ends. Readers list the folder, check every line by itself and
 * report a bad one as damaged without losing its neighbours. The line writers and parsers are
 * pairs, so a change to a field's form has to be made in both. Cards are known by a hash of their
 * text, so the hash constants are part of the stored format.
 */
#include "ReviewLog.h"

#include "Reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const char kLogSuffix[] = ".log";
const char kEditsSuffix[] = ".edits";

// Table 0 is the usual CRC-32 table for the reflected polynomial 0xEDB88320, one entry per byte
// value. The other seven are derived from it, so it must be complete first.
std::array<std::array<uint32_t, 256>, 8> makeCrcTables()
{
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Eight bytes a step: table k gives the effect of a byte k places back.
    for (uint32_t i = 0; i < 256; ++i)
        for (int k = 1; k < 8; ++k)
            t[size_t(k)][i] = (t[size_t(k - 1)][i] >> 8) ^ t[0][t[size_t(k - 1)][i] & 0xFF];
    return t;
}

const auto kCrc = makeCrcTables();

uint64_t rotl(uint64_t v, int r)
{
    return (v << r) | (v >> (64 - r));
}

// Eight bytes a step: the largest quiz's 40 MB of sides hash in a few
// milliseconds, so the ids cost little beside opening the quiz.
uint64_t hashBytes(uint64_t h, const char* p, size_t n)
{
    constexpr uint64_t k1 = 0x9E3779B185EBCA87ull;
    constexpr uint64_t k2 = 0xC2B2AE3D27D4EB4Full;
    // The length goes in because the tail is padded with zero bits: a text and the same text with
    // a zero byte added can give equal words and differ in length alone.
    h ^= uint64_t(n) * k1;
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h ^= rotl(w * k2, 31) * k1;
        h = rotl(h, 27) * k1 + 0x52DCE729;
        p += 8;
        n -= 8;
    }
    // The last 0 to 7 bytes, lowest first. The step is taken even when none are left, so an empty
    // text still changes h.
    uint64_t tail = 0;
    for (size_t i = 0; i < n; ++i)
        tail |= uint64_t(uint8_t(p[i])) << (8 * i);
    h ^= rotl(tail * k2, 31) * k1;
    return rotl(h, 27) * k1 + 0x52DCE729;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Hex digits to values, 0xFF for any other byte.
constexpr std::array<uint8_t, 256> makeHexTable()
{
    std::array<uint8_t, 256> t{};
    for (auto& v : t)
        v = 0xFF;
    for (int c = '0'; c <= '9'; ++c)
        t[size_t(c)] = uint8_t(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        t[size_t(c)] = uint8_t(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        t[size_t(c)] = uint8_t(c - 'A' + 10);
    return t;
}
constexpr auto kHex = makeHexTable();

bool parseHex(std::string_view s, uint64_t& v, size_t maxDigits)
{
    if (s.empty() || s.size() > maxDigits)
        return false;
    uint64_t value = 0;
    // Collects the table values of all characters so that the loop needs no branch. A digit's
    // value stays below 16, so a high bit in bad can only come from the 0xFF of a character that
    // is no hex digit. On failure v may already be overwritten and must not be used.
    uint8_t bad = 0;
    for (char c : s) {
        const uint8_t d = kHex[uint8_t(c)];
        bad |= d;
        value = (value << 4) | (d & 0xF);
    }
    v = value;
    return (bad & 0xF0) == 0;
}

bool parseDecimal(std::string_view s, uint64_t& v)
{
    // Ten digits are enough for the largest 32-bit number, 4294967295, and cannot overflow 64
    // bits. The caller still has to test the range, since 9999999999 passes here.
    if (s.empty() || s.size() > 10)
        return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + uint64_t(c - '0');
    }
    return true;
}

void appendHex(QByteArray& out, uint64_t v, int digits)
{
    static const char kDigits[] = "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i)
        out.append(kDigits[(v >> (4 * i)) & 0xF]);
}

// Splits "a\tb\t...\tCRC" into its fields after checking the CRC, which
// covers everything before the last tab.
template <size_t N> bool checkedFields(std::string_view line, std::array<std::string_view, N>& fields)
{
    const size_t lastTab = line.rfind('\t');
    if (lastTab == std::string_view::npos)
        return false;
    uint64_t crc;
    // The checksum must be exactly eight digits, so a line cut inside it is refused before
    // anything is compared.
    if (line.size() - lastTab - 1 != 8 || !parseHex(line.substr(lastTab + 1), crc, 8) ||
        crc32(line.data(), lastTab) != uint32_t(crc))
        return false;
    std::string_view body = line.substr(0, lastTab);
    for (size_t i = 0; i < N; ++i) {
        const size_t tab = body.find('\t');
        // A tab has to follow every field but the last. With N = 3, "a\tb" fails at the second
        // field, which has no tab after it, and "a\tb\tc\td" at the third, which has one.
        if ((tab == std::string_view::npos) != (i + 1 == N))
            return false;
        fields[i] = body.substr(0, tab);
        body = tab == std::string_view::npos ? std::string_view() : body.substr(tab + 1);
    }
    return true;
}

void finishLine(QByteArray& line)
{
    // Taken before the tab is added, since checkedFields sums the bytes up to the last tab without
    // it.
    const uint32_t crc = crc32(line.constData(), size_t(line.size()));
    line.append('\t');
    appendHex(line, crc, 8);
    line.append('\n');
}

bool readWhole(const QString& path, std::string& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // The size only saves reallocations. Reading goes on to the end of the file, which may have
    // grown since. The bytes are added to what the caller's string already holds.
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(size_t(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

// Calls f(line, number) for every line; a last line without its newline is
// given too (it is damaged: a write cut short).
template <typename F> void forEachLine(const std::string& bytes, F f)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    int64_t number = 0;
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        // Empty lines are counted though they are not passed on, so the numbers match those a text
        // editor shows.
        ++number;
        // An empty line holds no verdict and loses none: it is what ending a
        // cut line leaves when the cut was only apparent (another writer's
        // append still under way).
        if (stop != p)
            f(std::string_view(p, size_t(stop - p)), number, nl != nullptr);
        p = nl ? nl + 1 : end;
    }
}

QString sanitizedHost()
{
    char name[256] = {};
    // One byte of the zeroed buffer is held back, so the name ends in a zero even when it fills
    // the space.
    if (::gethostname(name, sizeof name - 1) != 0)
        name[0] = 0;
    QString host;
    for (QChar c : QString::fromLocal8Bit(name).toLower())
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            host.append(c);
        else if (c == QLatin1Char('-') && !host.isEmpty())
            host.append(c);
    // Only a-z, 0-9 and inner hyphens remain, so "My.Host" becomes "myhost". The token must hold
    // no dot, because reviewLogFiles takes the first dot in a file name as the token's end.
    host.truncate(32);
    return host.isEmpty() ? QStringLiteral("host") : host;
}

} // namespace

QString makeMachineToken();

uint32_t crc32(const char* data, size_t size)
{
    uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const uint8_t*>(data);
    // The first of the eight bytes has seven more after it and so uses table 7, the last uses
    // table 0. The running CRC is mixed into the first four bytes only, being 32 bits wide.
    while (size >= 8) {
        const uint32_t lo =
            c ^ (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        c = kCrc[7][lo & 0xFF] ^ kCrc[6][(lo >> 8) & 0xFF] ^ kCrc[5][(lo >> 16) & 0xFF] ^ kCrc[4][lo >> 24] ^
            kCrc[3][p[4]] ^ kCrc[2][p[5]] ^ kCrc[1][p[6]] ^ kCrc[0][p[7]];
        p += 8;
        size -= 8;
    }
    // The up to seven bytes left over go one at a time through table 0, with the same result as
    // the long step.
    while (size--)
        c = kCrc[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint64_t cardId(const Card& card)
{
    static_assert(std::endian::native == std::endian::little, "card ids are defined on little-endian words");
    // Each side's length goes in with it, so moving text from one side to
    // the other makes another card. The words are read in the machine's
    // order: ids are the same on every little-endian machine, which is every
    // machine Cramdeck runs on.
    uint64_t h =
        hashBytes(0x243F6A8885A308D3ull, card.varQuestion.constData(), size_t(card.varQuestion.size()));
    // The question's hash is the starting value for the answer, so swapping the two sides gives
    // another id as well.
    h = hashBytes(h, card.varAnswer.constData(), size_t(card.varAnswer.size()));
    // A final mix, so that nearby texts give unrelated ids.
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

QString cardIdText(uint64_t id)
{
    QByteArray s;
    appendHex(s, id, 16);
    return QString::fromLatin1(s);
}

std::optional<uint64_t> parseCardId(std::string_view text)
{
    uint64_t v;
    if (text.size() != 16 || !parseHex(text, v, 16))
        return std::nullopt;
    return v;
}

QString reviewFolderFor(const QString& quizFile)
{
    return quizFile + QStringLiteral(".reviews");
}

QString machineToken()
{
    // Worked out on the first call and kept, so all files of one run carry the same token even if
    // the stored one changes meanwhile.
    static const QString token = makeMachineToken();
    return token;
}

QString makeMachineToken()
{
    // The host name is read afresh in each run, while the twelve random hex digits are stored, so
    // two machines of the same name still write to different files.
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/cramdeck");
    const QString path = dir + QStringLiteral("/machine-token");
    QFile file(path);
    QString random;
    if (file.open(QIODevice::ReadOnly)) {
        random = QString::fromLatin1(file.readLine(64).trimmed());
        file.close();
    }
    bool valid = random.size() == 12;
    // The low seven bits alone could turn a non-ASCII character into a digit, hence the second
    // test for values below 128.
    for (QChar c : random)
        valid = valid && hexValue(char(c.unicode() & 0x7F)) >= 0 && c.unicode() < 128;
    // A missing, short or garbled file is replaced by a new random part. If it cannot be written,
    // the token still serves for this run.
    if (!valid) {
        random.clear();
        for (int i = 0; i < 12; ++i)
            random.append(QLatin1Char("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]));
        QDir().mkpath(dir);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(random.toLatin1() + '\n');
    }
    return sanitizedHost() + QLatin1Char('-') + random;
}

QString studentFileKey(const QString& student)
{
    // Qt leaves dots and tildes as they are unless told otherwise. The dot has to be encoded
    // because it separates the parts of a file name: "J. Doe" becomes "J%2E%20Doe". A slash is
    // encoded too, so a name cannot lead into another folder.
    return QString::fromLatin1(QUrl::toPercentEncoding(student, QByteArray(), QByteArrayLiteral(".~")));
}

QString studentFromFileKey(const QString& key)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(key.toLatin1()));
}

QByteArray reviewLine(const Review& r)
{
    QByteArray line = isoTimeText(r.time).toLatin1();
    line.append('\t');
    appendHex(line, r.card, 16);
    line.append('\t');
    // The rating must be a single digit for the field to stay one character wide; parseReviewLine
    // accepts only 1 and 3.
    line.append(char('0' + r.rating));
    line.append('\t');
    line.append(QByteArray::number(r.durationMs));
    line.append('\t');
    line.append(char(r.kind));
    finishLine(line);
    return line;
}

std::optional<Review> parseReviewLine(std::string_view line)
{
    std::array<std::string_view, 5> f;
    if (!checkedFields(line, f))
        return std::nullopt;
    Review r;
    const auto time = parseIsoTime(f[0]);
    const auto card = parseCardId(f[1]);
    uint64_t duration;
    // The CRC shows that a line is as it was written, not that its values make sense, so every
    // field is still checked. The duration is held to 32 bits before it is narrowed below.
    if (!time || !card || f[2].size() != 1 || (f[2][0] != '1' && f[2][0] != '3') ||
        !parseDecimal(f[3], duration) || duration > UINT32_MAX || f[4].size() != 1 ||
        (f[4][0] != char(RunKind::Begin) && f[4][0] != char(RunKind::Mistake) &&
         f[4][0] != char(RunKind::Due)))
        return std::nullopt;
    r.time = *time;
    r.card = *card;
    r.rating = uint8_t(f[2][0] - '0');
    r.durationMs = uint32_t(duration);
    r.kind = RunKind(f[4][0]);
    return r;
}

QByteArray editLine(const CardEdit& e)
{
    QByteArray line = isoTimeText(e.time).toLatin1();
    line.append('\t');
    appendHex(line, e.from, 16);
    line.append('\t');
    appendHex(line, e.to, 16);
    finishLine(line);
    return line;
}

std::optional<CardEdit> parseEditLine(std::string_view line)
{
    std::array<std::string_view, 3> f;
    if (!checkedFields(line, f))
        return std::nullopt;
    const auto time = parseIsoTime(f[0]);
    const auto from = parseCardId(f[1]);
    const auto to = parseCardId(f[2]);
    if (!time || !from || !to)
        return std::nullopt;
    // The line holds no sequence number; readReviewFolder fills it in from the line's position.
    return CardEdit{*time, *from, *to, 0};
}

ReviewLog::ReviewLog(const QString& quizFile, QString token)
    : m_folder(reviewFolderFor(quizFile)), m_token(std::move(token))
{
}

QString ReviewLog::fileFor(const QString& student) const
{
    return m_folder + QLatin1Char('/') + m_token + QLatin1Char('.') + studentFileKey(student) +
           QLatin1String(kLogSuffix);
}

bool ReviewLog::record(const QString& student, const Review& review)
{
    // An empty name is refused before any file is touched, so it neither marks the log as failed
    // nor brings up a message.
    if (student.isEmpty())
        return false;
    return append(fileFor(student), reviewLine(review));
}

bool ReviewLog::recordEdit(uint64_t from, uint64_t to, const ReviewTime& at)
{
    // An edit that leaves the id as it was needs no line and counts as done.
    if (from == to)
        return true;
    return append(m_folder + QLatin1Char('/') + m_token + QLatin1String(kEditsSuffix),
                  editLine({at, from, to, 0}));
}

bool ReviewLog::append(const QString& path, const QByteArray& line)
{
    // The folder is made at the first write, so opening a quiz without answering leaves none
    // behind.
    bool ok = QDir().mkpath(m_folder);
    int fd = -1;
    if (ok) {
        // Never through a link someone left in the shared folder.
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                    0666);
        ok = fd >= 0;
    }
    if (ok) {
        QByteArray bytes = line;
        // A line cut short by a crash is ended first, so that it alone is
        // lost and not the line appended after it.
        struct stat st {};
        // Starts as a newline, so an empty file or a failed look at the last byte adds nothing.
        // pread is also why the file is opened for reading as well as writing.
        char last = '\n';
        if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 &&
            last != '\n')
            bytes.prepend('\n');
        const char* p = bytes.constData();
        size_t left = size_t(bytes.size());
        // write may take only part of the bytes, so the rest is offered again; an interrupted call
        // is simply repeated.
        while (ok && left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok) {
                p += n;
                left -= size_t(n);
            }
        }
        // The calls stand before "&& ok" so that they run after a failed write too; the other way
        // round, close would be skipped and the descriptor lost.
        ok = ::fdatasync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok) {
        // Every failure is remembered, but only the first one with a reporter present is shown, so
        // a full disk does not interrupt each answer.
        m_failed = true;
        if (!m_told && m_reporter) {
            m_told = true;
            m_reporter->report(
                QCoreApplication::translate("ReviewLog", "The review log could not be written: %1")
                    .arg(QDir::toNativeSeparators(path)) +
                QChar(13) +
                QCoreApplication::translate("ReviewLog",
                                            "The quiz goes on, but these answers are not kept."));
        }
    }
    return ok;
}

QStringList reviewLogFiles(const QString& folder, const QString* onlyStudent)
{
    QDir dir(folder);
    QStringList out;
    const QString suffix = onlyStudent
                               ? QLatin1Char('.') + studentFileKey(*onlyStudent) + QLatin1String(kLogSuffix)
                               : QLatin1String(kLogSuffix);
    // Sorted by name, so the files, and the damaged lines gathered from them, come in the same
    // order each time.
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(kLogSuffix)}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (!name.endsWith(suffix))
            continue;
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // TOKEN.STUDENT.log: the token has no dot, the student key none
        // either.
        if (dot <= 0 ||
            name.indexOf(QLatin1Char('.'), dot + 1) != name.size() - qsizetype(strlen(kLogSuffix)))
            continue;
        // The wanted student's suffix has to begin at the first dot, so that it covers the whole
        // key and not just its end.
        if (onlyStudent && dot != name.size() - suffix.size())
            continue;
        out << dir.filePath(name);
    }
    return out;
}

namespace {

LogFile readLogFile(const QString& path, std::vector<DamagedLine>& damaged)
{
    LogFile file;
    file.path = path;
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // What lies between the first dot and ".log": in "pc-12.Ann.log" the dot is at 5 and the
    // length is 13, so 13 - 5 - 1 - 4 = 3 characters, "Ann", are taken.
    file.student =
        studentFromFileKey(name.mid(dot + 1, name.size() - dot - 1 - qsizetype(strlen(kLogSuffix))));
    std::string bytes;
    // A file that cannot be opened stays in the result with its path and student but no reviews.
    if (!readWhole(path, bytes))
        return file;
    // A line takes 61 bytes plus the digits of its duration, so 64 gives a close guess at the
    // count.
    file.reviews.reserve(bytes.size() / 64);
    forEachLine(bytes, [&](std::string_view line, int64_t number, bool ended) {
        // A last line without its newline counts as damaged even if its text would parse.
        const auto r = ended ? parseReviewLine(line) : std::nullopt;
        if (r)
            file.reviews.push_back(*r);
        else
            damaged.push_back({path, number});
    });
    return file;
}

} // namespace

// Calls work once for each index below count, in no fixed order, and returns when all calls are
// done. Calls for different indexes may overlap, so they must not write to anything shared. work
// must not throw, as an exception leaving a pool thread ends the program.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work)
{
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of one. No
    // more threads are started than there are items.
    const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // fetch_add hands each index to one thread only, and a thread that finishes a short
            // file goes straight on to the next, which evens out files of different sizes.
            for (size_t i; (i = next.fetch_add(1)) < count;)
                work(i);
        });
    // The threads use next and work by reference, so they must end before this function returns.
    for (std::thread& t : pool)
        t.join();
}

LogContents readReviewFolder(const QString& folder, const QString* onlyStudent)
{
    LogContents log;
    const QStringList paths = reviewLogFiles(folder, onlyStudent);
    // Sized before the threads start, so that each can fill its own element without a lock and no
    // element moves meanwhile.
    log.files.resize(size_t(paths.size()));
    std::vector<std::vector<DamagedLine>> damaged(size_t(paths.size()));
    // Each file on its own: a class's files are read and checked on every
    // core at once.
    forEachInParallel(size_t(paths.size()),
                      [&](size_t i) { log.files[i] = readLogFile(paths[qsizetype(i)], damaged[i]); });
    // Joined in file order after the threads are done, so the result does not depend on which
    // finished first.
    for (const auto& d : damaged)
        log.damaged.insert(log.damaged.end(), d.begin(), d.end());
    // Edits belong to cards and not to students, so all of them are read even when onlyStudent is
    // set.
    const QStringList edits =
        QDir(folder).entryList({QStringLiteral("*") + QLatin1String(kEditsSuffix)}, QDir::Files, QDir::Name);
    std::string bytes;
    for (const QString& name : edits) {
        const QString path = QDir(folder).filePath(name);
        // readWhole appends, so the previous file's bytes have to go first.
        bytes.clear();
        if (!readWhole(path, bytes))
            continue;
        forEachLine(bytes, [&](std::string_view line, int64_t number, bool ended) {
            auto e = ended ? parseEditLine(line) : std::nullopt;
            if (e) {
                // The line number tells the order of edits within one file; numbers from different
                // files can be equal.
                e->seq = number;
                log.edits.push_back(*e);
            } else {
                log.damaged.push_back({path, number});
            }
        });
    }
    return log;
}
