#pragma once
// The FSRS-6 scheduler: a card's memory state (stability in days,
// difficulty 1..10) after each graded review, and the next interval from the
// desired retention. Pure arithmetic, no Qt: the schedule, the tool and the
// tests share it. The formulas and the default parameters are those of the
// published FSRS-6 model; where its reference implementations differ, this
// follows the Rust one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fsrs {

inline constexpr int kParameterCount = 21;
using Parameters = std::array<double, kParameterCount>;

// The published FSRS-6 defaults, w[0]..w[20]; w[20] is the forgetting curve's
// decay.
inline constexpr Parameters kDefaultParameters = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};
// The decay FSRS-5 used; parameters of 17 or 19 values are FSRS-5 (or 4.5)
// sets and are completed with it.
inline constexpr double kFsrs5Decay = 0.5;

inline constexpr double kDefaultRetention = 0.90;
inline constexpr int kMaximumInterval = 36500;
inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500.0;
inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;
// Initial stabilities (w[0]..w[3]) are clamped below this.
inline constexpr double kMaxInitialStability = 100.0;

// Cramdeck grades pass/fail: Incorrect is Again, Correct is Good. Hard and
// Easy are kept so that the formulas stay whole and testable.
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
    double stability = 0.0;
    double difficulty = 0.0;
    bool operator==(const MemoryState&) const = default;
};

// Every parameter into the range the optimizer keeps it in. One relearning
// step and no same-day floor for w[19], as the scheduler is built by default.
Parameters clampParameters(Parameters w, int relearningSteps = 1, bool shortTermFloor = false);

// Pasted parameters: 21 values (FSRS-6), or 19 / 17 (older sets, converted
// the way the reference converts them), every one a finite number; then
// clamped. On a fault, `error` says which and `index` the first value that is
// not a number.
enum class ParameterError { None, WrongCount, NotANumber };
struct ParameterCheck {
    Parameters values = kDefaultParameters;
    ParameterError error = ParameterError::None;
    int index = -1;
};
ParameterCheck checkParameters(const std::vector<double>& values);
// The same from text: numbers separated by commas and/or white space.
ParameterCheck parseParameters(const std::string& text);

class Scheduler {
public:
    // The parameters are clamped first, as the reference does on building.
    explicit Scheduler(const Parameters& w = kDefaultParameters);

    const Parameters& parameters() const { return m_w; }

    // The probability of recall after elapsedDays at this stability.
    double retrievability(double elapsedDays, double stability) const;

    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating) const; // unclamped, as the formula gives it
    // The difficulty change with linear damping, before mean reversion.
    double dampedDifficulty(double difficulty, Rating rating) const;
    // Pulls a difficulty toward the initial difficulty of Easy by w[7].
    double meanReversion(double difficulty) const;
    // dampedDifficulty, then meanReversion, clamped to 1..10.
    double nextDifficulty(double difficulty, Rating rating) const;
    double stabilityAfterSuccess(double stability, double difficulty, double r, Rating rating) const;
    double stabilityAfterFailure(double stability, double difficulty, double r) const;
    // A second review on the same day (no whole day elapsed).
    double shortTermStability(double stability, Rating rating) const;

    // The memory state after one review given elapsedDays after the previous
    // one; no state means the card's first review.
    MemoryState next(const std::optional<MemoryState>& state, int elapsedDays, Rating rating) const;

    // The days after which recall falls to the retention, unrounded.
    double intervalFor(double stability, double retention) const;
    // That rounded to whole days, at least 1, at most maximum.
    int nextInterval(double stability, double retention, int maximum = kMaximumInterval) const;

private:
    Parameters m_w;
    double m_decay;
    double m_factor;
};

// Spreads intervals of 3 days and more over a small range around them, so
// cards learned together do not stay due together. The range widens with the
// interval (15 % between 2.5 and 7 days, 10 % to 20, 5 % beyond, plus a day)
// and never reaches back to elapsedDays or before; unit is a uniform number in
// [0, 1) that picks a day in the range.
int fuzzInterval(int interval, int elapsedDays, double unit, int maximum = kMaximumInterval);
// The uniform number for a card's review, from a seed: the same card at the
// same review always gets the same fuzz, so a schedule is reproducible.
double fuzzUnit(uint64_t seed);

} // namespace fsrs
