// morninghouse_bench: the frame step of every built scene, the save, the
// walkthrough scripts played headless and the start-up.
#include "bench/bench.h"
#include "resume/save_points.h"

namespace bench {

const plat::Library& library() {
    static const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
    return lib;
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Every store but the save benchmark's lives in memory where it can.
    const std::filesystem::path diskDir = std::filesystem::temp_directory_path();
    harness::preferMemoryTempFolders();
    bench::registerSceneFrames();
    bench::registerSaves(diskDir);
    bench::registerWalkthroughs();
    bench::registerStartups();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
