#pragma once

#include <benchmark/benchmark.h>

/// One line of the report: how many times as long our code takes as a yardstick that does the same work.
/// Define one at namespace scope:
///
///     const Figure kVector("vector", 1.5, UseSequence<ZVVector<int>>, UseSequence<BoxedVector>);
///
/// Both functions are called several times, in wall-clock time. One that cannot run calls `state.SkipWithError`.
///
/// A figure that is not a time, or whose times only the two sides themselves can take, compares two quantities instead,
/// each the smallest of several readings; a reading that cannot be taken is not a number.
struct Figure
{
    using Function = void (*)(benchmark::State& state);
    using Quantity = double (*)();

    Figure(const char* pszName, double limit, Function pOurs, Function pYardstick);
    Figure(const char* pszName, double limit, Quantity pOurs, Quantity pYardstick);
};
