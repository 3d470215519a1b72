// saveStaat on a real SQLite file, and beside it, in the same iterations, a
// plain write of the same bytes (the store file as the save leaves it) to a
// temporary file, fsync, rename over the target and fsync of the folder.
// The files live in the temporary folder ($TMPDIR, else /tmp): point TMPDIR
// at the disk to be measured.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/script/headless_host.h"
#include "bench/bench.h"
#include "platform/store/sqlite_store.h"
#include "resume/save_points.h"

namespace bench {

namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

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

void saveStaat(benchmark::State& state, const std::filesystem::path& diskDir) {
    const Folder folder(diskDir);
    plat::headless::Options options;
    options.storeDir = folder.path() / "store";
    script::HeadlessHost host(library(), options);
    game::Main& m = host.game();
    m.saveStaat();
    const auto file =
        plat::store::SqliteStoreProvider(options.storeDir).fileFor(harness::kStoreName);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::filesystem::path plain = folder.path() / "plain.bin";

    double sqliteTotal = 0, plainTotal = 0;
    for (auto _ : state) {
        const double s = seconds([&] { m.saveStaat(); });
        state.SetIterationTime(s);
        sqliteTotal += s;
        plainTotal += seconds([&] { writeAtomically(plain, bytes); });
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["sqlite_ms"] = sqliteTotal / n * 1e3;
    state.counters["plain_ms"] = plainTotal / n * 1e3;
    state.counters["ratio"] = sqliteTotal / plainTotal;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

}  // namespace

void registerSaves(const std::filesystem::path& diskDir) {
    benchmark::RegisterBenchmark("save/saveStaat_vs_plain_write", saveStaat, diskDir)
        ->UseManualTime();
}

}  // namespace bench
