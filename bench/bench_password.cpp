// SPDX-License-Identifier: GPL-3.0-or-later
// The options password is checked at every keystroke in the password box and
// hashed at every keystroke while a new one is typed; both must stay well
// under 50 ms.
#include "Password.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PasswordCheck(benchmark::State& state)
{
    const QString stored = *hashPassword(QStringLiteral("fifteen chars!!"));
    const QString typed =
        state.range(0) ? QStringLiteral("fifteen chars!!") : QStringLiteral("fifteen chars!?");
    for (auto _ : state)
        benchmark::DoNotOptimize(passwordMatches(typed, stored));
}
BENCHMARK(BM_PasswordCheck)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_PasswordHash(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hashPassword(QStringLiteral("fifteen chars!!")));
}
BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
