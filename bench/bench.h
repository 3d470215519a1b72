// What the benchmarks share: the art library, the frame budget, a clock
// for single frames, and the registration of each group.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/library.h"
#include "platform/runtime.h"

namespace bench {

inline constexpr double kFrameBudgetMs = 1000.0 / plat::kFrameRate;

const plat::Library& library();

// The wall-clock seconds that `fn` takes.
template <class Fn>
double seconds(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times one step at a time by hand (the benchmark uses manual time), so that
// the set-up between steps is not counted; reports the longest step in
// milliseconds and the mean as a percentage of the frame budget.
class StepClock {
public:
    template <class Step>
    void time(benchmark::State& state, Step&& step) {
        const double s = seconds(step);
        state.SetIterationTime(s);
        total_ += s;
        longest_ = std::max(longest_, s);
        ++steps_;
    }
    void report(benchmark::State& state) const {
        if (steps_ == 0) return;
        state.counters["max_ms"] = longest_ * 1e3;
        state.counters["budget_pct"] = total_ / steps_ * 1e3 / kFrameBudgetMs * 100;
    }

private:
    double total_ = 0, longest_ = 0;
    long long steps_ = 0;
};

void registerSceneFrames();
// The save's files go to `diskDir`, on the disk.
void registerSaves(const std::filesystem::path& diskDir);
void registerWalkthroughs();
void registerStartups();

}  // namespace bench
