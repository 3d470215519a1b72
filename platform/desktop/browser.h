// Opens web addresses in the desktop's browser by starting `xdg-open` with
// the address as its one argument (no shell). Failures are ignored.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services.h"

namespace plat::desktop {

class SpawnBrowser : public Browser {
public:
    explicit SpawnBrowser(std::string program = "xdg-open");
    ~SpawnBrowser() override;
    void open(const std::string& url) override;
    // Collects the opener processes that have ended; never waits.
    void reap();
    std::size_t running() const { return children_.size(); }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace plat::desktop
