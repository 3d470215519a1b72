// Start-up to the first frame drawn: the art library read, the backend and
// the game made and placed, the first frame event delivered (and, in the
// window, drawn). The window's benchmark needs a display; without one it
// reports an error and the others run on.
#include <cstdlib>
#include <memory>

#include "app/script/headless_host.h"
#include "app/script/launch.h"
#include "platform/temp_folder.h"
#include "bench/bench.h"
#ifdef MH_BENCH_WINDOW
#include "platform/desktop/desktop.h"
#endif

namespace bench {

namespace {

void headless(benchmark::State& state) {
    for (auto _ : state) {
        const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
        script::HeadlessHost host(lib, {});
        host.frame();
    }
}

#ifdef MH_BENCH_WINDOW
bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

void window(benchmark::State& state) {
    if (!haveDisplay()) return state.SkipWithError("no display (DISPLAY, WAYLAND_DISPLAY)");
    for (auto _ : state) {
        plat::TempFolder store;
        std::unique_ptr<game::Main> game;
        int frames = 0;
        plat::desktop::Options options;
        options.storeDir = store.path();
        plat::desktop::Hooks hooks;
        hooks.start = [&](plat::Runtime& rt) { game = script::launchGame(rt); };
        hooks.end = [&](plat::Runtime&) { game.reset(); };
        // Asked before each frame: the second time, the first frame has been drawn.
        hooks.beforeFrame = [&](plat::Runtime&) {
            return frames++ == 0 ? plat::desktop::Next::Frame : plat::desktop::Next::Stop;
        };
        int code = 0;
        const double s = seconds([&] {
            const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
            code = plat::desktop::run(lib, options, hooks);
        });
        if (code != 0) return state.SkipWithError("the window did not open");
        state.SetIterationTime(s);
    }
}
#endif

}  // namespace

void registerStartups() {
    benchmark::RegisterBenchmark("startup/headless", headless)->Unit(benchmark::kMillisecond);
#ifdef MH_BENCH_WINDOW
    benchmark::RegisterBenchmark("startup/window", window)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
#endif
}

}  // namespace bench
