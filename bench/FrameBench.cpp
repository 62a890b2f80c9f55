// Costs of the main frame's own work between the user's actions: the keyboard
// lock query the status bar makes every 100 ms, and a step of the year field to another year (grid rebuilt,
// views told, the field shown again).
#include <benchmark/benchmark.h>

#include <QToolButton>

#include "tests/frame/FrameFixture.h"
#include "tests/support/Named.h"

namespace {

void BM_QueryKeyLocks(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryKeyLocks());
}
BENCHMARK(BM_QueryKeyLocks);

// Each step goes one year up or down from the shown year.
void BM_StepToAnotherYear(benchmark::State& state)
{
    FrameFixture fixture;
    QToolButton* up = Named<QToolButton>(fixture.frame, "yearUpButton");
    QToolButton* down = Named<QToolButton>(fixture.frame, "yearDownButton");
    bool upward = true;
    for (auto _ : state) {
        (upward ? up : down)->click();
        upward = !upward;
    }
}
BENCHMARK(BM_StepToAnotherYear);

}  // namespace
