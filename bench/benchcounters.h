// Counters and statistics shared by the benchmarks, so that every figure is read the same way.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Seconds per unit of work (a pixel, a step) over the whole run; the console shows it as time.
inline void SetTimePer(benchmark::State& state, const char* name, double unitsPerIteration) {
    state.counters[name] =
        benchmark::Counter(unitsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

// The fastest repetition: on a shared machine other work only ever adds time, so the minimum is
// the figure least disturbed by it.
inline double Fastest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// Wall-clock time (QPainter may hand work to other threads) and the fastest repetition.
inline void Timed(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->ComputeStatistics("min", Fastest);
}
