#pragma once
// Progress for the charts: what the review log and the schedule say about
// the class, one student and one list, as tables of numbers. A chart and the
// table beside it are drawn from the same table, so a screen reader, a
// printout and a CSV file all carry what the picture shows.
#include "ResultsTable.h"
#include "ReviewSchedule.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace progress {

// How far back the charts of the past look. A term is 13 weeks, a quarter
// of a school year.
enum class Period { FourWeeks, Term, Year, All };
// Days of the period ending today; none for All.
std::optional<int> periodDays(Period p);

struct Filter {
    QString student;              // empty: the class
    std::optional<int> list = {}; // none: every list
    Period period = Period::Term;
};

enum class ChartKind {
    Lines,    // one line per charted column, over the rows (weeks)
    Bars,     // one bar per row (and charted column)
    Grid,     // rows x columns of cells, coloured and numbered
    Calendar, // one cell per day (the rows), weeks across, weekdays down
};

struct ChartRow {
    QString label;
    QString group; // a second text column (the list of a card), when the chart has one
    std::vector<std::optional<double>> values; // one per column; none is an empty cell
};

// One chart's data: what its table shows, cell for cell.
struct ChartTable {
    QString key; // stable, for object names and file names
    QString title;
    QString summary;
    ChartKind kind = ChartKind::Bars;
    QString rowHeading;
    QString groupHeading; // empty: no second text column
    QStringList columns;
    int chartedColumns = 1; // the first columns are drawn, the others only in the table
    double maxValue = 100;  // the top of the value scale
    bool percent = true;    // values are per cent
    int64_t firstDay = 0;   // Calendar: the day of the first row
    std::vector<ChartRow> rows;
};

// A number as the tables show it: whole numbers without a fraction, others
// with one decimal.
QString valueText(double v);

// The table as CSV: a heading (row heading, group heading, columns), then
// one record per row; an empty cell for a missing value.
QByteArray tableCsv(const ChartTable& table, bool bom);

// The retrievability bands of the student's cards, lowest first.
inline constexpr int kBands = 6; // not yet reviewed, then five bands of recall

// Weeks start on Monday: the day number of the Monday of day's week.
int64_t weekStart(int64_t day);

// Everything the charts need from one quiz, its roster and its log, worked
// out once; the charts of any filter are then made from it quickly.
class ProgressData {
    Q_DECLARE_TR_FUNCTIONS(Progress)

public:
    // For the class (student empty) or one student: reads that much of the
    // quiz's log and schedules it. today is the review day the charts end.
    static ProgressData load(const QuizDocument& doc, const StudentRoster& roster, const QString& student,
                             const ReviewOptions& options, int64_t today);
    // The same from a log already read.
    static ProgressData fromLog(const QuizDocument& doc, const StudentRoster& roster, const LogContents& log,
                                const ReviewOptions& options, int64_t today);

    // No verdict of a student on a card of this quiz is in the log.
    bool hasLog() const { return m_reviewCount > 0; }
    int64_t today() const { return m_today; }
    const QStringList& students() const { return m_names; }
    const QStringList& lists() const { return m_listNames; }

    // The charts the filter asks for, in the order a reader meets them.
    std::vector<ChartTable> charts(const Filter& filter) const;

    // One chart each, for tests and the benchmark.
    ChartTable classWeeks(const Filter& f) const;
    ChartTable knownGrid(const Filter& f) const;
    ChartTable marksGrid(const Filter& f) const;
    ChartTable reviewsPerDay(const Filter& f) const;
    ChartTable retentionWeeks(const Filter& f) const;
    ChartTable retrievabilityBands(const Filter& f) const;
    ChartTable dueNext30(const Filter& f) const;
    ChartTable hardestCards(const Filter& f) const;

private:
    struct Verdict {
        int32_t day;
        int16_t list;
        bool correct;
    };
    struct Student {
        QString name;
        int slot = -1; // in the roster, -1 when only the log knows the name
        StudentSchedule schedule;
        std::vector<Verdict> verdicts;
        // Per card of the quiz (at m_offsets[list] + card): its place in
        // schedule.cards(), -1 when never reviewed, and its recall today;
        // worked out once, so every chart of a class is a pass of sums.
        std::vector<int32_t> memory;
        std::vector<float> recall;
    };
    const CardMemory* memoryOf(const Student& s, size_t list, size_t card) const
    {
        const int32_t i = s.memory[m_offsets[list] + card];
        return i < 0 ? nullptr : &s.schedule.cards()[size_t(i)];
    }
    static ProgressData assemble(const QuizDocument& doc, const LogContents& log,
                                 const ReviewOptions& options, int64_t today, QuizCardIds ids,
                                 ResultsTable marks);
    const Student* student(const QString& name) const;
    bool listIn(const Filter& f, int list) const { return !f.list || *f.list == list; }
    int64_t firstDayOf(const Filter& f) const;
    std::vector<const Student*> studentsOf(const Filter& f) const;

    const QuizDocument* m_doc = nullptr;
    std::optional<QuizCardIds> m_ids;
    ResultsTable m_marks;
    std::vector<Student> m_students;
    std::vector<size_t> m_offsets; // of each list's cards in Student::memory
    QStringList m_names;
    QStringList m_listNames;
    int64_t m_today = 0;
    int64_t m_firstReviewDay = 0;
    size_t m_reviewCount = 0;
};

} // namespace progress
