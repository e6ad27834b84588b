#pragma once
// When a review happened, and which review day that was. A review day is a
// calendar day in the local time zone that starts at 4 a.m., so a late
// evening and the next morning are one day apart while a session past
// midnight still counts as the evening's. Times are kept as UTC milliseconds
// with the offset they were given at: the day is the one the student lived,
// whatever zone the reader is in.
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr int kDayStartHour = 4;

struct ReviewTime {
    int64_t utcMs = 0;
    int32_t offsetSeconds = 0; // local time minus UTC
    bool operator==(const ReviewTime&) const = default;
};

// The clock reviews are stamped with. The quiz window and the schedule ask
// it, never the system directly, so a test can set the day.
class ReviewClock {
public:
    virtual ~ReviewClock() = default;
    virtual QDateTime now() const = 0;
};

// The clock in use: the system's unless a test set another (nullptr gives the
// system's back).
ReviewClock& reviewClock();
void setReviewClock(ReviewClock* clock);

// A clock that says what it is told.
class FixedClock : public ReviewClock {
public:
    explicit FixedClock(QDateTime t) : m_t(std::move(t)) {}
    QDateTime now() const override { return m_t; }
    void set(QDateTime t) { m_t = std::move(t); }
    void advanceSeconds(qint64 s) { m_t = m_t.addSecs(s); }

private:
    QDateTime m_t;
};

ReviewTime reviewTimeOf(const QDateTime& t);
ReviewTime reviewTimeNow();

// Days since 1970-01-01 of the review day (4 a.m. to 4 a.m. local time).
int64_t reviewDay(const ReviewTime& t);
inline int64_t reviewDay(const QDateTime& t)
{
    return reviewDay(reviewTimeOf(t));
}
// Whole review days from one review to a later one (0 on the same day).
inline int64_t elapsedDays(const ReviewTime& from, const ReviewTime& to)
{
    return reviewDay(to) - reviewDay(from);
}

// "2026-12-26T05:47:52.123+01:00": ISO 8601 with the offset, never "Z".
QString isoTimeText(const ReviewTime& t);
// Reads that form, with or without the milliseconds, with "Z" or an offset.
std::optional<ReviewTime> parseIsoTime(std::string_view text);

// A day number as YYYY-MM-DD and back.
QString dayText(int64_t day);
std::optional<int64_t> parseDayText(std::string_view text);
