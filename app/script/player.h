// Plays a script against a running game. The player never runs a frame
// itself: advance() runs commands until one needs a frame or a restart and
// hands that to the caller, the backend's driver, which then calls advance()
// again. So one player drives the headless loop and a window's frame hook alike.
//
// Messages, one line each:
//   FILE:LINE: failed: COMMAND: found VALUE            a check that does not hold
//   FILE:LINE: failed: COMMAND: still VALUE after N frames   an until that timed out
//   FILE:LINE: error: COMMAND: WHY                     a command that cannot run
//   N passed, N failed                                 the summary, at the end
// A failed check lets the script go on; a timed-out until or an error stops
// it. Every check and every until counts once; an error counts as a failure.
// A finger is on the screen or not: press and tap need it up; release, move,
// moveto and releaseat need it down; every point must lie on the screen, and
// a clip is aimed at on its part that is on the screen (see script.h).
// expect-visible holds when the clip and everything above it are visible and
// on the stage (alpha does not count); expect-sound looks at the plays since
// the last command that ran frames or sent input.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "app/script/host.h"
#include "app/script/script.h"

namespace script {

// What an error says of an exception the game threw.
std::string gameFailure(const std::exception& e);

class Player {
public:
    enum class Step { Frame, Restart, Done };

    Player(Script script, Host& host, std::ostream& out);

    // Runs commands up to the next frame or restart the script asks for.
    Step advance();
    // The run broke off in the driver (the game threw in a frame or a
    // restart, the window closed): an error of the command under way, which
    // says why; the script stops.
    void abort(const std::string& why);
    // Every command has run, or the script stopped.
    bool ended() const;
    // Prints the summary line (once) and gives the process exit code.
    int finish();

    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    // A command that spans frames: `frames N` or `until`.
    struct Pending {
        const Command* command;
        long long framesRun = 0;
    };

    std::optional<Step> run(const Command& c);
    std::optional<Step> resume();
    Step nextFrame(Pending& p);
    void check(const Command& c, bool ok, const std::string& found);
    void error(const Command& c, const std::string& why);
    void report(const Command& c, const char* kind, const std::string& detail);
    void beginInput();
    void stop() { stopped_ = true; }

    Script script_;
    Host& host_;
    std::ostream& out_;
    std::size_t next_ = 0;
    const Command* last_ = nullptr;  // the command that ran last
    std::optional<Pending> pending_;
    bool stopped_ = false;
    bool finished_ = false;
    int passed_ = 0;
    int failed_ = 0;

    friend class Commands;
};

}  // namespace script
