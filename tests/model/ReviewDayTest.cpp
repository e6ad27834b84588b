// Review days: local calendar days that start at 4 a.m.
#include "ReviewDay.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

ReviewTime at(const char* iso)
{
    const auto t = parseIsoTime(iso);
    EXPECT_TRUE(t.has_value()) << iso;
    return t.value_or(ReviewTime{});
}

struct DayCase {
    const char* from;
    const char* to;
    int64_t elapsed;
};

class ElapsedDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(ElapsedDays, CountsReviewDays)
{
    const DayCase c = GetParam();
    EXPECT_EQ(elapsedDays(at(c.from), at(c.to)), c.elapsed) << c.from << " -> " << c.to;
}

INSTANTIATE_TEST_SUITE_P(ReviewDay, ElapsedDays,
                         ::testing::Values(
                             // an evening and the next morning are one day apart
                             DayCase{"2026-03-02T21:30:00.000+01:00", "2026-03-03T08:00:00.000+01:00", 1},
                             // past midnight but before 4 a.m. is still the evening's day
                             DayCase{"2026-03-02T21:30:00.000+01:00", "2026-03-03T03:59:59.999+01:00", 0},
                             DayCase{"2026-03-02T21:30:00.000+01:00", "2026-03-03T04:00:00.000+01:00", 1},
                             // 3 a.m. and 5 a.m. of one date are two review days
                             DayCase{"2026-03-03T03:00:00.000+01:00", "2026-03-03T05:00:00.000+01:00", 1},
                             // the day is the local one of each review, whatever the offsets
                             DayCase{"2026-03-02T22:00:00.000-05:00", "2026-03-03T06:00:00.000+01:00", 1},
        DayCase{"2026-03-03T02:00:00.000-05:00", "2026-03-03T06:00:00.000+01:00", 1},
        DayCase{"2026-03-03T05:00:00.000-05:00", "2026-03-03T06:00:00.000+01:00", 0},
                             // across the change to summer time (02:00 -> 03:00 on 29 March 2026)
                             DayCase{"2026-03-28T20:00:00.000+01:00", "2026-03-29T04:30:00.000+02:00", 1},
                             // across a year end and a leap day
                             DayCase{"2027-12-31T12:00:00.000+00:00", "2028-03-01T12:00:00.000+00:00", 61},
                             // a later review can never be on an earlier day when the clock is right
                             DayCase{"2026-01-01T10:00:00.000Z", "2026-01-01T10:00:00.000Z", 0}));

TEST(ReviewDay, IsoTextKeepsTheOffsetAndReadsBack)
{
    const QDateTime t(QDate(2026, 12, 26), QTime(5, 47, 52, 123), QTimeZone(3600));
    const ReviewTime r = reviewTimeOf(t);
    EXPECT_EQ(isoTimeText(r), QStringLiteral("2026-12-26T05:47:52.123+01:00"));
    EXPECT_EQ(parseIsoTime("2026-12-26T05:47:52.123+01:00"), r);
    const ReviewTime utc = reviewTimeOf(QDateTime(QDate(2026, 1, 2), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(isoTimeText(utc), QStringLiteral("2026-01-02T00:00:00.000+00:00"));
    const ReviewTime west{utc.utcMs, -(3 * 3600 + 30 * 60)};
    EXPECT_EQ(isoTimeText(west), QStringLiteral("2026-01-01T20:30:00.000-03:30"));
    EXPECT_EQ(parseIsoTime(isoTimeText(west).toStdString()), west);
    EXPECT_EQ(parseIsoTime("1969-12-31T23:59:59Z")->utcMs, -1000);
}

TEST(ReviewDay, DamagedTimesAreRefused)
{
    for (const char* bad :
         {"", "2026-12-26", "2026-12-26T05:47:52.123", "2026-02-30T05:47:52+01:00",
          "2026-12-26T25:00:00+01:00", "2026-12-26T05:47:52.1+01:00", "2026-12-26T05:47:52+0100",
          "2026-12-26T05:47:52+01:00x", "2026-12-26 05:47:52+01:00"})
        EXPECT_FALSE(parseIsoTime(bad).has_value()) << bad;
}

TEST(ReviewDay, DayTextRoundTrips)
{
    EXPECT_EQ(dayText(0), QStringLiteral("1970-01-01"));
    EXPECT_EQ(parseDayText("2028-02-29"), parseDayText("2028-02-28").value() + 1);
    EXPECT_EQ(dayText(*parseDayText("2026-12-26")), QStringLiteral("2026-12-26"));
    EXPECT_FALSE(parseDayText("2027-02-29").has_value());
    EXPECT_FALSE(parseDayText("2026-1-5").has_value());
    // the review day of 3 a.m. is the day before its date
    EXPECT_EQ(reviewDay(at("2026-12-26T03:00:00.000+01:00")), *parseDayText("2026-12-25"));
}

TEST(ReviewDay, TheClockSeamSetsNow)
{
    FixedClock clock(QDateTime(QDate(2026, 5, 1), QTime(23, 0), QTimeZone(7200)));
    setReviewClock(&clock);
    EXPECT_EQ(reviewDay(reviewTimeNow()), *parseDayText("2026-05-01"));
    clock.advanceSeconds(6 * 3600); // 5 a.m. next morning
    EXPECT_EQ(reviewDay(reviewTimeNow()), *parseDayText("2026-05-02"));
    setReviewClock(nullptr);
    EXPECT_NE(&reviewClock(), static_cast<ReviewClock*>(&clock));
}

} // namespace
