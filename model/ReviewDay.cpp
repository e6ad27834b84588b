/*
 * Converts between clock times, ISO 8601 text and day numbers without a time zone database: the
 * offset travels with each time. A time enters through reviewTimeOf or parseIsoTime, reviewDay
 * reduces it to a day number, and isoTimeText and dayText write the results out. Both writers
 * share civilFromDays and both parsers share parseDate. The clock in use is one pointer kept for
 * the whole program.
 */
#include "ReviewDay.h"

#include <cstdio>

namespace {

class SystemClock : public ReviewClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Borrowed, not owned: a clock set here must outlive its use or be taken back with nullptr.
ReviewClock* g_clock = nullptr;

// Rounds down where C++ division rounds towards zero, so times before 1970 land on the right day:
// -1 / 86400 is 0, but floorDiv gives -1.
int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date, by counting 400-year
// eras from 1 March 0000 so that the leap day falls at the end of a year.
int64_t daysFromCivil(int64_t y, int m, int d)
{
    // January and February count as the last months of the year before.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    // Months run from March as 0, and (153 * month + 2) / 5 is the number of days before one: 1
    // April has month 1, so 155 / 5 = 31.
    const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 days make 400 years, and 719468 days lie between 1 March 0000 and 1 January 1970.
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t z, int64_t& y, int& m, int& d)
{
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. Day 1460 is the leap day that ends the
    // fourth year: 1460 - 1 = 1459, and 1459 / 365 = 3 keeps it in year 3, counted from 0.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    d = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yearOfEra + era * 400 + (m <= 2);
}

bool digits(std::string_view s, size_t at, size_t n, int& value)
{
    if (at + n > s.size())
        return false;
    value = 0;
    for (size_t i = at; i < at + n; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

int daysInMonth(int64_t y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

std::optional<int64_t> parseDate(std::string_view s)
{
    int y, m, d;
    // The order matters: the length is tested before the characters are read, and the month before
    // daysInMonth uses it as an index.
    if (s.size() < 10 || s[4] != '-' || s[7] != '-' || !digits(s, 0, 4, y) || !digits(s, 5, 2, m) ||
        !digits(s, 8, 2, d) || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    return daysFromCivil(y, m, d);
}

} // namespace

ReviewClock& reviewClock()
{
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

void setReviewClock(ReviewClock* clock)
{
    g_clock = clock;
}

ReviewTime reviewTimeOf(const QDateTime& t)
{
    return {t.toMSecsSinceEpoch(), int32_t(t.offsetFromUtc())};
}

ReviewTime reviewTimeNow()
{
    return reviewTimeOf(reviewClock().now());
}

int64_t reviewDay(const ReviewTime& t)
{
    // Taking four hours off the local time moves the day's start to midnight: 03:59 on the 26th
    // becomes 23:59 on the 25th and counts there.
    const int64_t localSeconds = floorDiv(t.utcMs, 1000) + t.offsetSeconds - int64_t(kDayStartHour) * 3600;
    return floorDiv(localSeconds, 86400);
}

QString isoTimeText(const ReviewTime& t)
{
    const int64_t localMs = t.utcMs + int64_t(t.offsetSeconds) * 1000;
    const int64_t day = floorDiv(localMs, 86400000);
    const int64_t msOfDay = localMs - day * 86400000;
    int64_t y;
    int m, d;
    civilFromDays(day, y, m, d);
    const int off = t.offsetSeconds < 0 ? -t.offsetSeconds : t.offsetSeconds;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", (long long)y, m, d,
                  int(msOfDay / 3600000), int(msOfDay / 60000 % 60), int(msOfDay / 1000 % 60),
                  int(msOfDay % 1000), t.offsetSeconds < 0 ? '-' : '+', off / 3600, off / 60 % 60);
    return QString::fromLatin1(buf);
}

std::optional<ReviewTime> parseIsoTime(std::string_view s)
{
    const auto date = parseDate(s);
    int hh, mm, ss;
    // Second 60, a leap second, is let through; the sum below carries it into the next minute.
    if (!date || s.size() < 19 || s[10] != 'T' || s[13] != ':' || s[16] != ':' || !digits(s, 11, 2, hh) ||
        !digits(s, 14, 2, mm) || !digits(s, 17, 2, ss) || hh > 23 || mm > 59 || ss > 60)
        return std::nullopt;
    size_t at = 19;
    int ms = 0;
    if (at < s.size() && s[at] == '.') {
        // Exactly three digits are read; a fourth would stand where the zone must begin and be
        // refused.
        if (!digits(s, at + 1, 3, ms))
            return std::nullopt;
        at += 4;
    }
    int offset = 0;
    if (at < s.size() && s[at] == 'Z') {
        ++at;
    } else {
        int oh, om;
        if (at >= s.size() || (s[at] != '+' && s[at] != '-') || s.size() < at + 6 || s[at + 3] != ':' ||
            !digits(s, at + 1, 2, oh) || !digits(s, at + 4, 2, om) || oh > 18 || om > 59)
            return std::nullopt;
        offset = (oh * 3600 + om * 60) * (s[at] == '-' ? -1 : 1);
        at += 6;
    }
    if (at != s.size())
        return std::nullopt;
    // The text gives local time, so the offset is taken off to reach UTC: 05:47 at +01:00 is
    // 04:47.
    const int64_t localMs = ((*date * 24 + hh) * 60 + mm) * 60000 + int64_t(ss) * 1000 + ms;
    return ReviewTime{localMs - int64_t(offset) * 1000, offset};
}

QString dayText(int64_t day)
{
    int64_t y;
    int m, d;
    civilFromDays(day, y, m, d);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d", (long long)y, m, d);
    return QString::fromLatin1(buf);
}

std::optional<int64_t> parseDayText(std::string_view text)
{
    // parseDate looks at the first ten characters only, so the length test is what refuses
    // trailing text.
    if (text.size() != 10)
        return std::nullopt;
    return parseDate(text);
}
