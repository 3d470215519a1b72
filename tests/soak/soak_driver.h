// Seeded random play of the game on the headless backend: frames, presses
// and releases on random points and on random visible clips, holds, drags,
// swipes, the back key (an exit becomes a restart on the same store),
// deactivation, the config screen, now and then an erase or a kill of the
// app. After every frame and every input the invariants (invariants.h) are
// checked. The same library, start and seed play the same game.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/script/headless_host.h"
#include "platform/temp_folder.h"
#include "soak/invariants.h"

namespace soak {

// Where a run begins: a fresh store, or a saved record's store file.
struct Start {
    std::string name;   // "fresh" or the save point's origin, "bedroom.script@12"
    std::string file;   // the store file's bytes; empty: a fresh store
    std::string about;  // "a fresh store", "a record saved in kamer 3"
    // The scene the run is taken into from its launch, through Play and, for
    // a close-up view, straight into the view as its room's hotspot would;
    // 0: the run begins at the launch.
    int scene = 0;
};

// A broken invariant or an exception of the game.
class Failure : public std::runtime_error {
public:
    Failure(long long atFrame, const std::string& during, const std::string& what)
        : std::runtime_error(what), frame(atFrame), action(during) {}
    long long frame;     // frames run before it, over all restarts
    std::string action;  // the random input under way
};

// Where the run went.
struct Coverage {
    long long startupFrames = 0, titleFrames = 0;
    std::map<int, long long> sceneFrames;  // by kamer
    std::map<int, int> sceneEntries;       // new scene clips, by kamer
    int restarts = 0, erases = 0, configOpenings = 0;

    void add(const Coverage& other);
    std::string summary() const;
    long long frames() const;       // every frame run
    long long sceneTotal() const;   // the frames in scenes
};

class Driver {
public:
    // The random input of each start is a stream of its own, drawn from the
    // seed and the start's name.
    Driver(const plat::Library& library, Start start, uint64_t seed);

    // Plays random input until `frames` more frames have run; throws
    // Failure. An input under way at the limit plays to its end, so runs of
    // n and then m frames play what one run of n + m would.
    void run(long long frames);
    const Coverage& coverage() const { return coverage_; }
    // The room code of the scene on the screen; 0 on the start-up wait and the title.
    int scene();

private:
    struct Action {
        double weight;
        const char* name;
        void (Driver::*play)();
    };
    static const Action kActions[];

    // The actions.
    void wait();
    void tapHandler();
    void tapClip();
    void tapPoint();
    void hold();
    void drag();
    void swipe();
    void backKey();
    void pause();
    void openConfig();
    void erase();
    void kill();

    void launch();
    void enterScene();

    // Input and frames, each followed by the check.
    void frames(int n);
    void tap(plat::Point at);
    void down(plat::Point at);
    void moveTo(plat::Point at);
    void up(plat::Point at);
    void check();
    void restart();
    // Counts what the last input or frame led to.
    void observe();

    // Random choices.
    int uniform(int lo, int hi);
    bool chance(double p);
    plat::Point randomPoint();
    plat::Point near(plat::Point p, double reach);
    // The centre of a random visible clip on the screen; with `pressable`
    // one whose press handler a tap there reaches. None when there is none.
    std::optional<plat::Point> randomClip(bool pressable);
    bool reachable(const plat::DisplayObject& obj, plat::Point at);
    std::optional<plat::Point> centreOf(const plat::ClipPtr& root, const std::string& path);
    plat::Point target();  // a clip with a press handler, else any point

    game::Main& game() { return host_->game(); }
    plat::Runtime& rt() { return host_->runtime(); }

    const plat::Library& library_;
    const Start start_;
    const uint64_t seed_;
    plat::TempFolder store_;
    std::optional<script::HeadlessHost> host_;
    std::mt19937_64 rng_;
    long long frame_ = 0, limit_ = 0;
    const char* action_ = "start-up";
    Coverage coverage_;
    harness::Phase phase_ = harness::Phase::Startup;
    std::weak_ptr<plat::Clip> scene_, config_;  // the last ones counted
};

// Notes the run under way so that a crash (a signal, a sanitizer report)
// prints the start, the seed and the frame before the process dies.
void installCrashNote();

}  // namespace soak
