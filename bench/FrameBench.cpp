// Costs of the main frame's 100 ms year timer: a tick with nothing to do, the
// idle update of the command states it includes, the keyboard lock query, and
// a tick that moves the calendar to another year (grid rebuilt, views told).
#include <benchmark/benchmark.h>

#include "frame/SpinButtonCtrl.h"
#include "tests/frame/FrameFixture.h"

namespace {

void BM_IdleTick(benchmark::State& state)
{
    FrameFixture fixture;
    for (auto _ : state)
        fixture.frame.OnTimer();
}
BENCHMARK(BM_IdleTick);

void BM_IdleUpdateCmdUI(benchmark::State& state)
{
    FrameFixture fixture;
    for (auto _ : state)
        fixture.frame.OnIdleUpdateCmdUI();
}
BENCHMARK(BM_IdleUpdateCmdUI);

void BM_QueryKeyLocks(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryKeyLocks());
}
BENCHMARK(BM_QueryKeyLocks);

// Each tick finds the year field one year away from the shown year.
void BM_TickToAnotherYear(benchmark::State& state)
{
    FrameFixture fixture;
    int year = 2000;
    for (auto _ : state) {
        year = year == 2000 ? 2001 : 2000;
        fixture.frame.m_wndYearSpin->SetPos(year);
        fixture.frame.OnTimer();
    }
}
BENCHMARK(BM_TickToAnotherYear);

}  // namespace
