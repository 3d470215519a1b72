// morninghouse_bench: the frame step of every built scene, the save, the
// walkthrough scripts played headless, the start-up and the art library's
// costs that grow with its size. The save and the scenes' "_disk"
// benchmarks keep their stores on the disk, in MH_BENCH_DISK_DIR (else
// /var/tmp); every other store lives in memory.
#include <cstdlib>
#include <filesystem>

#include "bench/bench.h"
#include "resume/save_points.h"

namespace bench {

const plat::Library& library() {
    static const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
    return lib;
}

}  // namespace bench

namespace {

// The folder on the disk for the save and the scenes with their store on
// the disk: MH_BENCH_DISK_DIR, else /var/tmp, else the current folder.
std::filesystem::path diskFolder() {
    if (const char* dir = std::getenv("MH_BENCH_DISK_DIR"); dir && *dir) return dir;
    if (std::filesystem::is_directory("/var/tmp")) return "/var/tmp";
    return std::filesystem::current_path();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Every other store lives in memory where the machine has it (TMPDIR wins).
    const std::filesystem::path diskDir = diskFolder();
    harness::preferMemoryTempFolders();
    benchmark::AddCustomContext("disk_dir", diskDir.string());
    benchmark::AddCustomContext("memory_dir", std::filesystem::temp_directory_path().string());
    bench::registerSceneFrames(diskDir);
    bench::registerSaves(diskDir);
    bench::registerWalkthroughs();
    bench::registerStartups();
    bench::registerLibrary();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
