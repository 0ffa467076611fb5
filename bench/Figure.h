#pragma once

#include <benchmark/benchmark.h>

/// One line of the report: how many times as long our code takes as a yardstick that does the same work.
/// Define one at namespace scope:
///
///     const Figure kVector("vector", 1.5, UseSequence<ZVVector<int>>, UseSequence<BoxedVector>);
///
/// Both functions are called several times, in wall-clock time. One that cannot run calls `state.SkipWithError`.
struct Figure
{
    using Function = void (*)(benchmark::State& state);

    Figure(const char* pszName, double limit, Function pOurs, Function pYardstick);
};
