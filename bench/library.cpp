// The art library's costs that grow with its size, each over three sizes;
// per_item is the time per child, frame or entry, flat when the cost is linear:
//   library/clip_build/N  a clip of a symbol with N tile instances made (a
//                         scene's build)
//   library/goto_chain/N  a symbol of N frames, each playing on to the next
//                         by gotoAndPlay, read and checked
//   library/parse/N       a file of N entries read (about 110 bytes each)
#include <cstdint>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "platform/display.h"

namespace bench {

namespace {

void perItem(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void clipBuild(benchmark::State& state) {
    plat::Library lib;
    lib.addText(R"([{"name": "tile", "kind": "tile", "size": [10, 10]},
                    {"name": "hall", "kind": "scene", "children": [
                      {"name": "t#", "symbol": "tile",
                       "repeat": {"count": )" + std::to_string(state.range(0)) +
                    R"(, "columns": 200, "step": [10, 10]}}]}])",
                "hall.json");
    const auto hall = lib.needShared("hall");
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<plat::Clip>(hall));
    perItem(state);
}

void gotoChain(benchmark::State& state) {
    const auto frames = state.range(0);
    std::string timeline;
    for (int64_t f = 2; f < frames; ++f) {
        timeline += (timeline.empty() ? "" : ", ") + ("\"" + std::to_string(f) + "\"") +
                    R"(: {"do": ["gotoAndPlay", )" + std::to_string(f + 1) + "]}";
    }
    const std::string text = R"([{"name": "chain", "frames": )" + std::to_string(frames) +
                             R"(, "timeline": {)" + timeline + "}}]";
    for (auto _ : state) {
        plat::Library lib;
        lib.addText(text, "chain.json");
        benchmark::DoNotOptimize(lib);
    }
    perItem(state);
}

void parse(benchmark::State& state) {
    std::string text = "[";
    for (int64_t i = 0; i < state.range(0); ++i) {
        text += (i ? ",\n" : "\n") + std::string(R"({"name": "s)") + std::to_string(i) +
                R"(", "kind": "art", "color": "#336699", "size": [120, 80], "text": "a plant"})";
    }
    text += "\n]";
    for (auto _ : state) {
        plat::Library lib;
        lib.addText(text, "entries.json");
        benchmark::DoNotOptimize(lib);
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    perItem(state);
}

}  // namespace

void registerLibrary() {
    struct Sizes {
        const char* name;
        void (*run)(benchmark::State&);
        int64_t small, middle, large;
    };
    for (const Sizes& b : {Sizes{"library/clip_build", clipBuild, 10'000, 30'000, 90'000},
                           Sizes{"library/goto_chain", gotoChain, 10'000, 40'000, 160'000},
                           Sizes{"library/parse", parse, 10'000, 40'000, 160'000}}) {
        benchmark::RegisterBenchmark(b.name, b.run)
            ->Arg(b.small)
            ->Arg(b.middle)
            ->Arg(b.large)
            ->Complexity()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
