#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace plat::store {

namespace {

// The lock files this process holds, by device and inode. A POSIX lock
// belongs to the process and goes with the first close of any descriptor
// of its file, so every descriptor stays open until the last FolderLock of
// the file goes.
struct Held {
    std::vector<int> fds;
    int count = 0;
};
using FileKey = std::pair<unsigned long long, unsigned long long>;

std::mutex registryMutex;
std::map<FileKey, Held>& registry() {
    static std::map<FileKey, Held> held;
    return held;
}

}  // namespace

StoreInUse::StoreInUse(const fs::path& dir)
    : std::runtime_error("the saved game in " + dir.string() +
                         " is in use by another copy of the game"),
      dir_(dir) {}

FolderLock::FolderLock(const fs::path& dir) : dir_(dir) {
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    const fs::path path = dir / kFileName;
    struct stat st {};
    const bool existed = ::lstat(path.c_str(), &st) == 0;
    // Non-blocking: a named pipe of that name must not hold the start.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int error = errno;
        error_ = "the lock file " + path.string() +
                 (existed ? " cannot be opened for writing (" : " cannot be made (") +
                 std::strerror(error) + ")";
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "the lock file " + path.string() + " is not a regular file";
        ::close(fd);
        return;
    }
    const FileKey key{st.st_dev, st.st_ino};
    std::lock_guard lock(registryMutex);
    auto it = registry().find(key);
    if (it == registry().end()) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &whole) != 0) {
            const int error = errno;
            if (error == EACCES || error == EAGAIN) {
                ::close(fd);
                throw StoreInUse(dir);
            }
            // A file system without locks: the file held open all the same.
        }
        it = registry().emplace(key, Held{}).first;
    }
    it->second.fds.push_back(fd);
    ++it->second.count;
    file_ = key;
}

bool FolderLock::current() const {
    struct stat st {};
    return file_ && ::stat((dir_ / kFileName).c_str(), &st) == 0 &&
           FileKey{st.st_dev, st.st_ino} == *file_;
}

FolderLock::~FolderLock() {
    if (!file_) return;
    std::lock_guard lock(registryMutex);
    auto it = registry().find(*file_);
    if (it == registry().end() || --it->second.count > 0) return;
    for (int fd : it->second.fds) ::close(fd);
    registry().erase(it);
}

}  // namespace plat::store
