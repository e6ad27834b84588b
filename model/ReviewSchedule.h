#pragma once
// The schedule worked out from the review log: per student and card the
// memory state, the last review, the due day, the number of reviews and
// lapses; and the cards of a Due run. Nothing of it is stored: the log is the
// only record, so a copy of the quiz with its log schedules the same.
#include "Fsrs.h"
#include "QuizDocument.h"
#include "ReviewLog.h"
#include "Settings.h"

#include <QString>

#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The teacher's choices for reviews (the options window keeps them).
struct ReviewOptions {
    double desiredRetention = fsrs::kDefaultRetention;
    int newCardsPerDay = 10; // per list
    fsrs::Parameters w = fsrs::kDefaultParameters;
    int maximumInterval = fsrs::kMaximumInterval;
};
// The options as the teacher set them; a value the scheduler cannot take
// (a hand-edited file) gives its default.
ReviewOptions reviewOptionsFrom(const Settings& s);

// The ids of the quiz's cards, list by list (index 0, the info card, is 0
// and never scheduled), with a fast test whether an id is in the quiz.
class QuizCardIds {
public:
    explicit QuizCardIds(const QuizDocument& doc);
    // Only one list's ids (the others are 0): what a Due run of that list
    // needs, at a hundredth of the cost for the largest quiz.
    QuizCardIds(const QuizDocument& doc, int onlyList);
    uint64_t id(int list, int card) const { return m_ids[size_t(list)][size_t(card)]; }
    const std::vector<std::vector<uint64_t>>& lists() const { return m_ids; }
    bool contains(uint64_t id) const;
    size_t count() const { return m_sorted.size(); }
    // Whether another card of the quiz has the same content.
    bool isDuplicate(int list, int card) const;

private:
    std::vector<std::vector<uint64_t>> m_ids;
    std::vector<uint64_t> m_sorted;
    std::vector<uint64_t> m_duplicates;
};

// Follows a card through the edits made in Cramdeck's editor: a review of
// `id` given at `at` belongs to the card the later edits turned it into. An
// edit that never reached the quiz file (the editor left without saving) is
// not followed past the last id the quiz still has.
class EditHistory {
public:
    explicit EditHistory(std::vector<CardEdit> edits = {});
    bool empty() const { return m_edits.empty(); }
    uint64_t resolve(uint64_t id, int64_t atUtcMs, const QuizCardIds* quiz) const;

private:
    std::vector<CardEdit> m_edits; // by (from, time)
};

struct CardMemory {
    uint64_t card = 0;
    fsrs::MemoryState state;
    ReviewTime lastTime;
    int64_t firstDay = 0;
    int64_t lastDay = 0;
    int64_t dueDay = 0;
    int lastElapsed = 0; // days between the last two reviews
    int reviews = 0;
    // Incorrect on a later day than the card's previous review: a card
    // forgotten, not a repeat within a run.
    int lapses = 0;
};

// One student's cards, each by its id in the quiz as it is now.
class StudentSchedule {
public:
    explicit StudentSchedule(const fsrs::Parameters& w = fsrs::kDefaultParameters) : m_fsrs(w) {}
    const CardMemory* find(uint64_t card) const;
    const std::vector<CardMemory>& cards() const { return m_cards; }
    // The probability of recall on the given day.
    double retrievability(const CardMemory& m, int64_t day) const;

    // Building one: the reviews in time order on top of what is there, then
    // the due days from the options (of the cards the reviews touched).
    void reserve(size_t cards);
    void replay(const std::vector<Review>& reviews, const EditHistory& edits, const QuizCardIds* quiz);
    void finish(const ReviewOptions& options);
    // The card's record, made empty when it is not there yet.
    CardMemory& at(uint64_t card);
    // The time of the latest review replayed.
    int64_t latestUtcMs() const { return m_latestUtcMs; }
    void setLatestUtcMs(int64_t ms) { m_latestUtcMs = ms; }

private:
    void rehash(size_t capacity);

    std::vector<CardMemory> m_cards;
    // Open addressing: the key beside its index into m_cards (-1 empty), so a
    // look-up touches one place in memory.
    struct Slot {
        uint64_t card;
        int32_t index;
    };
    std::vector<Slot> m_table;
    fsrs::Scheduler m_fsrs;
    int64_t m_latestUtcMs = INT64_MIN;
};

// Replays the student's reviews (from any number of machines' files) in time
// order. quiz may be null (then edits are followed to their end).
StudentSchedule scheduleStudent(const std::vector<const LogFile*>& files, const EditHistory& edits,
                                const QuizCardIds* quiz, const ReviewOptions& options);
// Every student's schedule from a whole log.
std::map<QString, StudentSchedule> scheduleClass(const LogContents& log, const QuizCardIds* quiz,
                                                 const ReviewOptions& options);

// A card of a Due run: due today or earlier, or new.
struct DueCard {
    int list = 0;
    int card = 0;
    uint64_t id = 0;
    bool isNew = false;
    double retrievability = 0.0; // on the day asked; 0 for a new card
};

// The cards of a Due run on `today`, over one list or the whole quiz: every
// card due by then, least likely to be remembered first, then new cards
// (never reviewed by this student) in quiz order up to the daily limit per
// list, counting the new cards already begun that day. A card that appears
// twice with the same content is asked once.
std::vector<DueCard> dueCards(const QuizCardIds& quiz, const StudentSchedule& schedule, int64_t today,
                              const ReviewOptions& options, std::optional<int> onlyList = std::nullopt);

// What the quiz window says before a run: how many cards a Due run would
// ask now, and when nothing is, the day the next card falls due.
struct DueSummary {
    int due = 0;
    int fresh = 0;
    std::optional<int64_t> nextDay;
};
DueSummary dueSummary(const QuizCardIds& quiz, const StudentSchedule& schedule, int64_t today,
                      const ReviewOptions& options, std::optional<int> onlyList = std::nullopt);

// The log's folder read and one student's schedule made, for the quiz open
// in doc.
StudentSchedule loadStudentSchedule(const QuizDocument& doc, const QuizCardIds& quiz, const QString& student,
                                    const ReviewOptions& options,
                                    std::vector<DamagedLine>* damaged = nullptr);
