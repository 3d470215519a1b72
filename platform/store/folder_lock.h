// One game per store folder: a lock on the file "morninghouse.lock" in the
// folder, held by this process while any FolderLock on the folder lives.
// Locks of one process never stand in each other's way; another process's
// lock on the same folder does. On a file system without locks the lock
// file is only held open.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace plat::store {

// Another process holds the folder.
class StoreInUse : public std::runtime_error {
public:
    explicit StoreInUse(const std::filesystem::path& dir);
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

class FolderLock {
public:
    // Creates the folder when it is missing. Throws StoreInUse when another
    // process holds it. A lock file that cannot be made or opened for
    // writing (a folder that cannot be written, a folder or another user's
    // read-only file of that name) leaves the folder unlocked: error() says
    // why, and nothing may be saved there.
    explicit FolderLock(const std::filesystem::path& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return file_.has_value(); }
    // Held, and the lock file in the folder is still the one held: not
    // removed with its folder, moved or replaced since.
    bool current() const;
    // Why it is not held; empty when it is.
    const std::string& error() const { return error_; }

    static constexpr const char* kFileName = "morninghouse.lock";

private:
    std::filesystem::path dir_;
    std::optional<std::pair<unsigned long long, unsigned long long>> file_;  // device, inode
    std::string error_;
};

}  // namespace plat::store
