// The scheduler against the reference implementations' own unit-test
// vectors. Each row names the reference test it comes from; the tolerance is
// that test's (1e-4 absolute where the reference compares 32-bit floats for
// equality: we compute in double).
#include "Fsrs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>

using fsrs::MemoryState;
using fsrs::Parameters;
using fsrs::Rating;
using fsrs::Scheduler;

namespace {

// FSRS-5 parameters (19 values) of fsrs-rs src/inference.rs, tests::PARAMETERS.
const std::vector<double> kFsrs5Parameters = {
    0.6845422,    1.6790825,  4.7349424, 10.042885,  7.4410233,   0.64219797, 1.071918,
    0.0025195254, 1.432437,   0.1544,    0.8692766,  2.0696752,   0.0953,     0.2975,
    2.4691248,    0.19542035, 3.201072,  0.18046261, 0.121442534,
};

Parameters fsrs5()
{
    // checkParameters() brings the 19 values up to the 21 that a Scheduler works with. Its error
    // field isn't looked at here, so a mistake in the table would surface only as failing rows.
    return fsrs::checkParameters(kFsrs5Parameters).values;
}

Parameters frozenShortTerm()
{
    Parameters w = fsrs::kDefaultParameters;
    // With these three weights at zero, the FSRS-6 same-day factor e^(w17 * (G - 3 + w18)) *
    // S^(-w19) is 1, so a review on the same day leaves the stability as it was.
    w[17] = w[18] = w[19] = 0.0;
    return w;
}

// Takes 1 to 4, from Again to Easy. The cast checks nothing, so callers must stay in that range.
Rating rating(int g)
{
    return Rating(g);
}

// A whole review history: (rating, days since the previous review).
MemoryState replay(const Scheduler& f, std::initializer_list<std::pair<int, int>> reviews)
{
    // Empty means a card never reviewed, so the first pair sets the initial state and each later
    // one builds on the result before it.
    std::optional<MemoryState> state;
    for (auto [g, days] : reviews)
        state = f.next(state, days, rating(g));
    // Needs at least one review in the list; with none the optional would still be empty and must
    // not be dereferenced.
    return *state;
}

// One row of the table. The computation is kept as a function and run inside the test, so building
// the rows calculates none of the scheduler's results.
struct Vector {
    const char* name;
    std::function<double()> compute;
    double expected;
    double tolerance;
};

void PrintTo(const Vector& v, std::ostream* os)
{
    *os << v.name;
}

// Has static storage, so the lambdas below can use it without capturing it, and it outlives the
// rows.
const Scheduler kDefault;

std::vector<Vector> vectors()
{
    std::vector<Vector> rows;
    // The last argument is the allowed absolute difference; rows that can be held to more, or need
    // more room, pass their own.
    const auto add = [&](const char* name, std::function<double()> f, double expected, double tol = 1e-4) {
        rows.push_back({name, std::move(f), expected, tol});
    };

    // fsrs-rs src/model.rs test_power_forgetting_curve
    const double t[] = {0, 1, 2, 3, 4, 5}, s[] = {1, 2, 3, 4, 4, 2};
    // No time passed gives 1.0. The fifth pair has t equal to S, 4 and 4, and gives 0.9, because
    // stability is defined as the days until recall falls to 90 percent.
    const double r[] = {1.0, 0.9403443, 0.9253786, 0.9185229, 0.9, 0.8261359};
    // Captures by value on purpose: t, s and i are locals, gone by the time the tests call the
    // lambda.
    for (int i = 0; i < 6; ++i)
        add(
            "rs model.rs test_power_forgetting_curve", [=] { return kDefault.retrievability(t[i], s[i]); },
            r[i]);

    // fsrs-rs src/inference.rs test_current_retrievability (decay 0.2, S = 1)
    const double rDecay[] = {1.0, 0.9, 0.84028935, 0.7985001};
    for (int i = 0; i < 4; ++i)
        add(
            "rs inference.rs test_current_retrievability",
            [=] {
                Parameters w = fsrs::kDefaultParameters;
                // w[20] is the decay. The curve's factor is derived from it so that recall at t =
                // S stays 0.9, which is why the second expected value is 0.9 here too.
                w[20] = 0.2;
                return Scheduler(w).retrievability(i, 1.0);
            },
            rDecay[i], 1e-6);

    // fsrs-rs src/model.rs test_init_stability, test_init_difficulty
    const Parameters& w = fsrs::kDefaultParameters;
    for (int g = 1; g <= 4; ++g) {
        // A first rating simply picks one of the first four weights, so the tolerance of 0.0
        // demands the same double.
        add(
            "rs model.rs test_init_stability", [=] { return kDefault.initialStability(rating(g)); },
            w[size_t(g - 1)], 0.0);
        // For Again the exponent is 0 and the result is w[4] itself. The result isn't held to the
        // difficulty range: for Easy the default weights give about -4.77, and mean reversion
        // relies on that value.
        add(
            "rs model.rs test_init_difficulty", [=] { return kDefault.initialDifficulty(rating(g)); },
            w[4] - std::exp(w[5] * (g - 1)) + 1.0, 1e-12);
    }

    // fsrs-rs src/model.rs test_next_difficulty: from D = 5, then mean reversion
    const double damped[] = {8.354889, 6.6774445, 5.0, 3.3225555};
    // Reversion moves a difficulty by w[7], 0.001, of its distance to the initial difficulty for
    // Easy, about -4.77. So 8.354889 loses 0.013126 and becomes 8.341763, and even Good drifts
    // from 5.0 to 4.990228.
    const double reverted[] = {8.341763, 6.6659956, 4.990228, 3.3144615};
    for (int g = 1; g <= 4; ++g) {
        // The change is linear in the rating's distance from Good and damped by (10 - D) / 9, here
        // 5/9. Good therefore keeps 5.0, and Again adds twice what Hard adds: 3.354889 against
        // 1.677445.
        add(
            "rs model.rs test_next_difficulty (damped)",
            [=] { return kDefault.dampedDifficulty(5.0, rating(g)); }, damped[g - 1]);
        add(
            "rs model.rs test_next_difficulty (mean reversion)",
            [=] { return kDefault.meanReversion(kDefault.dampedDifficulty(5.0, rating(g))); },
            reverted[g - 1]);
    }

    // fsrs-rs src/model.rs test_next_stability: S = 5, D and R from the rows
    const double rs[] = {0.9, 0.8, 0.7, 0.6};
    const double recall[] = {25.602541, 28.226582, 58.656002, 127.226685};
    const double forget[] = {1.0525396, 1.1894329, 1.3680838, 1.584989};
    // The same-day factor for Again is about 0.319, so 5 falls to 1.596818. For Hard and Good the
    // formula would also come out below 1, but from Hard upwards the factor is held at 1 or more,
    // hence 5.0 twice.
    const double shortTerm[] = {1.596818, 5.0, 5.0, 8.12961};
    // g does double duty as difficulty and rating, so row 2 means D = 2, R = 0.8 and Hard. The
    // success formula is run for Again as well and must not reject that rating.
    for (int g = 1; g <= 4; ++g) {
        add(
            "rs model.rs test_next_stability (recall)",
            [=] { return kDefault.stabilityAfterSuccess(5.0, g, rs[g - 1], rating(g)); }, recall[g - 1]);
        add(
            "rs model.rs test_next_stability (forget)",
            [=] { return kDefault.stabilityAfterFailure(5.0, g, rs[g - 1]); }, forget[g - 1]);
        add(
            "rs model.rs test_next_stability (short term)",
            [=] { return kDefault.shortTermStability(5.0, rating(g)); }, shortTerm[g - 1]);
    }

    // fsrs-rs src/inference.rs test_next_interval: S = 1 at retention 0.1 .. 1.0
    const int intervals[] = {3116766, 34793, 2508, 387, 90, 27, 9, 3, 1, 1};
    // The reference computes in 32-bit floats: at 0.1 the power amplifies
    // their rounding to a few days in three million (2e-6 relative).
    for (int i = 1; i <= 10; ++i)
        add(
            "rs inference.rs test_next_interval",
            [=] { return kDefault.nextInterval(1.0, i / 10.0, INT_MAX); }, intervals[i - 1],
            intervals[i - 1] * 2e-6);
    // fsrs-rs src/inference.rs test_next_states (last line)
    add(
        "rs inference.rs test_next_states (next_interval)",
        [] { return kDefault.intervalFor(121.01552, 0.9); }, 121.01551);

    // fsrs-rs src/inference.rs test_memory_state; py-fsrs tests/test_basic.py
    // test_memo_state; ts-fsrs __tests__/FSRS-6.test.ts "memory state[...]"
    const auto history = [](const Scheduler& f) {
        // Again and then Good on the same day: the second pair, with 0 days, goes through the
        // short-term formula. The other gaps are 1, 3, 8 and 21 days.
        return replay(f, {{1, 0}, {3, 0}, {3, 1}, {3, 3}, {3, 8}, {3, 21}});
    };
    add(
        "rs inference.rs test_memory_state (stability)", [=] { return history(kDefault).stability; },
        53.62691);
    add(
        "rs inference.rs test_memory_state (difficulty)", [=] { return history(kDefault).difficulty; },
        6.3574867);
    add(
        "rs inference.rs test_memory_state, short term frozen (stability)",
        [=] { return history(Scheduler(frozenShortTerm())).stability; }, 53.335106);
    // The same difficulty as with the default weights, while the stability differs: the short-term
    // weights enter the stability alone.
    add(
        "rs inference.rs test_memory_state, short term frozen (difficulty)",
        [=] { return history(Scheduler(frozenShortTerm())).difficulty; }, 6.3574867);

    // fsrs-rs src/inference.rs test_memo_state (FSRS-5 parameters)
    const auto memo = [] { return replay(Scheduler(fsrs5()), {{1, 0}, {3, 1}, {3, 3}, {3, 8}, {3, 21}}); };
    // This history has no second review on day 0, so it checks the long-term formulas without the
    // short-term step.
    add(
        "rs inference.rs test_memo_state (stability)", [=] { return memo().stability; }, 31.722992);
    add(
        "rs inference.rs test_memo_state (difficulty)", [=] { return memo().difficulty; }, 7.382128);
    // Starts from a given state instead of a replay, so an error here lies in the single step and
    // not in the history before it.
    const auto good21 = [] {
        return Scheduler(fsrs5()).next(MemoryState{20.925528, 7.005062}, 21, Rating::Good);
    };
    add(
        "rs inference.rs test_memo_state (next good, stability)", [=] { return good21().stability; },
        40.87456);
    add(
        "rs inference.rs test_memo_state (next good, difficulty)", [=] { return good21().difficulty; },
        6.9913807);

    // fsrs-rs src/inference.rs test_next_states: after four reviews, 21 days on
    const double nextS[] = {2.9691455, 17.091452, 31.722992, 71.7502};
    // The third column repeats the memo rows above: Good after 21 days completes the same history,
    // 31.722992 and 7.382128.
    const double nextD[] = {8.000659, 7.6913934, 7.382128, 7.0728626};
    for (int g = 1; g <= 4; ++g) {
        // Takes g by value and returns the state by value, since both the scheduler and the loop
        // variable are gone when the rows run.
        const auto after = [g] {
            const Scheduler f(fsrs5());
            return f.next(replay(f, {{1, 0}, {3, 1}, {3, 3}, {3, 8}}), 21, rating(g));
        };
        add(
            "rs inference.rs test_next_states (stability)", [=] { return after().stability; }, nextS[g - 1]);
        add(
            "rs inference.rs test_next_states (difficulty)", [=] { return after().difficulty; },
            nextD[g - 1]);
        // At a wanted retention of 0.9 the interval equals the stability by definition, so the
        // stability table serves again.
        add(
            "rs inference.rs test_next_states (interval)",
            [=] { return Scheduler(fsrs5()).intervalFor(after().stability, 0.9); }, nextS[g - 1]);
    }

    // fsrs-rs src/model.rs test_convert_parameters: an FSRS-4.5 set of 17
    const std::vector<double> old = {0.4,  0.6,  2.4,  5.8,  4.93, 0.94, 0.86, 0.01, 1.49,
                                     0.14, 0.94, 2.18, 0.05, 0.34, 1.26, 0.29, 2.61};
    // Three of the old weights are recalculated: w4 = 4.93 + 2 * 0.94 = 6.81, w5 = ln(1 + 3 *
    // 0.94) / 3 = 0.44675 and w6 = 0.86 + 0.5 = 1.36. The other fourteen stay, and zeros for w17
    // to w19 and a decay of 0.5 are appended to keep the older curve.
    const double converted[] = {0.4,  0.6,  2.4,  5.8,  6.81, 0.44675013, 1.36, 0.01, 1.49, 0.14, 0.94,
                                2.18, 0.05, 0.34, 1.26, 0.29, 2.61,       0.0,  0.0,  0.0,  0.5};
    for (int i = 0; i < 21; ++i)
        add(
            "rs model.rs test_convert_parameters",
            [=] { return fsrs::checkParameters(old).values[size_t(i)]; }, converted[i], 1e-6);

    // fsrs-rs src/parameter_clipper.rs test_parameter_clipper_works
    const double wild[] = {0.0, -1000.0, 1000.0, 0.0, 1000.0, -1000.0, 1.0, 0.25, -0.1};
    // Values beyond a bound land exactly on it, so 1000 for w4 becomes 10 and -0.1 for w8 becomes
    // 0. Those already within bounds, 1.0 and 0.25, pass through unchanged.
    const double clipped[] = {0.001, 0.001, 100.0, 0.001, 10.0, 0.001, 1.0, 0.25, 0.0};
    for (int i = 0; i < 9; ++i)
        add(
            "rs parameter_clipper.rs test_parameter_clipper_works",
            [=] {
                Parameters p = fsrs::kDefaultParameters;
                // Overwrites the first nine weights; the remaining twelve keep their defaults.
                std::copy(std::begin(wild), std::end(wild), p.begin());
                return fsrs::clampParameters(p, 1, true)[size_t(i)];
            },
            clipped[i], 0.0);
    // fsrs-rs src/parameter_clipper.rs test_parameter_clipper_works_with_num_relearning_steps
    const double steps2[] = {0.5425, 0.0912, 0.0658};
    // Looks at w17 to w19, the short-term weights, with two relearning steps as the second
    // argument.
    for (int i = 0; i < 3; ++i)
        add(
            "rs parameter_clipper.rs test_parameter_clipper_works_with_num_relearning_steps",
            [=] { return fsrs::clampParameters(fsrs::kDefaultParameters, 2, true)[size_t(17 + i)]; },
            steps2[i]);
    return rows;
}

class ReferenceVector : public ::testing::TestWithParam<Vector> {};

TEST_P(ReferenceVector, Matches)
{
    const Vector& v = GetParam();
    // The computation runs here. A tolerance of 0.0 in the row makes this an equality check.
    EXPECT_NEAR(v.compute(), v.expected, v.tolerance) << v.name;
}

// No name generator is given: row names repeat and contain blanks, which GoogleTest doesn't allow
// in test names, so the rows are numbered.
INSTANTIATE_TEST_SUITE_P(Fsrs, ReferenceVector, ::testing::ValuesIn(vectors()));

// fsrs-rs src/model.rs test_fsrs; py-fsrs test_scheduler_parameter_validation
// (counts): a set of another length is refused, as is a value that is no
// number.
TEST(FsrsParameters, WrongCountAndNotANumberAreRefused)
{
    EXPECT_EQ(fsrs::checkParameters({1.0}).error, fsrs::ParameterError::WrongCount);
    EXPECT_EQ(fsrs::checkParameters({}).error, fsrs::ParameterError::WrongCount);
    std::vector<double> w(fsrs::kDefaultParameters.begin(), fsrs::kDefaultParameters.end());
    EXPECT_EQ(fsrs::checkParameters(w).error, fsrs::ParameterError::None);
    // 17 values are a complete set of an older FSRS version and are converted, so they count as
    // valid, unlike 1, 0 or 22.
    EXPECT_EQ(fsrs::checkParameters(std::vector<double>(w.begin(), w.begin() + 17)).error,
              fsrs::ParameterError::None);
    w.push_back(1.0);
    EXPECT_EQ(fsrs::checkParameters(w).error, fsrs::ParameterError::WrongCount);
    w.pop_back();
    // The list is back to 21 values by now, so NaN is the only thing left to object to. The
    // reported index counts from 0.
    w[6] = std::nan("");
    const auto nan = fsrs::checkParameters(w);
    EXPECT_EQ(nan.error, fsrs::ParameterError::NotANumber);
    EXPECT_EQ(nan.index, 6);
}

TEST(FsrsParameters, PastedTextIsReadAndClamped)
{
    // Commas, spaces and line breaks separate the values alike, even mixed within one text.
    const auto ok =
        fsrs::parseParameters("0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 100, 0.001, 1.8722,\n"
                              "0.1666 0.796 1.4835 0.0614 0.2629 1.6483 0.6014 1.8729 0.5425 0.0912 "
                              "0.0658 0.1542");
    ASSERT_EQ(ok.error, fsrs::ParameterError::None);
    EXPECT_DOUBLE_EQ(ok.values[6], 4.0); // clamped as the reference clamps w[6]
    EXPECT_DOUBLE_EQ(ok.values[20], 0.1542);
    // This text also has too few values, yet the unreadable one is reported, at index 1. That is
    // the more useful message, as it points to the spot.
    const auto bad = fsrs::parseParameters("0.212, 1.29x, 2.3");
    EXPECT_EQ(bad.error, fsrs::ParameterError::NotANumber);
    EXPECT_EQ(bad.index, 1);
    EXPECT_EQ(fsrs::parseParameters("1 2 3").error, fsrs::ParameterError::WrongCount);
}

// py-fsrs test_stability_lower_bound: lapse after lapse never goes below the
// minimum stability.
TEST(FsrsScheduler, StabilityStaysAboveTheMinimum)
{
    std::optional<MemoryState> state;
    for (int i = 0; i < 1000; ++i) {
        // The gaps cycle through 1, 2 and 3 days, so no lapse falls on the day of the previous
        // review.
        state = kDefault.next(state, 1 + i % 3, Rating::Again);
        ASSERT_GE(state->stability, fsrs::kMinStability);
        ASSERT_GE(state->difficulty, fsrs::kMinDifficulty);
        ASSERT_LE(state->difficulty, fsrs::kMaxDifficulty);
    }
}

TEST(FsrsScheduler, IntervalIsWholeDaysAtLeastOneAtMostTheMaximum)
{
    // 0.001 days would round to 0, which would make the card due again at once; the lower bound
    // raises it to 1.
    EXPECT_EQ(kDefault.nextInterval(0.001, 0.9), 1);
    // A retention below 0.9 allows more days than the stability, so this would pass the maximum
    // and is cut to it.
    EXPECT_EQ(kDefault.nextInterval(36500, 0.7), fsrs::kMaximumInterval);
    EXPECT_EQ(kDefault.nextInterval(737.47, 0.9, 365), 365); // ts-fsrs next_ivl[max_limit]
    // At 0.9 the interval is the stability itself, which shows plain rounding: 10.4 goes down to
    // 10, 10.6 up to 11.
    EXPECT_EQ(kDefault.nextInterval(10.4, 0.9), 10);
    EXPECT_EQ(kDefault.nextInterval(10.6, 0.9), 11);
}

// low and high are the first and last day that can come out, both included.
struct FuzzCase {
    int interval, elapsed, maximum, low, high;
};

class FuzzRange : public ::testing::TestWithParam<FuzzCase> {};

// The range is the reference's (ts-fsrs src/help.ts get_fuzz_range); the
// bounds below worked out by hand from its three bands.
TEST_P(FuzzRange, CoversExactlyTheRange)
{
    const FuzzCase c = GetParam();
    std::set<int> seen;
    // 25 seeds for each possible day, 75 for a range of 2 to 4. The seeds are the fixed numbers
    // from 0 up, so a run is repeatable and not left to chance.
    const int samples = 25 * (c.high - c.low + 1);
    for (int i = 0; i < samples; ++i) {
        const int days = fsrs::fuzzInterval(c.interval, c.elapsed, fsrs::fuzzUnit(uint64_t(i)), c.maximum);
        ASSERT_GE(days, c.low);
        ASSERT_LE(days, c.high);
        seen.insert(days);
    }
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    // With both ends seen and the count equal to the width, no day in between was skipped.
    EXPECT_EQ(int(seen.size()), c.high - c.low + 1);
}

// For 100 the spread is 1 + 0.15 * 4.5 + 0.1 * 13 + 0.05 * 80 = 6.975, giving 93 to 107. For 10 it
// is 1.975, so 8 to 12, but the low end must lie past the 9 elapsed days. With 400 and a maximum
// of 365, the spread of 21.975 still comes from 400 and is then taken off 365, giving 343.
INSTANTIATE_TEST_SUITE_P(Fsrs, FuzzRange,
                         ::testing::Values(FuzzCase{3, 0, 36500, 2, 4}, FuzzCase{100, 50, 36500, 93, 107},
                                           FuzzCase{10, 9, 36500, 10, 12},
                                           FuzzCase{36500, 3, 36500, 34673, 36500},
                                           FuzzCase{400, 0, 365, 343, 365}));

TEST(FsrsFuzz, ShortIntervalsAreLeftAloneAndTheSameSeedGivesTheSameDay)
{
    // Fuzzing starts at 2.5 days. The 0.99, near the top of its range, would push 1 or 2 upwards
    // if it were applied.
    EXPECT_EQ(fsrs::fuzzInterval(1, 0, 0.99), 1);
    EXPECT_EQ(fsrs::fuzzInterval(2, 0, 0.99), 2);
    EXPECT_EQ(fsrs::fuzzInterval(50, 10, fsrs::fuzzUnit(77)), fsrs::fuzzInterval(50, 10, fsrs::fuzzUnit(77)));
    EXPECT_NE(fsrs::fuzzUnit(1), fsrs::fuzzUnit(2));
    for (uint64_t seed = 0; seed < 1000; ++seed) {
        const double u = fsrs::fuzzUnit(seed);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

} // namespace
