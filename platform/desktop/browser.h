// Opens web addresses in the desktop's browser by starting `xdg-open` with
// the address as its one argument (no shell). The game goes on whatever
// happens; an address that could not be opened (no opener, or one that
// failed) is named in one line on stderr.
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
    struct Opener {
        pid_t pid;
        std::string url;
    };
    std::string program_;
    std::vector<Opener> children_;
};

}  // namespace plat::desktop
