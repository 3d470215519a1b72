/*
 * Starts one opener process per address and remembers its pid and address until it has ended.
 * Exits are collected at each open() and on destruction, so a failure is reported only when reap()
 * next runs.
 */
#include "platform/desktop/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace plat::desktop {

SpawnBrowser::SpawnBrowser(std::string program) : program_(std::move(program)) {}

// Children still running then are handed to init when the game's process ends.
SpawnBrowser::~SpawnBrowser() { reap(); }

void SpawnBrowser::open(const std::string& url) {
    reap();
    // posix_spawnp finds the end of the arguments by the nullptr; the const_cast only satisfies
    // its char* type.
    std::vector<char*> argv = {program_.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error == 0) {
        children_.push_back({pid, url});
        return;
    }
    std::fprintf(stderr, "Cannot open the web page %s: %s cannot start (%s)\n", url.c_str(),
                 program_.c_str(), std::strerror(error));
}

void SpawnBrowser::reap() {
    std::erase_if(children_, [this](const Opener& child) {
        int status = 0;
        const pid_t ended = waitpid(child.pid, &status, WNOHANG);
        // Zero means the child is still running, so its entry stays. If waitpid fails, the entry
        // goes without a message, as there is no status to read.
        if (ended == 0) return false;
        // The opener says by its exit status whether it found a browser.
        if (ended == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            if (WIFEXITED(status))
                std::fprintf(stderr, "Cannot open the web page %s: %s failed (exit status %d)\n",
                             child.url.c_str(), program_.c_str(), WEXITSTATUS(status));
            else
                std::fprintf(stderr, "Cannot open the web page %s: %s was stopped\n",
                             child.url.c_str(), program_.c_str());
        }
        return true;
    });
}

}  // namespace plat::desktop
