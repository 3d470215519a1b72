// What the benchmarks share: the art library, the frame budget, a clock
// for single frames, and the registration of each group.
#pragma once

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/library.h"
#include "platform/runtime.h"

namespace bench {

inline constexpr double kFrameBudgetMs = 1000.0 / plat::kFrameRate;

const plat::Library& library();

inline void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// A fresh folder below `parent`, removed with its contents at the end.
class Folder {
public:
    explicit Folder(const std::filesystem::path& parent) {
        std::string pattern = (parent / "morninghouse-bench-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr, "make a folder");
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The wall-clock seconds that `fn` takes.
template <class Fn>
double seconds(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times one step at a time by hand (the benchmark uses manual time), so that
// the set-up between steps is not counted; reports the longest step in
// milliseconds (max_ms), the mean as a percentage of the frame budget, and
// worst_ms: the steps come in repeated sequences (a busy state's frames, a
// door's fade-out), and worst_ms is the largest median over the places in
// the sequence, the dearest frame without the moments the machine was busy
// elsewhere, which max_ms keeps.
class StepClock {
public:
    template <class Step>
    void time(benchmark::State& state, Step&& step, std::size_t place = 0) {
        const double s = seconds(step);
        state.SetIterationTime(s);
        total_ += s;
        longest_ = std::max(longest_, s);
        ++steps_;
        if (byPlace_.size() <= place) byPlace_.resize(place + 1);
        byPlace_[place].push_back(s);
    }
    void report(benchmark::State& state) {
        if (steps_ == 0) return;
        double worst = 0;
        for (std::vector<double>& times : byPlace_) {
            if (times.empty()) continue;
            auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
            std::nth_element(times.begin(), middle, times.end());
            worst = std::max(worst, *middle);
        }
        state.counters["max_ms"] = longest_ * 1e3;
        state.counters["worst_ms"] = worst * 1e3;
        state.counters["budget_pct"] = total_ / steps_ * 1e3 / kFrameBudgetMs * 100;
    }

private:
    double total_ = 0, longest_ = 0;
    long long steps_ = 0;
    std::vector<std::vector<double>> byPlace_;
};

// The "_disk" variants' stores go to `diskDir`, on the disk.
void registerSceneFrames(const std::filesystem::path& diskDir);
// The save's files go to `diskDir`, on the disk.
void registerSaves(const std::filesystem::path& diskDir);
void registerWalkthroughs();
void registerStartups();
void registerLibrary();

}  // namespace bench
