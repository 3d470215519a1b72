// Every walkthrough script below tests/scripts played headless from a fresh
// store, as fast as it goes: frames simulated a second, and as a multiple
// of real time (the game runs kFrameRate frames a second).
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "bench/bench.h"
#include "resume/save_points.h"

namespace bench {

namespace {

struct Played {
    long long frames = 0;
    bool passed = false;
};

Played play(const script::Script& s) {
    script::HeadlessHost host(library(), {});
    std::ostringstream out;
    script::Player player(s, host, out);
    Played played;
    try {
        for (auto step = player.advance(); step != script::Player::Step::Done;
             step = player.advance()) {
            if (step == script::Player::Step::Frame) {
                host.frame();
                ++played.frames;
            } else {
                host.restart();
            }
        }
    } catch (const std::exception& e) {
        player.abort(script::gameFailure(e));
    }
    played.passed = player.finish() == 0;
    return played;
}

void walkthrough(benchmark::State& state, const std::filesystem::path& file) {
    const script::Script s = script::loadScript(file);
    Played played;
    for (auto _ : state) played = play(s);
    state.counters["frames"] = static_cast<double>(played.frames);
    state.counters["frames_per_s"] = benchmark::Counter(
        static_cast<double>(played.frames), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(played.frames) / plat::kFrameRate,
                           benchmark::Counter::kIsIterationInvariantRate);
    if (!played.passed) state.SetLabel("the script fails; see its CTest test");
}

}  // namespace

void registerWalkthroughs() {
    const auto dir = std::filesystem::path(MH_TEST_DIR) / "scripts";
    for (const auto& file : harness::walkthroughScripts()) {
        const std::string name = "walkthrough/" + file.lexically_relative(dir).string();
        benchmark::RegisterBenchmark(name.c_str(), walkthrough, file)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
