// One game per store folder: a lock on the file "morninghouse.lock" in the
// folder, held by this process while any FolderLock on the folder lives.
// Locks of one process never stand in each other's way; another process's
// lock on the same folder does.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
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
    // process holds it. A folder where the lock file cannot be made (one
    // that cannot be written) is not locked: nothing can be saved there.
    explicit FolderLock(const std::filesystem::path& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return file_.has_value(); }

    static constexpr const char* kFileName = "morninghouse.lock";

private:
    std::optional<std::pair<unsigned long long, unsigned long long>> file_;  // device, inode
};

}  // namespace plat::store
