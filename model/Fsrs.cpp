/*
 * Computes how a card's stability and difficulty change with each rating, and how many days to
 * wait before the next review. Weights come in through parseParameters or checkParameters, which
 * extend shorter sets and clamp them, and a Scheduler derives its forgetting curve from them. Its
 * next() turns the old state, the elapsed days and a rating into a new state, and nextInterval
 * turns that stability into whole days. fuzzInterval can then spread the days, using a number from
 * 0 up to 1 such as fuzzUnit gives.
 */
#include "Fsrs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace fsrs {

namespace {

double clampTo(double v, double lo, double hi)
{
    return std::min(std::max(v, lo), hi);
}

int ratingValue(Rating rating)
{
    return int(rating);
}

} // namespace

Parameters clampParameters(Parameters w, int relearningSteps, bool shortTermFloor)
{
    // Several relearning steps multiply the same-day growth: w17 * w18 is
    // bounded so that a lapse never raises stability.
    double ceiling = 2.0;
    if (relearningSteps > 1) {
        const double v =
            -(std::log(w[11]) + std::log(std::pow(2.0, w[13]) - 1.0) + w[14] * 0.3) / relearningSteps;
        // The root shares the bound on the product equally: v = 0.25 limits w17 and w18 to 0.5
        // each. A negative v is raised to 0.01 first, giving a ceiling of 0.1.
        ceiling = std::min(std::sqrt(std::max(v, 0.01)), 2.0);
    }
    // With w19 at 0, pow(s, -w19) is 1 and same-day growth no longer depends on stability.
    const double w19Floor = shortTermFloor ? 0.01 : 0.0;
    static constexpr double kS = kMinStability;
    // Rows stand in weight order, so the position of a row decides which weight it limits.
    const std::array<std::pair<double, double>, kParameterCount> ranges = {{
        {kS, kMaxInitialStability},
        {kS, kMaxInitialStability},
        {kS, kMaxInitialStability},
        {kS, kMaxInitialStability},
        {kMinDifficulty, kMaxDifficulty},
        {0.001, 4.0},
        {0.001, 4.0},
        {0.001, 0.75},
        {0.0, 4.5},
        {0.0, 0.8},
        {0.001, 3.5},
        {0.001, 5.0},
        {0.001, 0.25},
        {0.001, 0.9},
        {0.0, 4.0},
        {0.0, 1.0},
        {1.0, 6.0},
        {0.0, ceiling},
        {0.0, ceiling},
        {w19Floor, 0.8},
        {0.1, 0.8},
    }};
    for (int i = 0; i < kParameterCount; ++i)
        w[size_t(i)] = clampTo(w[size_t(i)], ranges[size_t(i)].first, ranges[size_t(i)].second);
    return w;
}

ParameterCheck checkParameters(const std::vector<double>& values)
{
    ParameterCheck check;
    for (size_t i = 0; i < values.size(); ++i) {
        // This must come before clamping, because a NaN passes through clampTo unchanged.
        if (!std::isfinite(values[i])) {
            check.error = ParameterError::NotANumber;
            check.index = int(i);
            return check;
        }
    }
    std::vector<double> w = values;
    if (w.size() == 17) {
        // FSRS-4.5: the initial difficulty became exponential in the rating.
        w[4] = w[5] * 2.0 + w[4];
        // Must follow the change to w4, which uses the old w5. From w4 = 5 and w5 = 1 come w4 = 7
        // and w5 = ln(4) / 3 = 0.462; a first Again then gives 7 and a first Easy 7 - 4 + 1 = 4.
        w[5] = std::log(w[5] * 3.0 + 1.0) / 3.0;
        w[6] += 0.5;
        // Zeros for w17 and w18 make the exponential in shortTermStability 1 for every rating.
        w.insert(w.end(), {0.0, 0.0, 0.0, kFsrs5Decay});
    } else if (w.size() == 19) {
        w.insert(w.end(), {0.0, kFsrs5Decay});
    } else if (w.size() != size_t(kParameterCount)) {
        check.error = ParameterError::WrongCount;
        return check;
    }
    std::copy(w.begin(), w.end(), check.values.begin());
    check.values = clampParameters(check.values);
    return check;
}

ParameterCheck parseParameters(const std::string& text)
{
    std::vector<double> values;
    size_t i = 0;
    const auto separator = [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); };
    while (i < text.size()) {
        // A run of separators counts as one, so "1,,2" holds two values.
        while (i < text.size() && separator(text[i]))
            ++i;
        if (i >= text.size())
            break;
        size_t end = i;
        while (end < text.size() && !separator(text[end]))
            ++end;
        const std::string token = text.substr(i, end - i);
        char* stop = nullptr;
        const double v = std::strtod(token.c_str(), &stop);
        // The whole token must be a number, so "0.4x" is refused. strtod also accepts "nan" and
        // "inf", hence the second test.
        if (stop != token.c_str() + token.size() || !std::isfinite(v)) {
            ParameterCheck check;
            check.error = ParameterError::NotANumber;
            check.index = int(values.size());
            return check;
        }
        values.push_back(v);
        i = end;
    }
    // Text without any value arrives as an empty list and ends as WrongCount.
    return checkParameters(values);
}

Scheduler::Scheduler(const Parameters& w) : m_w(clampParameters(w))
{
    // With w20 = 0.5 the decay is -0.5 and the factor 0.9^-2 - 1 = 0.235.
    m_decay = -m_w[20];
    // Chosen so that retrievability is exactly 0.9 when elapsed equals
    // stability, whatever the decay.
    m_factor = std::exp(std::log(0.9) / m_decay) - 1.0;
}

double Scheduler::retrievability(double elapsedDays, double stability) const
{
    // With those numbers and a stability of 10, day 0 gives 1, day 10 gives 0.9 and day 20 about
    // 0.825.
    return std::pow(elapsedDays / stability * m_factor + 1.0, m_decay);
}

double Scheduler::initialStability(Rating rating) const
{
    return m_w[size_t(std::clamp(ratingValue(rating), 1, 4) - 1)];
}

double Scheduler::initialDifficulty(Rating rating) const
{
    // Again gives exactly w4, as exp(0) is 1; higher ratings give less. The result is not clamped
    // here, and meanReversion uses it that way.
    return m_w[4] - std::exp(m_w[5] * (std::clamp(ratingValue(rating), 1, 4) - 1)) + 1.0;
}

double Scheduler::dampedDifficulty(double difficulty, Rating rating) const
{
    // Good leaves difficulty alone, Again raises it and Easy lowers it. With w6 = 1, Again at 5.5
    // adds 4.5 * 2 / 9 = 1.
    const double delta = -m_w[6] * (ratingValue(rating) - 3);
    // The closer to the top, the smaller the step up, so difficulty never
    // sticks at 10.
    return difficulty + (10.0 - difficulty) * delta / 9.0;
}

double Scheduler::meanReversion(double difficulty) const
{
    // Moves difficulty by the share w7 towards that of a first Easy: with w7 = 0.1, a target of 3
    // turns 8 into 7.5.
    return m_w[7] * (initialDifficulty(Rating::Easy) - difficulty) + difficulty;
}

double Scheduler::nextDifficulty(double difficulty, Rating rating) const
{
    return clampTo(meanReversion(dampedDifficulty(difficulty, rating)), kMinDifficulty, kMaxDifficulty);
}

double Scheduler::stabilityAfterSuccess(double s, double d, double r, Rating rating) const
{
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1.0;
    // At r = 1 the growth term is 0 and s stays as it is; the lower r has fallen, the larger the
    // gain from a success.
    return s * (std::exp(m_w[8]) * (11.0 - d) * std::pow(s, -m_w[9]) * (std::exp((1.0 - r) * m_w[10]) - 1.0) *
                    hardPenalty * easyBonus +
                1.0);
}

double Scheduler::stabilityAfterFailure(double s, double d, double r) const
{
    const double longTerm =
        m_w[11] * std::pow(d, -m_w[12]) * (std::pow(s + 1.0, m_w[13]) - 1.0) * std::exp((1.0 - r) * m_w[14]);
    // A lapse never leaves the card more stable than a same-day Again would.
    const double shortTermCap = s / std::exp(m_w[17] * m_w[18]);
    // w17 and w18 are not negative, so the cap is at most s and the result cannot exceed it.
    return std::min(longTerm, shortTermCap);
}

double Scheduler::shortTermStability(double s, Rating rating) const
{
    const int g = ratingValue(rating);
    const double growth = std::exp(m_w[17] * (g - 3 + m_w[18])) * std::pow(s, -m_w[19]);
    // Only Again may lower stability on the same day. Hard can have a negative exponent, which the
    // floor of 1 cancels.
    return s * (g >= 2 ? std::max(growth, 1.0) : growth);
}

MemoryState Scheduler::next(const std::optional<MemoryState>& state, int elapsedDays, Rating rating) const
{
    // A stability of 0 counts as no state, and elapsedDays is then ignored.
    if (!state || state->stability == 0.0) {
        return {clampTo(initialStability(rating), kMinStability, kMaxStability),
                clampTo(initialDifficulty(rating), kMinDifficulty, kMaxDifficulty)};
    }
    const double s = clampTo(state->stability, kMinStability, kMaxStability);
    const double d = clampTo(state->difficulty, kMinDifficulty, kMaxDifficulty);
    double newS;
    // Negative days, as after a clock was set back, count as the same day.
    if (elapsedDays <= 0) {
        newS = shortTermStability(s, rating);
    } else {
        const double r = retrievability(elapsedDays, s);
        newS =
            rating == Rating::Again ? stabilityAfterFailure(s, d, r) : stabilityAfterSuccess(s, d, r, rating);
    }
    // newS was computed from the old difficulty; the new one takes effect at the next review.
    return {clampTo(newS, kMinStability, kMaxStability), nextDifficulty(d, rating)};
}

double Scheduler::intervalFor(double stability, double retention) const
{
    // Solves retrievability for the elapsed time. A retention of 0.9 gives the stability itself;
    // at decay -0.5, 0.8 gives about 2.4 times as much.
    return stability / m_factor * (std::pow(retention, 1.0 / m_decay) - 1.0);
}

int Scheduler::nextInterval(double stability, double retention, int maximum) const
{
    const double days = std::round(intervalFor(stability, retention));
    // Written as a negation so that a NaN also ends as 1 day.
    if (!(days >= 1.0))
        return 1;
    // Limited while still a double, as a huge value would not fit an int.
    return int(std::min(days, double(std::max(maximum, 1))));
}

int fuzzInterval(int interval, int elapsedDays, double unit, int maximum)
{
    if (interval < 3)
        return interval;
    struct Range {
        double start, end, factor;
    };
    static constexpr Range kRanges[] = {{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e300, 0.05}};
    double delta = 1.0;
    for (const Range& range : kRanges)
        delta += range.factor * std::max(std::min(double(interval), range.end) - range.start, 0.0);
    const double ivl = std::min(interval, maximum);
    int lo = std::max(2, int(std::round(ivl - delta)));
    const int hi = std::min(int(std::round(ivl + delta)), maximum);
    // If the planned interval is longer than the last wait, the fuzzed one must be too.
    if (ivl > elapsedDays)
        lo = std::max(lo, elapsedDays + 1);
    // A maximum below 2 would otherwise leave lo above hi.
    lo = std::min(lo, hi);
    // Each day from lo to hi gets an equal share of unit: 0.5 over 8 to 12 picks 8 + 2 = 10.
    const int days = lo + int(std::floor(unit * (hi - lo + 1)));
    return std::min(days, hi);
}

double fuzzUnit(uint64_t seed)
{
    // splitmix64: a full-period mix, so neighbouring seeds give unrelated
    // numbers.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace fsrs
