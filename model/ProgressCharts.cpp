/*
 * Turns a quiz, its current marks and the review log into tables that can be drawn as charts or
 * written as CSV. Loading gathers the inputs, and assemble then works out per student a schedule,
 * the chance of recall of every card place, and a list of dated verdicts. After that the chart
 * builders only read this state, narrowing it by the filter's student, list and period. Card
 * places and list indexes are fixed at assembly and the quiz is kept by pointer, so the document
 * has to outlive the data and keep its lists and cards in the same order.
 */
#include "ProgressCharts.h"

#include "CsvExport.h"
#include "ListMetadata.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace progress {
namespace {

// The context has to be the one used in the QT_TRANSLATE_NOOP marks below, or the lookup misses.
// An n of 0 or more picks the plural form and replaces %n; the default of -1 means the text has no
// count.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Progress", text, disambiguation, n);
}

// The order is that of the band numbers: entry 0 is for cards without a review, which bandOf does
// not return, and entries 1 to 5 match its results. The texts are only marked here and translated
// when a table is built, so they follow the language in force then.
constexpr const char* kBandNames[kBands] = {
    QT_TRANSLATE_NOOP("Progress", "Not yet reviewed"), QT_TRANSLATE_NOOP("Progress", "Below 50 %"),
    QT_TRANSLATE_NOOP("Progress", "50 to 69 %"),       QT_TRANSLATE_NOOP("Progress", "70 to 84 %"),
    QT_TRANSLATE_NOOP("Progress", "85 to 94 %"),       QT_TRANSLATE_NOOP("Progress", "95 % and above"),
};

// Each limit belongs to the band above it: 0.5 is not below the first limit and gives 2. The tests
// rely on running from the lowest limit up.
int bandOf(double r)
{
    if (r < 0.5)
        return 1;
    if (r < 0.7)
        return 2;
    if (r < 0.85)
        return 3;
    if (r < 0.95)
        return 4;
    return 5;
}

// A whole per cent, the fraction dropped, as the results table counts.
double percentOf(double share)
{
    // The small addend makes up for binary rounding: 0.29 * 100 comes out just under 29 and would
    // otherwise be shown as 28. Real fractions still drop, so 2 of 3 gives 66.
    return std::floor(share * 100.0 + 1e-9);
}

// The question side as one line of plain text.
QString questionLine(const QByteArray& side)
{
    // simplified() turns line breaks and runs of blanks into single spaces, so the text fits one
    // table row.
    QString text = CsvExport::sidePlainText(side).simplified();
    constexpr int kLongest = 80;
    // A text of exactly 80 characters stays whole; a longer one keeps 79 and gets an ellipsis,
    // which makes 80 again.
    if (text.size() > kLongest)
        text = text.left(kLongest - 1) + QChar(0x2026);
    return text;
}

// Looks only at the first columns, those that share the chart's scale, and skips empty values. The
// result is at least floorValue; callers pass 1, so a chart of nothing but zeros still has a scale
// above 0.
double maxOf(const std::vector<ChartRow>& rows, int columns, double floorValue)
{
    double m = floorValue;
    for (const ChartRow& r : rows)
        for (int c = 0; c < columns && c < int(r.values.size()); ++c)
            if (r.values[size_t(c)])
                m = std::max(m, *r.values[size_t(c)]);
    return m;
}

} // namespace

// An empty result means no fixed length; firstDayOf then starts at the earliest review instead.
std::optional<int> periodDays(Period p)
{
    switch (p) {
    case Period::FourWeeks:
        return 28;
    case Period::Term:
        return 91;
    case Period::Year:
        return 365;
    case Period::All:
        break;
    }
    return std::nullopt;
}

// Days count from 1970-01-01 and may be negative. The remainder in C++ takes the sign of the
// dividend, hence the second + 7 and % 7: day -4, a Sunday, gives -1, then 6, so its week starts
// on day -10.
int64_t weekStart(int64_t day)
{
    // Day 0 (1970-01-01) was a Thursday, three days after a Monday.
    const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    return day - sinceMonday;
}

// Whole numbers appear without decimals and others with one. QString::number ignores the user's
// locale, so the decimal sign is a point in the CSV as well.
QString valueText(double v)
{
    if (std::floor(v) == v)
        return QString::number(int64_t(v));
    return QString::number(v, 'f', 1);
}

// Writes all columns, also those past chartedColumns that a chart leaves out. The group field is
// added to the heading and to the rows under the same condition, which keeps the columns aligned.
QByteArray tableCsv(const ChartTable& table, bool bom)
{
    QByteArray out;
    // These three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. They have to come before any other output.
    if (bom)
        out += "\xEF\xBB\xBF";
    QStringList heading{table.rowHeading};
    const bool grouped = !table.groupHeading.isEmpty();
    if (grouped)
        heading << table.groupHeading;
    heading << table.columns;
    out += CsvExport::record(heading);
    for (const ChartRow& r : table.rows) {
        QStringList fields{r.label};
        if (grouped)
            fields << r.group;
        // A missing value becomes an empty field, so it stays distinct from a true 0.
        for (const auto& v : r.values)
            fields << (v ? valueText(*v) : QString());
        out += CsvExport::record(fields);
    }
    return out;
}

// An empty student means the whole class. With a name, both the roster and the log reading are
// narrowed to that student before anything is assembled.
ProgressData ProgressData::load(const QuizDocument& doc, const StudentRoster& roster, const QString& student,
                                const ReviewOptions& options, int64_t today)
{
    StudentRoster shown = roster;
    if (!student.isEmpty()) {
        // Only the student's own: the class's names are not theirs to see.
        shown = StudentRoster();
        // Entries are copied to the same index they had, so a slot number means the same in both
        // rosters. If several slots show the same name, all of them are taken.
        for (size_t i = 0; i < roster.strStudent.size(); ++i)
            if (roster.shownName(i) == student) {
                shown.strStudent[i] = roster.strStudent[i];
                shown.studentName[i] = roster.studentName[i];
            }
    }
    // The card ids and the marks are worked out while the log is read
    // (plain threads: a future would make the programs need the dynamic
    // loader by name, for its thread-local state).
    std::optional<QuizCardIds> ids;
    // Each thread writes one variable of its own and only reads doc and shown, while this thread
    // reads the log. Nothing may change the document until both are joined.
    ResultsTable marks;
    std::thread idsThread([&] { ids.emplace(doc); });
    std::thread marksThread([&] { marks = ResultsTable::build(doc, shown); });
    LogContents log;
    // A quiz never saved has no log yet.
    if (!doc.boolNewFile && !doc.strQuizFile.isEmpty())
        log = readReviewFolder(reviewFolderFor(doc.strQuizFile), student.isEmpty() ? nullptr : &student);
    // ids and marks may be touched only after these joins. A std::thread destroyed while still
    // joinable ends the program, so no return may be put between the start of the threads and this
    // point.
    idsThread.join();
    marksThread.join();
    ProgressData d = assemble(doc, log, options, today, std::move(*ids), std::move(marks));
    // A student with neither marks nor answers still gets an entry, so the charts come out empty
    // for that name instead of lacking the student.
    if (!student.isEmpty() && d.m_students.empty()) {
        Student s;
        s.name = student;
        // The builders index memory and recall without a bounds check, so both need the full size:
        // the last list's offset plus its length. Id lists of 4 and 3 entries have offsets 0 and
        // 4, which gives 7.
        s.memory.assign(d.m_offsets.empty() ? 0 : d.m_offsets.back() + d.m_ids->lists().back().size(), -1);
        s.recall.assign(s.memory.size(), 0.0f);
        d.m_students.push_back(std::move(s));
        d.m_names << student;
    }
    return d;
}

// The same result for a log already in memory: it reads no folder, starts no threads of its own
// and takes the roster unfiltered.
ProgressData ProgressData::fromLog(const QuizDocument& doc, const StudentRoster& roster,
                                   const LogContents& log, const ReviewOptions& options, int64_t today)
{
    return assemble(doc, log, options, today, QuizCardIds(doc), ResultsTable::build(doc, roster));
}

ProgressData ProgressData::assemble(const QuizDocument& doc, const LogContents& log,
                                    const ReviewOptions& options, int64_t today, QuizCardIds ids,
                                    ResultsTable marks)
{
    ProgressData d;
    d.m_doc = &doc;
    d.m_today = today;
    // Today is the starting value of the search for the earliest review, so with no reviews the
    // longest period is one day.
    d.m_firstReviewDay = today;
    d.m_ids.emplace(std::move(ids));
    d.m_marks = std::move(marks);
    for (const QuizList& l : doc.lists)
        d.m_listNames << shownListName(doc, l.strListName);

    // A card's list: the first that holds its content.
    std::unordered_map<uint64_t, int16_t> listOf;
    // emplace leaves an existing entry alone, which is what makes the first list win. An answer to
    // a card held by lists 0 and 2 is thus counted once, under list 0. Entry 0 of each id list is
    // skipped because cards count from 1.
    const auto& idLists = d.m_ids->lists();
    for (size_t l = 0; l < idLists.size(); ++l)
        for (size_t c = 1; c < idLists[l].size(); ++c)
            listOf.emplace(idLists[l][c], int16_t(l));

    // One student may have several log files. The pointers refer into log.files, so the log has to
    // stay unchanged until assembly is done; the map's order adds students known only from the log
    // by name.
    std::map<QString, std::vector<const LogFile*>> filesOf;
    for (const LogFile& f : log.files)
        filesOf[f.student].push_back(&f);
    for (const StudentResults& s : d.m_marks.students()) {
        Student st;
        st.name = s.name;
        st.slot = s.slot;
        d.m_students.push_back(std::move(st));
    }
    for (const auto& [name, files] : filesOf) {
        const bool known = std::any_of(d.m_students.begin(), d.m_students.end(),
                                       [&](const Student& s) { return s.name == name; });
        // Students no longer on the roster keep their answers in the class's.
        if (!known) {
            Student st;
            st.name = name;
            d.m_students.push_back(std::move(st));
        }
    }

    // Every list takes as many places as its id list has entries, the unused entry 0 included, so
    // card c of list l is at m_offsets[l] + c. With lists of 4 and 3 entries, card 2 of the second
    // list is at 4 + 2 = 6.
    size_t quizCards = 0;
    for (const auto& l : idLists) {
        d.m_offsets.push_back(quizCards);
        quizCards += l.size();
    }
    // Every card's place by its id, so a student's cards are placed in one
    // pass over what they reviewed, not a search per card of the quiz.
    std::vector<std::pair<uint64_t, uint32_t>> places;
    places.reserve(quizCards);
    for (size_t l = 0; l < idLists.size(); ++l)
        for (size_t c = 1; c < idLists[l].size(); ++c)
            places.emplace_back(idLists[l][c], uint32_t(d.m_offsets[l] + c));
    // Sorting by id, then place, puts all places of one card side by side, as the binary search
    // and the loop after it need.
    std::sort(places.begin(), places.end());
    const EditHistory edits(log.edits);
    const QuizCardIds* quiz = &*d.m_ids;
    // One element per student, so that parallel runs need no shared minimum. Students without a
    // log keep today.
    std::vector<int64_t> firstDays(d.m_students.size(), today);
    // Runs for different students may overlap, so each writes only to its own student and its own
    // firstDays element. The maps, places and edits are shared and only read; that is why filesOf
    // is searched with find, as operator[] could insert.
    forEachInParallel(d.m_students.size(), [&](size_t i) {
        Student& st = d.m_students[i];
        const auto it = filesOf.find(st.name);
        st.schedule = scheduleStudent(it == filesOf.end() ? std::vector<const LogFile*>{} : it->second, edits,
                                      quiz, options);
        // -1 marks a card without a review. The 0 in recall means something only together with a
        // memory index of 0 or more.
        st.memory.assign(quizCards, -1);
        st.recall.assign(quizCards, 0.0f);
        const auto& memories = st.schedule.cards();
        for (size_t k = 0; k < memories.size(); ++k) {
            auto at =
                std::lower_bound(places.begin(), places.end(), std::make_pair(memories[k].card, uint32_t(0)));
            if (at == places.end() || at->first != memories[k].card)
                continue; // a card no longer in the quiz
            // Worked out once per card and stored at each of its places, so a card held by two
            // lists shows the same recall in both.
            const float recall = float(st.schedule.retrievability(memories[k], today));
            for (; at != places.end() && at->first == memories[k].card; ++at) {
                st.memory[at->second] = int32_t(k);
                st.recall[at->second] = recall;
            }
        }
        if (it == filesOf.end())
            return;
        // Counted first so that the verdicts are allocated once. It is an upper limit, since
        // reviews of cards gone from the quiz are skipped below.
        size_t n = 0;
        for (const LogFile* f : it->second)
            n += f->reviews.size();
        st.verdicts.reserve(n);
        int64_t first = today;
        for (const LogFile* f : it->second)
            for (const Review& r : f->reviews) {
                // With edits in the log, a review is matched by the id that resolve gives for its
                // card and time; without any, the logged id is used as it is.
                const uint64_t id = edits.empty() ? r.card : edits.resolve(r.card, r.time.utcMs, quiz);
                const auto l = listOf.find(id);
                if (l == listOf.end())
                    continue; // a card no longer in the quiz
                const int64_t day = reviewDay(r.time);
                // Comes after the check above, so a review of a card no longer in the quiz does
                // not stretch the period that covers everything.
                first = std::min(first, day);
                // Any rating other than Again counts as a correct answer.
                st.verdicts.push_back({int32_t(day), l->second, r.rating != kRatingAgain});
            }
        firstDays[i] = first;
    });
    // Back on one thread, the students' results are combined. The review count covers only answers
    // that could be placed in a list.
    for (size_t i = 0; i < d.m_students.size(); ++i) {
        d.m_reviewCount += d.m_students[i].verdicts.size();
        d.m_firstReviewDay = std::min(d.m_firstReviewDay, firstDays[i]);
        d.m_names << d.m_students[i].name;
    }
    return d;
}

// The name has to match exactly; the result is null when there is none. The pointer refers into
// m_students and must not outlive it.
const ProgressData::Student* ProgressData::student(const QString& name) const
{
    for (const Student& s : m_students)
        if (s.name == name)
            return &s;
    return nullptr;
}

std::vector<const ProgressData::Student*> ProgressData::studentsOf(const Filter& f) const
{
    std::vector<const Student*> out;
    for (const Student& s : m_students)
        if (f.student.isEmpty() || s.name == f.student)
            out.push_back(&s);
    return out;
}

// Both ends are included, hence the + 1: with today at 100, 28 days run from 73 to 100. The result
// is not after today, which the builders need for their array sizes.
int64_t ProgressData::firstDayOf(const Filter& f) const
{
    if (const auto days = periodDays(f.period))
        return m_today - *days + 1;
    return std::min(m_firstReviewDay, m_today);
}

// Without a log only the marks can be shown. Otherwise an empty student selects the class's tables
// and a name that student's.
std::vector<ChartTable> ProgressData::charts(const Filter& f) const
{
    if (!hasLog())
        return {marksGrid(f)};
    if (f.student.isEmpty())
        return {classWeeks(f), knownGrid(f), marksGrid(f), hardestCards(f)};
    return {reviewsPerDay(f), retentionWeeks(f), retrievabilityBands(f), dueNext30(f), hardestCards(f)};
}

ChartTable ProgressData::classWeeks(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("classWeeks");
    t.title = tr("Class average by week");
    t.kind = ChartKind::Lines;
    t.rowHeading = tr("Week of");
    std::vector<int> lists;
    // Over every list, the class's own line comes first; a line per list is
    // drawn beside it while they can be told apart, the table has them all.
    const bool together = !f.list;
    if (together)
        t.columns << tr("All lists");
    for (int l = 0; l < int(m_listNames.size()); ++l)
        if (listIn(f, l)) {
            lists.push_back(l);
            t.columns << m_listNames[l];
        }
    constexpr int kMostLines = 8;
    // With no list chosen, 3 lists give 4 lines, the total included; 9 lists are too many and only
    // the total is drawn. With a list chosen, its own column is the one line.
    t.chartedColumns = together ? (lists.size() <= size_t(kMostLines) ? int(t.columns.size()) : 1) : 1;
    // Rows start on Mondays, but answers count only from the period's exact first day, so the
    // first row may cover part of a week. From Monday 4 to a today in the week of Monday 18 there
    // are (18 - 4) / 7 + 1 = 3 rows.
    const int64_t first = weekStart(firstDayOf(f));
    const int64_t from = firstDayOf(f);
    const size_t weeks = size_t((weekStart(m_today) - first) / 7 + 1);
    // graded and correct per list and week
    std::vector<std::vector<std::pair<int, int>>> counts(m_listNames.size(),
                                                         std::vector<std::pair<int, int>>(weeks));
    int graded = 0, correct = 0;
    for (const Student* s : studentsOf(f))
        for (const Verdict& v : s->verdicts) {
            // The day limits also keep the week index below within range: an earlier day could
            // make it negative, a later one could run past the last week.
            if (v.day < from || v.day > m_today || !listIn(f, v.list))
                continue;
            auto& c = counts[size_t(v.list)][size_t((weekStart(v.day) - first) / 7)];
            ++c.first;
            c.second += v.correct;
            ++graded;
            correct += v.correct;
        }
    for (size_t w = 0; w < weeks; ++w) {
        ChartRow r;
        r.label = dayText(first + int64_t(w) * 7);
        if (together) {
            // The total pools the answers rather than averaging the lists: 1 of 2 and 8 of 8 make
            // 9 of 10, so 90, not 75. It has to be pushed before the lists' values to match the
            // column order.
            int all = 0, right = 0;
            for (int l : lists) {
                all += counts[size_t(l)][w].first;
                right += counts[size_t(l)][w].second;
            }
            // A week without answers gets no value, which avoids dividing by 0 and a false 0 %.
            r.values.push_back(all ? std::optional<double>(percentOf(double(right) / all)) : std::nullopt);
        }
        for (int l : lists) {
            const auto& c = counts[size_t(l)][w];
            r.values.push_back(c.first ? std::optional<double>(percentOf(double(c.second) / c.first))
                                       : std::nullopt);
        }
        t.rows.push_back(std::move(r));
    }
    t.summary = graded ? tr("Correct answers in per cent among the class's graded answers, week by week, "
                            "for %n list(s): %1 % of %2 answers in the period.",
                            nullptr, int(lists.size()))
                             .arg(valueText(percentOf(double(correct) / graded)))
                             .arg(graded)
                       : tr("No answers were graded in this period.");
    return t;
}

ChartTable ProgressData::knownGrid(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("knownGrid");
    t.title = tr("How well each list is known now");
    t.kind = ChartKind::Grid;
    t.rowHeading = tr("Student");
    std::vector<int> lists;
    for (int l = 0; l < int(m_listNames.size()); ++l)
        if (listIn(f, l)) {
            lists.push_back(l);
            t.columns << m_listNames[l];
        }
    t.chartedColumns = int(lists.size());
    const auto& ids = m_ids->lists();
    // Both starting values lie outside 0 to 100, so the first value found replaces them. A best
    // still below 0 at the end means that no cell had a value.
    double best = -1, worst = 101;
    QString bestName, worstName;
    for (const Student* s : studentsOf(f)) {
        ChartRow r;
        r.label = s->name;
        for (int l : lists) {
            double sum = 0;
            int cards = 0, seen = 0;
            const size_t at = m_offsets[size_t(l)];
            for (size_t c = 1; c < ids[size_t(l)].size(); ++c) {
                ++cards;
                if (s->memory[at + c] >= 0) {
                    sum += s->recall[at + c];
                    ++seen;
                }
            }
            // A card never reviewed is not known; a list never reviewed
            // has no value rather than 0.
            if (!seen) {
                r.values.push_back(std::nullopt);
                continue;
            }
            // Divides by all cards of the list, not only those seen: recalls of 0.75 and 0.5 in a
            // list of 4 cards give 1.25 / 4, shown as 31.
            const double v = percentOf(sum / cards);
            r.values.push_back(v);
            if (v > best) {
                best = v;
                bestName = s->name + QStringLiteral(", ") + m_listNames[l];
            }
            if (v < worst) {
                worst = v;
                worstName = s->name + QStringLiteral(", ") + m_listNames[l];
            }
        }
        t.rows.push_back(std::move(r));
    }
    t.summary = best >= 0 ? tr("Mean chance of recall today of each list's cards, per student, in per cent "
                               "(cards never reviewed count as 0). Highest %1 % (%2), lowest %3 % (%4).")
                                .arg(valueText(best), bestName, valueText(worst), worstName)
                          : tr("No student has reviewed these lists yet.");
    return t;
}

// Works from the marks alone, so it needs no log and the filter's period has no effect. Students
// known only from the log have no row here.
ChartTable ProgressData::marksGrid(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("marksGrid");
    t.title = tr("Today's marks");
    t.kind = ChartKind::Grid;
    t.rowHeading = tr("Student");
    std::vector<int> lists;
    for (int l = 0; l < int(m_marks.lists().size()); ++l)
        if (listIn(f, l)) {
            lists.push_back(l);
            t.columns << m_marks.lists()[size_t(l)].name;
        }
    t.chartedColumns = int(lists.size());
    int sum = 0, n = 0;
    for (const StudentResults& s : m_marks.students()) {
        if (!f.student.isEmpty() && s.name != f.student)
            continue;
        ChartRow r;
        r.label = s.name;
        for (int l : lists) {
            const auto p = s.scores[size_t(l)].percent();
            r.values.push_back(p ? std::optional<double>(*p) : std::nullopt);
            if (p) {
                sum += *p;
                ++n;
            }
        }
        t.rows.push_back(std::move(r));
    }
    // The average is taken over the cells, each list weighing the same whatever its length: 50 and
    // 75 give 62.5, shown as 62.
    t.summary =
        n ? tr("Questions without a mistake mark, in per cent of each list's questions, as the results "
               "show them; on average %1 %.")
                .arg(valueText(std::floor(double(sum) / n)))
          : tr("No student has marks on these lists.");
    return t;
}

ChartTable ProgressData::reviewsPerDay(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("reviewsPerDay");
    t.title = tr("Reviews per day");
    t.kind = ChartKind::Calendar;
    t.rowHeading = tr("Day");
    t.columns << tr("Reviews");
    t.percent = false;
    const int64_t first = firstDayOf(f);
    t.firstDay = first;
    // One element for every day, quiet ones included, so row i always stands for firstDay + i.
    std::vector<int> perDay(size_t(m_today - first + 1), 0);
    int total = 0;
    for (const Student* s : studentsOf(f))
        for (const Verdict& v : s->verdicts)
            if (v.day >= first && v.day <= m_today && listIn(f, v.list)) {
                ++perDay[size_t(v.day - first)];
                ++total;
            }
    int active = 0;
    for (size_t i = 0; i < perDay.size(); ++i) {
        t.rows.push_back({dayText(first + int64_t(i)), {}, {double(perDay[i])}});
        active += perDay[i] > 0;
    }
    t.maxValue = maxOf(t.rows, 1, 1);
    // maxValue is at least 1 for the sake of the scale, so it is multiplied by 0 when there were
    // no reviews and the text then says 0.
    t.summary = tr("%1 reviews on %2 of %3 days; at most %4 in a day.")
                    .arg(total)
                    .arg(active)
                    .arg(perDay.size())
                    .arg(valueText(t.maxValue * (total > 0)));
    return t;
}

// Uses the same weeks as classWeeks but pools all chosen lists in one line. The number of answers
// is a second column for the table only, as it is not a percentage.
ChartTable ProgressData::retentionWeeks(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("retentionWeeks");
    t.title = tr("Correct answers by week");
    t.kind = ChartKind::Lines;
    t.rowHeading = tr("Week of");
    t.columns << tr("Correct (%)") << tr("Answers");
    t.chartedColumns = 1;
    const int64_t from = firstDayOf(f);
    const int64_t first = weekStart(from);
    const size_t weeks = size_t((weekStart(m_today) - first) / 7 + 1);
    std::vector<std::pair<int, int>> counts(weeks);
    int graded = 0, correct = 0;
    for (const Student* s : studentsOf(f))
        for (const Verdict& v : s->verdicts)
            if (v.day >= from && v.day <= m_today && listIn(f, v.list)) {
                auto& c = counts[size_t((weekStart(v.day) - first) / 7)];
                ++c.first;
                c.second += v.correct;
                ++graded;
                correct += v.correct;
            }
    for (size_t w = 0; w < weeks; ++w) {
        const auto& c = counts[w];
        t.rows.push_back(
            {dayText(first + int64_t(w) * 7),
             {},
             {c.first ? std::optional<double>(percentOf(double(c.second) / c.first)) : std::nullopt,
              double(c.first)}});
    }
    t.summary = graded ? tr("%1 % of %2 answers were correct in the period.")
                             .arg(valueText(percentOf(double(correct) / graded)))
                             .arg(graded)
                       : tr("No answers were graded in this period.");
    return t;
}

ChartTable ProgressData::retrievabilityBands(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("bands");
    t.title = tr("Cards by chance of recall today");
    t.kind = ChartKind::Bars;
    t.rowHeading = tr("Chance of recall");
    t.columns << tr("Cards");
    t.percent = false;
    std::array<int, kBands> counts{};
    const auto& ids = m_ids->lists();
    for (const Student* s : studentsOf(f)) {
        // Fresh for each student: a card counts once per student, however many students have it.
        // Which of its lists comes first does not matter, since all its places hold the same
        // memory and recall.
        std::unordered_set<uint64_t> seen;
        for (size_t l = 0; l < ids.size(); ++l) {
            if (!listIn(f, int(l)))
                continue;
            for (size_t c = 1; c < ids[l].size(); ++c) {
                if (!seen.insert(ids[l][c]).second)
                    continue; // one card, however many lists hold it
                const size_t at = m_offsets[l] + c;
                ++counts[size_t(s->memory[at] >= 0 ? bandOf(s->recall[at]) : 0)];
            }
        }
    }
    int all = 0;
    for (int b = 0; b < kBands; ++b) {
        t.rows.push_back({tr(kBandNames[b]), {}, {double(counts[size_t(b)])}});
        all += counts[size_t(b)];
    }
    t.maxValue = maxOf(t.rows, 1, 1);
    // The sums follow the band limits: bands 1 and 2 lie below 70 %, bands 4 and 5 at 85 % or
    // more. Band 3 is not mentioned, so the figures need not add up to the total.
    t.summary =
        tr("Of %1 cards, %2 are not yet reviewed, %3 have a chance of recall below 70 % and %4 of 85 % "
           "or more.")
            .arg(all)
            .arg(counts[0])
            .arg(counts[1] + counts[2])
            .arg(counts[4] + counts[5]);
    return t;
}

ChartTable ProgressData::dueNext30(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("due30");
    t.title = tr("Cards falling due in the next 30 days");
    t.kind = ChartKind::Bars;
    t.rowHeading = tr("Day");
    t.columns << tr("Cards due");
    t.percent = false;
    constexpr int kDays = 30;
    std::array<int, kDays> counts{};
    const auto& ids = m_ids->lists();
    for (const Student* s : studentsOf(f)) {
        std::unordered_set<uint64_t> seen;
        for (size_t l = 0; l < ids.size(); ++l) {
            if (!listIn(f, int(l)))
                continue;
            for (size_t c = 1; c < ids[l].size(); ++c) {
                if (!seen.insert(ids[l][c]).second)
                    continue;
                const CardMemory* m = memoryOf(*s, l, c);
                // Cards without a review have no due day and are left out.
                if (!m)
                    continue;
                // Today's row holds every card already overdue as well.
                const int64_t in = std::max<int64_t>(0, m->dueDay - m_today);
                // Today is row 0 and the last row is today + 29; a card due in 30 days or later is
                // dropped.
                if (in < kDays)
                    ++counts[size_t(in)];
            }
        }
    }
    int all = 0;
    for (int i = 0; i < kDays; ++i) {
        t.rows.push_back({dayText(m_today + i), {}, {double(counts[size_t(i)])}});
        all += counts[size_t(i)];
    }
    t.maxValue = maxOf(t.rows, 1, 1);
    t.summary = tr("%1 cards fall due in the next 30 days, %2 of them today (with those overdue).")
                    .arg(all)
                    .arg(counts[0]);
    return t;
}

ChartTable ProgressData::hardestCards(const Filter& f) const
{
    ChartTable t;
    t.key = QStringLiteral("hardest");
    t.title = f.list ? tr("Hardest cards of %1").arg(m_listNames.value(*f.list)) : tr("Hardest cards");
    t.kind = ChartKind::Bars;
    t.rowHeading = tr("Question");
    t.groupHeading = tr("List");
    t.columns << tr("Lapses") << tr("Difficulty") << tr("Reviews");
    t.percent = false;
    struct Hard {
        int list, card, lapses = 0, reviews = 0, students = 0;
        double difficulty = 0;
    };
    std::vector<Hard> cards;
    const auto& ids = m_ids->lists();
    const auto students = studentsOf(f);
    for (size_t l = 0; l < ids.size(); ++l) {
        if (!listIn(f, int(l)))
            continue;
        for (size_t c = 1; c < ids[l].size(); ++c) {
            Hard h{int(l), int(c)};
            for (const Student* s : students)
                if (const CardMemory* m = memoryOf(*s, l, c)) {
                    // Lapses and reviews are added up over the students, while difficulty becomes
                    // a mean over those who reviewed the card. Two students with 1 and 3 lapses
                    // and difficulties 6 and 8 give 4 lapses and 7.
                    h.lapses += m->lapses;
                    h.reviews += m->reviews;
                    h.difficulty += m->state.difficulty;
                    ++h.students;
                }
            // Leaves out cards nobody has reviewed and so also avoids a division by 0.
            if (h.students) {
                h.difficulty /= h.students;
                cards.push_back(h);
            }
        }
    }
    // Position in the quiz settles full ties. std::sort does not keep equal elements in order, so
    // without it the choice of the last rows could vary.
    std::sort(cards.begin(), cards.end(), [](const Hard& a, const Hard& b) {
        if (a.lapses != b.lapses)
            return a.lapses > b.lapses;
        if (a.difficulty != b.difficulty)
            return a.difficulty > b.difficulty;
        return std::tie(a.list, a.card) < std::tie(b.list, b.card);
    });
    // Cut before the questions are read, so at most ten sides have to be converted to plain text.
    constexpr size_t kShown = 10;
    if (cards.size() > kShown)
        cards.resize(kShown);
    // Each side is read as RTF: the few shown side by side.
    std::vector<QString> questions(cards.size());
    // The vector already has its final size and each run writes only its own element, so the runs
    // do not disturb one another.
    forEachInParallel(cards.size(), [&](size_t i) {
        questions[i] = questionLine(m_doc->card(cards[i].list, cards[i].card).varQuestion);
    });
    for (size_t i = 0; i < cards.size(); ++i) {
        const Hard& h = cards[i];
        // Rounded to one decimal, as valueText prints it: a mean of 6.47 becomes 6.5.
        t.rows.push_back({questions[i],
                          m_listNames[h.list],
                          {double(h.lapses), std::round(h.difficulty * 10) / 10, double(h.reviews)}});
    }
    // Only the first column, the lapses, sets the scale; difficulty and reviews are measured in
    // other units.
    t.maxValue = maxOf(t.rows, 1, 1);
    t.summary =
        cards.empty()
            ? tr("No card of these lists has been reviewed yet.")
            : tr("The %n card(s) forgotten most often, then the hardest to learn (difficulty 1 to 10); "
                 "the first: \"%1\", forgotten %2 times.",
                 nullptr, int(cards.size()))
                  .arg(t.rows.front().label)
                  .arg(cards.front().lapses);
    return t;
}

} // namespace progress
