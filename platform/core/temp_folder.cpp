#include "platform/temp_folder.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

namespace plat {

namespace {

// The folders alive now, for the signal handler: fixed slots it can read
// without taking a lock or allocating.
struct Slot {
    std::atomic<bool> used{false};
    char path[4096] = "";
};
Slot slots[64];

// The signals that end the process and leave no core (the terminal closed
// included); SIGQUIT keeps its default.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction previous[kCount];

// ---- removal with async-signal-safe calls only

struct LinuxDirent64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

bool dots(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes `name` below the folder `parent` with everything in it.
void removeTree(int parent, const char* name, int depth) {
    if (::unlinkat(parent, name, 0) == 0 || errno != EISDIR) return;
    const int dir = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
        alignas(8) char buffer[4096];
        // Entries removed while the folder is read can hide others: read it
        // again until a pass removes nothing.
        for (bool removed = true; removed;) {
            removed = false;
            ::lseek(dir, 0, SEEK_SET);
            for (long n; (n = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0;) {
                for (long at = 0; at < n;) {
                    const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + at);
                    at += entry->reclen;
                    if (dots(entry->name)) continue;
                    if (::unlinkat(dir, entry->name, 0) == 0) {
                        removed = true;
                    } else if (errno == EISDIR && depth < 16) {
                        removeTree(dir, entry->name, depth + 1);
                        removed = true;
                    }
                }
            }
        }
        ::close(dir);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void onSignal(int sig) {
    const int saved = errno;
    for (Slot& slot : slots)
        if (slot.used.load(std::memory_order_acquire)) removeTree(AT_FDCWD, slot.path, 0);
    // Then as the signal would have gone without us.
    for (int i = 0; i < kCount; ++i)
        if (kSignals[i] == sig) ::sigaction(sig, &previous[i], nullptr);
    errno = saved;
    ::raise(sig);
}

// SIGINT, SIGTERM and SIGHUP remove the folders first, unless they are ignored.
void installHandlers() {
    for (int i = 0; i < kCount; ++i) {
        struct sigaction now {};
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        if (!(previous[i].sa_flags & SA_SIGINFO) && previous[i].sa_handler == SIG_IGN) continue;
        now.sa_handler = onSignal;
        sigemptyset(&now.sa_mask);
        now.sa_flags = SA_RESETHAND;
        ::sigaction(kSignals[i], &now, nullptr);
    }
}

Slot* enter(const std::string& path) {
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
    if (path.size() >= sizeof(Slot::path)) return nullptr;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    for (Slot& slot : slots) {
        if (slot.used.load()) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used.store(true, std::memory_order_release);
        return &slot;
    }
    return nullptr;
}

}  // namespace

TempFolder::TempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "morninghouse-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path_ = std::filesystem::absolute(templ);
    slot_ = enter(path_.string());
}

TempFolder::~TempFolder() {
    if (slot_) static_cast<Slot*>(slot_)->used.store(false, std::memory_order_release);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace plat
