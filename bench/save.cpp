// One save on a real SQLite file on the disk, and beside it, in the same
// iterations, a plain write of the same bytes (the store as one file) to a
// temporary file, fsync, rename over the target and fsync of the folder.
// A save is what a save point costs until its record is on the disk: a
// cupboard tile turned, saveStaat, and the wait for the store's writer;
// handoff_us is the part the frame pays, saveStaat alone.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/script/headless_host.h"
#include "bench/bench.h"
#include "platform/store/sqlite_store.h"
#include "resume/save_points.h"

namespace bench {

namespace {

// The bytes to `target`, whole or not at all: a temporary file beside it,
// synced, renamed over it, and the folder synced.
void writeAtomically(const std::filesystem::path& target, const std::string& bytes) {
    const std::filesystem::path temp = target.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "open");
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = written && ::fsync(fd) == 0;
    ::close(fd);
    check(synced, "write");
    check(::rename(temp.c_str(), target.c_str()) == 0, "rename");
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    check(dir >= 0, "open the folder");
    const bool dirSynced = ::fsync(dir) == 0;
    ::close(dir);
    check(dirSynced, "fsync the folder");
}

void saveStaat(benchmark::State& state, const std::filesystem::path& diskDir) {
    const Folder folder(diskDir);
    plat::headless::Options options;
    options.storeDir = folder.path() / "store";
    script::HeadlessHost host(library(), options);
    game::Main& m = host.game();
    m.saveStaat();
    m.tqstaat->flush();
    const std::string bytes = plat::store::SqliteStoreProvider(options.storeDir)
                                  .fileBytes(harness::kStoreName);
    const std::filesystem::path plain = folder.path() / "plain.bin";

    double handoffTotal = 0, saveTotal = 0, plainTotal = 0;
    int turn = 0;
    for (auto _ : state) {
        m.kastarray[0] = ++turn % 4;
        const double handoff = seconds([&] { m.saveStaat(); });
        const double s = handoff + seconds([&] { m.tqstaat->flush(); });
        state.SetIterationTime(s);
        handoffTotal += handoff;
        saveTotal += s;
        plainTotal += seconds([&] { writeAtomically(plain, bytes); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["sqlite_ms"] = saveTotal / n * 1e3;
    state.counters["plain_ms"] = plainTotal / n * 1e3;
    state.counters["ratio"] = saveTotal / plainTotal;
    state.counters["handoff_us"] = handoffTotal / n * 1e6;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// What the cupboard's settle frame asks of the store: twelve tiles turned
// and saved one after the other in one frame, then the frame's end; timed
// per burst, the writer left to catch up between bursts.
void burst(benchmark::State& state, const std::filesystem::path& diskDir) {
    const Folder folder(diskDir);
    plat::headless::Options options;
    options.storeDir = folder.path() / "store";
    script::HeadlessHost host(library(), options);
    game::Main& m = host.game();
    constexpr int kSaves = 12;
    double total = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        const double s = seconds([&] {
            for (int i = 0; i < kSaves; ++i) {
                m.kastarray[i] = (turn + i) % 4;
                m.saveStaat();
            }
        });
        state.SetIterationTime(s);
        total += s;
        m.tqstaat->flush();
    }
    state.counters["per_save_us"] = total / static_cast<double>(state.iterations()) / kSaves * 1e6;
}

}  // namespace

void registerSaves(const std::filesystem::path& diskDir) {
    benchmark::RegisterBenchmark("save/saveStaat_vs_plain_write", saveStaat, diskDir)
        ->UseManualTime();
    benchmark::RegisterBenchmark("save/burst_of_12_saves", burst, diskDir)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
