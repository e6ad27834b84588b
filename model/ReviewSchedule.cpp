/*
 * Replays a student's logged reviews into a memory state per card, sets the due days and picks the
 * cards of a Due run. scheduleStudent puts the reviews in time order, replay adds each one to the
 * card that EditHistory says it now belongs to, and finish turns the resulting stability into a
 * due day. Replay must come before finish, because it leaves the due day of each card it touches
 * at INT64_MIN as a mark for finish to work on. dueCards and dueSummary then look up the quiz's
 * ids in the finished schedule.
 */
#include "ReviewSchedule.h"

#include "ScheduleCache.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace {

// The table index takes only the low bits of the result, so the high bits are folded down before
// and after the multiplication to give them a say in it.
uint64_t mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

// Compares the time alone, so reviews of one millisecond are ties and keep the order in which the
// stable sort and merge find them.
bool byTime(const Review& a, const Review& b)
{
    return a.time.utcMs < b.time.utcMs;
}

} // namespace

QuizCardIds::QuizCardIds(const QuizDocument& doc) : QuizCardIds(doc, -1) {}

QuizCardIds::QuizCardIds(const QuizDocument& doc, int onlyList)
{
    m_ids.reserve(doc.lists.size());
    for (size_t i = 0; i < doc.lists.size(); ++i) {
        const QuizList& list = doc.lists[i];
        // Lists that are not asked for still get a row of zeros, so list and card indexes stay
        // those of the document.
        std::vector<uint64_t> ids(list.cards.size(), 0);
        for (size_t j = 1; j < list.cards.size() && (onlyList < 0 || int(i) == onlyList); ++j) {
            ids[j] = cardId(list.cards[j]);
            m_sorted.push_back(ids[j]);
        }
        m_ids.push_back(std::move(ids));
    }
    std::sort(m_sorted.begin(), m_sorted.end());
    // Equal ids are neighbours after the sort. An id held three times is pushed twice here (5, 5,
    // 5, 9 gives 5, 5), and unique() below leaves it once, still sorted for the binary search in
    // isDuplicate().
    for (size_t k = 1; k < m_sorted.size(); ++k)
        if (m_sorted[k] == m_sorted[k - 1])
            m_duplicates.push_back(m_sorted[k]);
    m_duplicates.erase(std::unique(m_duplicates.begin(), m_duplicates.end()), m_duplicates.end());
}

// When the ids were built for one list, only repeats within that list are known here.
bool QuizCardIds::isDuplicate(int list, int card) const
{
    return !m_duplicates.empty() &&
           std::binary_search(m_duplicates.begin(), m_duplicates.end(), id(list, card));
}

bool QuizCardIds::contains(uint64_t id) const
{
    return std::binary_search(m_sorted.begin(), m_sorted.end(), id);
}

EditHistory::EditHistory(std::vector<CardEdit> edits) : m_edits(std::move(edits))
{
    std::sort(m_edits.begin(), m_edits.end(), [](const CardEdit& a, const CardEdit& b) {
        return std::tie(a.from, a.time.utcMs, a.seq) < std::tie(b.from, b.time.utcMs, b.seq);
    });
}

// Example: A became B at 100 and B became A at 200. A review of A at 50 goes to B, then to A, and
// stops because no edit of A comes after 200. A review of A at 150 stays with A at once. The
// starting seq of INT64_MAX puts a review after the edits of its own millisecond, so those are not
// followed.
uint64_t EditHistory::resolve(uint64_t id, int64_t atUtcMs, const QuizCardIds* quiz) const
{
    std::optional<uint64_t> lastPresent;
    if (quiz && quiz->contains(id))
        lastPresent = id;
    // The first edit after the review, then each next one strictly after the
    // one before (by time, then by its place in the file), so a cycle of
    // edits (A to B and back) ends.
    int64_t seq = INT64_MAX;
    for (size_t guard = 0; guard <= m_edits.size(); ++guard) {
        const auto key = std::tuple{id, atUtcMs, seq};
        const auto it =
            std::upper_bound(m_edits.begin(), m_edits.end(), key, [](const auto& k, const CardEdit& e) {
                return k < std::tuple{e.from, e.time.utcMs, e.seq};
            });
        if (it == m_edits.end() || it->from != id)
            break;
        id = it->to;
        atUtcMs = it->time.utcMs;
        seq = it->seq;
        if (quiz && quiz->contains(id))
            lastPresent = id;
    }
    // The chain may end at an id the quiz lacks: with A to B to C and only B in the quiz, the
    // answer is B. When no id on the way is in the quiz, the end of the chain is returned.
    if (quiz && !quiz->contains(id) && lastPresent)
        return *lastPresent;
    return id;
}

// Capacities are powers of two because the probes wrap with a mask, and at least twice the
// expected cards: 100 cards give 256 slots. The table is never made smaller.
void StudentSchedule::reserve(size_t expected)
{
    size_t cap = 64;
    while (cap < expected * 2)
        cap <<= 1;
    if (cap > m_table.size()) {
        m_cards.reserve(expected);
        rehash(cap);
    }
}

// Places the cards anew by their index in m_cards, which does not change. The capacity must be a
// power of two and larger than the number of cards, or a probe might find no empty slot and never
// end.
void StudentSchedule::rehash(size_t capacity)
{
    std::vector<Slot> table(capacity, {0, -1});
    const size_t maskValue = table.size() - 1;
    for (size_t k = 0; k < m_cards.size(); ++k) {
        size_t i = mix(m_cards[k].card) & maskValue;
        while (table[i].index >= 0)
            i = (i + 1) & maskValue;
        table[i] = {m_cards[k].card, int32_t(k)};
    }
    m_table.swap(table);
}

// The reference holds only until a later call adds a card, since m_cards may then move.
CardMemory& StudentSchedule::at(uint64_t card)
{
    // Grows before probing so that at least half the slots stay empty, which is what ends the loop
    // below: 64 slots take 32 cards, and the next call doubles them.
    if ((m_cards.size() + 1) * 2 > m_table.size())
        rehash(std::max<size_t>(64, m_table.size() * 2));
    const size_t maskValue = m_table.size() - 1;
    for (size_t i = mix(card) & maskValue;; i = (i + 1) & maskValue) {
        Slot& slot = m_table[i];
        if (slot.index < 0) {
            slot = {card, int32_t(m_cards.size())};
            m_cards.push_back(CardMemory{});
            m_cards.back().card = card;
            return m_cards.back();
        }
        if (slot.card == card)
            return m_cards[size_t(slot.index)];
    }
}

const CardMemory* StudentSchedule::find(uint64_t card) const
{
    // With no slots the mask would wrap round to the largest size_t and the probe would read
    // outside the table.
    if (m_table.empty())
        return nullptr;
    const size_t maskValue = m_table.size() - 1;
    for (size_t i = mix(card) & maskValue;; i = (i + 1) & maskValue) {
        const Slot& slot = m_table[i];
        if (slot.index < 0)
            return nullptr;
        if (slot.card == card)
            return &m_cards[size_t(slot.index)];
    }
}

double StudentSchedule::retrievability(const CardMemory& m, int64_t day) const
{
    return m_fsrs.retrievability(double(std::max<int64_t>(day - m.lastDay, 0)), m.state.stability);
}

void StudentSchedule::replay(const std::vector<Review>& reviews, const EditHistory& edits,
                             const QuizCardIds* quiz)
{
    const bool follow = !edits.empty();
    for (const Review& r : reviews) {
        const uint64_t id = follow ? edits.resolve(r.card, r.time.utcMs, quiz) : r.card;
        CardMemory& m = at(id);
        const int64_t day = reviewDay(r.time);
        const auto rating = fsrs::Rating(r.rating);
        // A count of zero marks a record that at() has just made; its first review has no earlier
        // state or elapsed time to pass on.
        if (m.reviews == 0) {
            m.state = m_fsrs.next(std::nullopt, 0, rating);
            m.firstDay = day;
            m.lastElapsed = 0;
        } else {
            // A review stamped before the previous one (a clock put back) is
            // taken as given on the same day.
            const int64_t elapsed = std::max<int64_t>(day - m.lastDay, 0);
            if (rating == fsrs::Rating::Again && elapsed > 0)
                ++m.lapses;
            m.state = m_fsrs.next(m.state, int(std::min<int64_t>(elapsed, INT32_MAX)), rating);
            m.lastElapsed = int(std::min<int64_t>(elapsed, INT32_MAX));
        }
        ++m.reviews;
        m.dueDay = INT64_MIN; // worked out again by finish()
        m.lastTime = r.time;
        // The last day never moves back: after day 20, a review stamped day 18 counts as 0 days
        // elapsed and leaves 20 in place, so the next interval is not measured from too early a
        // day.
        m.lastDay = std::max(day, m.lastDay);
        m_latestUtcMs = std::max(m_latestUtcMs, r.time.utcMs);
    }
}

// Cards that already have a due day keep it, so a second call with other options changes only
// cards replayed in between.
void StudentSchedule::finish(const ReviewOptions& options)
{
    for (CardMemory& m : m_cards) {
        if (m.dueDay != INT64_MIN)
            continue; // not reviewed since its due day was worked out
        const int interval =
            m_fsrs.nextInterval(m.state.stability, options.desiredRetention, options.maximumInterval);
        // Seeded by the card and its number of reviews: the same log always
        // gives the same due days.
        const double unit = fsrs::fuzzUnit(m.card ^ (uint64_t(m.reviews) * 0x9E3779B97F4A7C15ull));
        m.dueDay = m.lastDay + fsrs::fuzzInterval(interval, m.lastElapsed, unit, options.maximumInterval);
    }
}

StudentSchedule scheduleStudent(const std::vector<const LogFile*>& files, const EditHistory& edits,
                                const QuizCardIds* quiz, const ReviewOptions& options)
{
    StudentSchedule s(options.w);
    // One machine's file is in time order unless its clock was put back;
    // several machines' files are merged by time.
    std::vector<Review> merged;
    const std::vector<Review>* reviews = nullptr;
    size_t total = 0;
    for (const LogFile* f : files)
        total += f->reviews.size();
    // A single file already in order is replayed where it lies, without a copy.
    if (files.size() == 1 && std::is_sorted(files[0]->reviews.begin(), files[0]->reviews.end(), byTime)) {
        reviews = &files[0]->reviews;
    } else {
        merged.reserve(total);
        for (const LogFile* f : files) {
            // Before each round merged is in time order up to middle. The new part is sorted if
            // need be and then merged in, as inplace_merge needs both halves sorted; on equal
            // times the earlier file's reviews come first.
            const auto middle = merged.insert(merged.end(), f->reviews.begin(), f->reviews.end());
            if (!std::is_sorted(middle, merged.end(), byTime))
                std::stable_sort(middle, merged.end(), byTime);
            std::inplace_merge(merged.begin(), middle, merged.end(), byTime);
        }
        reviews = &merged;
    }
    // Room for every card this student can have reviewed, no more: a small
    // table stays in the cache.
    s.reserve(std::min<size_t>(total, quiz ? quiz->count() + 64 : 1 << 16));
    s.replay(*reviews, edits, quiz);
    s.finish(options);
    return s;
}

std::map<QString, StudentSchedule> scheduleClass(const LogContents& log, const QuizCardIds* quiz,
                                                 const ReviewOptions& options)
{
    std::map<QString, std::vector<const LogFile*>> byStudent;
    for (const LogFile& f : log.files)
        byStudent[f.student].push_back(&f);
    const EditHistory edits(log.edits);
    std::vector<std::pair<QString, std::vector<const LogFile*>>> work(byStudent.begin(), byStudent.end());
    // Sized beforehand, so each parallel call assigns its own element while the edits, the quiz
    // and the log are only read. The work items point into log, which must outlive the calls.
    std::vector<StudentSchedule> done(work.size());
    forEachInParallel(work.size(),
                      [&](size_t i) { done[i] = scheduleStudent(work[i].second, edits, quiz, options); });
    std::map<QString, StudentSchedule> out;
    for (size_t i = 0; i < work.size(); ++i)
        out.emplace(work[i].first, std::move(done[i]));
    return out;
}

std::vector<DueCard> dueCards(const QuizCardIds& quiz, const StudentSchedule& schedule, int64_t today,
                              const ReviewOptions& options, std::optional<int> onlyList)
{
    std::vector<DueCard> due;
    std::vector<DueCard> fresh;
    // Ids already asked: a card of the same content in another place is
    // asked once.
    std::vector<uint64_t> asked;
    const auto& lists = quiz.lists();
    for (size_t i = 0; i < lists.size(); ++i) {
        if (onlyList && int(i) != *onlyList)
            continue;
        int begunToday = 0;
        std::vector<DueCard> unseen;
        for (size_t j = 1; j < lists[i].size(); ++j) {
            const uint64_t id = lists[i][j];
            // Only ids known to repeat go through the linear search. A repeated card counts at the
            // first place it is met, also towards that list's daily limit.
            if (quiz.isDuplicate(int(i), int(j))) {
                if (std::find(asked.begin(), asked.end(), id) != asked.end())
                    continue;
                asked.push_back(id);
            }
            if (const CardMemory* m = schedule.find(id)) {
                // Counted whether or not the card is due again, since it has used up one of
                // today's new cards.
                if (m->firstDay == today)
                    ++begunToday;
                if (m->dueDay <= today)
                    due.push_back({int(i), int(j), id, false, schedule.retrievability(*m, today)});
            } else {
                unseen.push_back({int(i), int(j), id, true, 0.0});
            }
        }
        // With 10 a day and 4 begun, 6 are left; with 12 begun the difference is negative and must
        // become 0 before the cast to an unsigned size.
        const size_t allowance = size_t(std::max(options.newCardsPerDay - begunToday, 0));
        if (unseen.size() > allowance)
            unseen.resize(allowance);
        fresh.insert(fresh.end(), unseen.begin(), unseen.end());
    }
    // Ties in quiz order, as they were found.
    std::sort(due.begin(), due.end(), [](const DueCard& a, const DueCard& b) {
        return std::tie(a.retrievability, a.list, a.card) < std::tie(b.retrievability, b.list, b.card);
    });
    due.insert(due.end(), fresh.begin(), fresh.end());
    return due;
}

// Counts what dueCards() returns, so the figures match the run itself. nextDay is the earliest due
// day after today, filled in even when cards are due now; it stays empty when no reviewed card
// falls due later, and new cards held back by the limit do not affect it.
DueSummary dueSummary(const QuizCardIds& quiz, const StudentSchedule& schedule, int64_t today,
                      const ReviewOptions& options, std::optional<int> onlyList)
{
    DueSummary summary;
    for (const DueCard& c : dueCards(quiz, schedule, today, options, onlyList))
        ++(c.isNew ? summary.fresh : summary.due);
    const auto& lists = quiz.lists();
    for (size_t i = 0; i < lists.size(); ++i) {
        if (onlyList && int(i) != *onlyList)
            continue;
        for (size_t j = 1; j < lists[i].size(); ++j)
            if (const CardMemory* m = schedule.find(lists[i][j]); m && m->dueDay > today)
                summary.nextDay = std::min(summary.nextDay.value_or(m->dueDay), m->dueDay);
    }
    return summary;
}

// Only the quiz file's path is taken from doc; the cards come from quiz, which should therefore be
// built from the same document.
StudentSchedule loadStudentSchedule(const QuizDocument& doc, const QuizCardIds& quiz, const QString& student,
                                    const ReviewOptions& options, std::vector<DamagedLine>* damaged)
{
    return cachedStudentSchedule(reviewFolderFor(doc.strQuizFile), machineToken(), quiz, student, options,
                                 damaged);
}

ReviewOptions reviewOptionsFrom(const Settings& s)
{
    ReviewOptions o;
    // A retention outside the range, or one that is not a number, fails the test and leaves the
    // default in place.
    if (s.dblDesiredRetention >= 0.70 && s.dblDesiredRetention <= 0.99)
        o.desiredRetention = s.dblDesiredRetention;
    // A negative number counts as 0, which means no new cards.
    o.newCardsPerDay = std::max(0, s.intNewCardsPerDay);
    if (!s.dblSchedulerParameters.isEmpty()) {
        const fsrs::ParameterCheck check = fsrs::checkParameters(
            std::vector<double>(s.dblSchedulerParameters.begin(), s.dblSchedulerParameters.end()));
        // The parameters are taken as a whole or not at all: any error leaves the full default
        // set.
        if (check.error == fsrs::ParameterError::None)
            o.w = check.values;
    }
    return o;
}
