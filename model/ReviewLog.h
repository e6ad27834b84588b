#pragma once
// The review log: every graded verdict, kept beside the quiz file in a
// folder of its own ("quiz.cdk.reviews"), never inside the quiz. Each machine
// appends to its own file per student ("TOKEN.STUDENT.log"), so no two
// machines ever append to one file over a network share, where appends are
// not atomic; a reader takes the union of every file. A line ends with its
// own checksum, so a line cut short by a crash or damaged on disk is skipped
// and the rest still counts. Nothing inside names a path: the quiz moves or
// is copied with its folder and keeps its history.
#include "QuizDocument.h"
#include "ReviewDay.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class Reporter;

enum class RunKind : char { Begin = 'B', Mistake = 'M', Due = 'D' };

// Incorrect is Again (1), Correct is Good (3), as pass/fail grading maps
// onto the scheduler's four grades.
inline constexpr uint8_t kRatingAgain = 1;
inline constexpr uint8_t kRatingGood = 3;

// A card's identity: a 64-bit hash of its question and answer as stored in
// the quiz file. It does not change when the card moves, when its list is
// renamed or when the quiz file is moved; an edit in Cramdeck's editor is
// recorded as a change of identity (see ReviewLog::recordEdit). Two cards of
// identical content are one card to the schedule.
uint64_t cardId(const Card& card);
QString cardIdText(uint64_t id); // 16 lower-case hex digits
std::optional<uint64_t> parseCardId(std::string_view text);

struct Review {
    ReviewTime time;
    uint64_t card = 0;
    uint8_t rating = kRatingGood;
    uint32_t durationMs = 0;
    RunKind kind = RunKind::Begin;
};

// An edit made in Cramdeck's editor: reviews of `from` before `time` belong
// to `to`.
struct CardEdit {
    ReviewTime time;
    uint64_t from = 0;
    uint64_t to = 0;
    // Its place in its file: edits within one millisecond keep their order.
    int64_t seq = 0;
};

// The folder of a quiz's log: the quiz file's name with ".reviews".
QString reviewFolderFor(const QString& quizFile);

// This installation's machine token: the host name and a random part made
// on first use and kept in the user's local data folder (not in the settings
// folder, which a classroom may share), so cloned machines differ too.
QString machineToken();

// The file name part that stands for a student: the name in UTF-8 with
// every byte but letters, digits, '-' and '_' as %XX.
QString studentFileKey(const QString& student);
QString studentFromFileKey(const QString& key);

// One line of the log, and back: nullopt for a line that is damaged.
QByteArray reviewLine(const Review& r);
std::optional<Review> parseReviewLine(std::string_view line);
QByteArray editLine(const CardEdit& e);
std::optional<CardEdit> parseEditLine(std::string_view line);

// The checksum at the end of a line (CRC-32, as zlib and PNG use it).
uint32_t crc32(const char* data, size_t size);

class ReviewLog {
public:
    explicit ReviewLog(const QString& quizFile, QString token = machineToken());

    // A failure to write is told once through this reporter, then only kept
    // in writeFailed(); the quiz goes on either way.
    void setReporter(Reporter* reporter) { m_reporter = reporter; }

    // Appends one verdict for the student and flushes it to disk. With no
    // student nothing is recorded. False when it could not be written.
    bool record(const QString& student, const Review& review);
    // Records that a card's content changed in the editor, so its history
    // follows it.
    bool recordEdit(uint64_t from, uint64_t to, const ReviewTime& at);

    QString folder() const { return m_folder; }
    QString fileFor(const QString& student) const;
    bool writeFailed() const { return m_failed; }

private:
    bool append(const QString& path, const QByteArray& line);

    QString m_folder;
    QString m_token;
    Reporter* m_reporter = nullptr;
    bool m_failed = false;
    bool m_told = false;
};

// One student's file of one machine, as read.
struct LogFile {
    QString path;
    QString student;
    std::vector<Review> reviews; // in file order
};

struct DamagedLine {
    QString path;
    int64_t line = 0; // from 1
};

struct LogContents {
    std::vector<LogFile> files;
    std::vector<CardEdit> edits;
    std::vector<DamagedLine> damaged;
};

// Every log file in the folder, or only those of one student. A missing
// folder is an empty log.
LogContents readReviewFolder(const QString& folder, const QString* onlyStudent = nullptr);

// The log files of the folder (optionally one student's) and their sizes,
// without reading them: what the benchmark compares with.
QStringList reviewLogFiles(const QString& folder, const QString* onlyStudent = nullptr);

// Runs work(0) .. work(count - 1) on the machine's cores and returns when
// all are done; each index is given to exactly one call.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work);
