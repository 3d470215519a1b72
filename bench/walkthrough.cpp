// Every walkthrough script below tests/scripts played headless from a fresh
// store, as fast as it goes: in this process (walkthrough/...), and as the
// whole game process `morninghouse --headless --script FILE`, from its start
// to its exit (process/...). Frames simulated a second and the multiple of
// real time (the game runs kFrameRate frames a second) come from the wall
// time; a process plays the frames the in-process run counts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "bench/bench.h"
#include "resume/save_points.h"

extern char** environ;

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

void report(benchmark::State& state, long long frames, double wallSeconds) {
    const double perSecond =
        static_cast<double>(frames) * static_cast<double>(state.iterations()) / wallSeconds;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_s"] = perSecond;
    state.counters["x_realtime"] = perSecond / plat::kFrameRate;
}

void walkthrough(benchmark::State& state, const std::filesystem::path& file) {
    const script::Script s = script::loadScript(file);
    Played played;
    double wall = 0;
    for (auto _ : state) {
        const double t = seconds([&] { played = play(s); });
        state.SetIterationTime(t);
        wall += t;
    }
    report(state, played.frames, wall);
    if (!played.passed) state.SetLabel("the script fails; see its CTest test");
}

// The game's exit status; its output goes nowhere.
int runGame(const std::filesystem::path& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string exe = MH_GAME_EXE, script = file.string();
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), const_cast<char*>("--headless"),
                               const_cast<char*>("--script"), const_cast<char*>(script.c_str()),
                               nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void process(benchmark::State& state, const std::filesystem::path& file) {
    const Played played = play(script::loadScript(file));
    double wall = 0;
    int status = 0;
    for (auto _ : state) {
        const double t = seconds([&] { status = runGame(file); });
        state.SetIterationTime(t);
        wall += t;
    }
    report(state, played.frames, wall);
    if (status != 0) state.SetLabel("the game ended with status " + std::to_string(status));
}

}  // namespace

void registerWalkthroughs() {
    const auto dir = std::filesystem::path(MH_TEST_DIR) / "scripts";
    for (const auto& file : harness::walkthroughScripts()) {
        const std::string name = file.lexically_relative(dir).string();
        benchmark::RegisterBenchmark(("walkthrough/" + name).c_str(), walkthrough, file)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("process/" + name).c_str(), process, file)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
