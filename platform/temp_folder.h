// A fresh temporary folder, removed with its contents at the end, and also
// when SIGINT, SIGTERM or SIGHUP ends the process (unless the signal is
// ignored).
#pragma once

#include <filesystem>

namespace plat {

class TempFolder {
public:
    TempFolder();  // throws std::system_error when none can be made
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    void* slot_ = nullptr;  // its entry for the signal handler
};

}  // namespace plat
