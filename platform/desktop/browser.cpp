#include "platform/desktop/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace plat::desktop {

SpawnBrowser::SpawnBrowser(std::string program) : program_(std::move(program)) {}

// Children still running then are handed to init when the game's process ends.
SpawnBrowser::~SpawnBrowser() { reap(); }

void SpawnBrowser::open(const std::string& url) {
    reap();
    std::vector<char*> argv = {program_.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
        children_.push_back(pid);
}

void SpawnBrowser::reap() {
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace plat::desktop
