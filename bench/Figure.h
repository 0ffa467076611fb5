#pragma once

#include <benchmark/benchmark.h>

/// One line of the report: how many times as long our code takes as a yardstick that does the same work.
/// Define one at namespace scope:
///
///     const Figure kVector("vector", 1.5, UseSequence<ZVVector<int>>, UseSequence<BoxedVector>);
///
/// Both functions are called several times, in wall-clock time. One that cannot run calls `state.SkipWithError`.
/// Where our side's wall-clock time holds a wait that the yardstick has no part in, and that can be measured in the
/// same run, our side times each iteration itself and reports it with `state.SetIterationTime`.
///
/// A figure that is not a time, or whose times only the two sides themselves can take, compares two quantities instead,
/// each the smallest of several readings; a reading that cannot be taken is not a number.
struct Figure
{
    using Function = void (*)(benchmark::State& state);
    using Quantity = double (*)();

    enum class Timing
    {
        Wall,
        Reported,
    };

    Figure(const char* pszName, double limit, Function pOurs, Function pYardstick, Timing eOurs = Timing::Wall);
    Figure(const char* pszName, double limit, Quantity pOurs, Quantity pYardstick);
};
