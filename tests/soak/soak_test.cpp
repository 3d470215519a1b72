// Random play from a fresh store and from the saved records of every scene
// that the walkthrough scripts reach. Every registered scene gets a fair
// share of the frames: the fresh start and the records of rooms not built
// yet play their frames once; the rest of the budget goes in chunks, each to
// the scene with the fewest frames so far, through a start saved in it,
// launched anew and taken into its scene whenever its last run has left it.
// Sized for CI; the environment makes it longer or replays one run:
//   MH_SOAK_FRAMES  frames per start (default 1500); the budget is that many for each start
//   MH_SOAK_SEED    the seed of the random input and of the game (default 1)
//   MH_SOAK_START   only the start of this name ("fresh", "bedroom.script@12"), or
//                   one run of it ("bedroom.script@12#3") for MH_SOAK_FRAMES frames
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "common/headless_game.h"
#include "resume/save_points.h"
#include "soak/soak_driver.h"

namespace {

constexpr long long kDefaultFrames = 1500;
constexpr long long kChunk = 150;  // frames a scheduled run plays at a time

const plat::Library& library() { return testgame::gameLibrary(); }

unsigned long long envNumber(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end) ADD_FAILURE() << name << " is not a number: " << text;
    return *end ? fallback : v;
}

std::string onlyStart() {
    const char* only = std::getenv("MH_SOAK_START");
    return only ? only : "";
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        harness::preferMemoryTempFolders();
        soak::installCrashNote();
    }
};

bool registered(int code) {
    const auto& codes = testgame::registeredCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Whether a key is a puzzle's solved or a room's done flag.
bool isProgressFlag(const game::StaatKey& key) {
    const std::string name = key.name;
    const auto endsWith = [&](const std::string& tail) {
        return name.size() > tail.size() &&
               name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return std::holds_alternative<bool>(key.def) && (endsWith("solved") || endsWith("done"));
}

// The first and the last record that the scripts saved in each scene, and
// the first record in which each solved or done flag is set: a room whose
// close-up views open one after the other (the kitchen's cupboards) is
// played from each step. The records of registered scenes are taken into
// their scene.
std::vector<soak::Start> savedStarts() {
    std::vector<harness::ScriptRun> runs;
    for (const auto& file : harness::walkthroughScripts())
        runs.push_back(harness::playScript(library(), file));
    const std::vector<harness::SavePoint> points = harness::distinctSavePoints(runs);
    std::map<int, std::vector<const harness::SavePoint*>> byCode;
    for (const harness::SavePoint& p : points) byCode[p.kamer()].push_back(&p);
    std::vector<soak::Start> starts;
    std::set<std::string> taken;
    const auto add = [&](const harness::SavePoint& p, const std::string& about) {
        const int scene = registered(p.kamer()) ? p.kamer() : 0;
        if (taken.insert(p.origin).second) starts.push_back({p.origin, p.file, about, scene});
    };
    for (const auto& [code, saved] : byCode) {
        const std::string about = "a record saved in kamer " + std::to_string(code);
        add(*saved.front(), about);
        add(*saved.back(), about);
    }
    const auto& keys = game::staatKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!isProgressFlag(keys[k])) continue;
        for (const harness::SavePoint& p : points) {
            if (p.value(k) != plat::Value(true)) continue;
            add(p, "the first record with " + std::string(keys[k].name) + " set");
            break;
        }
    }
    return starts;
}

// A start's runs, one after another.
struct Runs {
    soak::Start start{};
    int launches = 0;
    std::unique_ptr<soak::Driver> driver{};
    std::string name{};      // the current run's: the start's, with "#<launch>" for a scene's
    soak::Coverage ended{};  // of the runs before the current one
    bool failed = false;

    // Of every run, the current one as far as it has played.
    soak::Coverage coverage() const {
        soak::Coverage all = ended;
        if (driver) all.add(driver->coverage());
        return all;
    }
};

class Soaker {
public:
    explicit Soaker(uint64_t seed) : seed_(seed) {}

    // Plays `frames` more frames of the start's current run, a new one
    // first when asked; a failure is reported and ends the start.
    void play(Runs& runs, long long frames, bool newRun) {
        if (newRun || !runs.driver) {
            if (runs.driver) runs.ended.add(runs.driver->coverage());
            soak::Start start = runs.start;
            if (start.scene != 0) start.name += "#" + std::to_string(++runs.launches);
            runs.driver = std::make_unique<soak::Driver>(library(), start, seed_);
            runs.name = start.name;
        }
        try {
            runs.driver->run(frames);
        } catch (const soak::Failure& f) {
            const std::string& name = runs.name;
            ADD_FAILURE() << "start " << name << ", seed " << seed_ << ", frame " << f.frame
                          << ", during \"" << f.action << "\": " << f.what()
                          << "\nreplay: MH_SOAK_SEED=" << seed_ << " MH_SOAK_START='" << name
                          << "' MH_SOAK_FRAMES=" << f.frame + 1;
            runs.failed = true;
        }
        total_ = soak::Coverage{};
    }

    // The frames of every start so far.
    const soak::Coverage& total(const std::vector<Runs>& all) {
        if (total_.frames() == 0)
            for (const Runs& r : all) total_.add(r.coverage());
        return total_;
    }

private:
    uint64_t seed_;
    soak::Coverage total_;
};

// "kamer 1 12.5%, ..., kamer 4 (a stand-in) 0.3%".
std::string shares(const soak::Coverage& total) {
    std::string out;
    const double all = static_cast<double>(std::max(1LL, total.sceneTotal()));
    for (const auto& [code, n] : total.sceneFrames) {
        char share[32];
        std::snprintf(share, sizeof share, "%.1f%%", 100.0 * static_cast<double>(n) / all);
        out += (out.empty() ? "" : ", ") + ("kamer " + std::to_string(code)) +
               (registered(code) ? " " : " (a stand-in) ") + share;
    }
    return out;
}

// Plays the starts, the scheduled ones for the fair share; the coverage of all.
soak::Coverage soakFrom(const std::vector<soak::Start>& starts) {
    const long long frames = static_cast<long long>(envNumber("MH_SOAK_FRAMES", kDefaultFrames));
    const uint64_t seed = envNumber("MH_SOAK_SEED", 1);
    const std::string only = onlyStart();
    Soaker soaker(seed);
    std::vector<Runs> all;
    for (const soak::Start& start : starts) {
        const std::string base = only.substr(0, only.find('#'));
        if (only.empty() || start.name == base) all.push_back({.start = start});
    }
    if (all.empty()) {
        std::cout << "soak: no start here by the name in MH_SOAK_START\n";
        return {};
    }
    if (only.find('#') != std::string::npos) {  // one run, replayed alone
        Runs& runs = all.front();
        soak::Start start = runs.start;
        start.name = only;
        soak::Driver driver(library(), start, seed);
        try {
            driver.run(frames);
        } catch (const soak::Failure& f) {
            ADD_FAILURE() << "start " << only << ", seed " << seed << ", frame " << f.frame
                          << ", during \"" << f.action << "\": " << f.what();
        }
        std::cout << "soak " << only << ": " << driver.coverage().summary() << '\n';
        return driver.coverage();
    }

    const long long budget = frames * static_cast<long long>(all.size());
    for (Runs& runs : all)
        if (runs.start.scene == 0) soaker.play(runs, frames, false);
    std::map<int, std::size_t> turn;  // by scene: the start of it that plays next
    for (;;) {
        const soak::Coverage& total = soaker.total(all);
        if (total.frames() >= budget) break;
        // The scene with the fewest frames among those with a start to play.
        int scene = 0;
        long long fewest = 0;
        for (const Runs& runs : all) {
            if (runs.start.scene == 0 || runs.failed) continue;
            auto it = total.sceneFrames.find(runs.start.scene);
            const long long n = it == total.sceneFrames.end() ? 0 : it->second;
            if (scene == 0 || n < fewest) {
                scene = runs.start.scene;
                fewest = n;
            }
        }
        if (scene == 0) break;
        std::vector<Runs*> ofScene;
        for (Runs& runs : all)
            if (runs.start.scene == scene && !runs.failed) ofScene.push_back(&runs);
        Runs& runs = *ofScene[turn[scene]++ % ofScene.size()];
        soaker.play(runs, kChunk, !runs.driver || runs.driver->scene() != scene);
    }

    for (const Runs& runs : all) {
        std::cout << "soak " << runs.start.name << ", from " << runs.start.about;
        if (runs.launches > 0) std::cout << " (" << runs.launches << " runs)";
        std::cout << ": " << runs.coverage().summary() << '\n';
    }
    const soak::Coverage total = soaker.total(all);
    std::cout << "soak, all starts: " << total.summary() << '\n';
    std::cout << "soak, share of the scene frames: " << shares(total) << '\n';
    return total;
}

TEST_F(Soak, RandomPlayFromAFreshStoreKeepsTheInvariants) {
    soakFrom({{"fresh", "", "a fresh store", 0}});
}

TEST_F(Soak, RandomPlayFromEverySavedSceneKeepsTheInvariantsAndCoversEachFairly) {
    const std::vector<soak::Start> starts = savedStarts();
    ASSERT_FALSE(starts.empty()) << "the walkthrough scripts saved nothing";
    const soak::Coverage total = soakFrom(starts);
    if (!onlyStart().empty()) return;
    // Each registered scene with a record to start from gets at least half
    // of an even share.
    const auto& scenes = testgame::registeredCodes();
    const double even = static_cast<double>(total.sceneTotal()) / static_cast<double>(scenes.size());
    for (int code : scenes) {
        const bool started = std::any_of(starts.begin(), starts.end(),
                                         [&](const soak::Start& s) { return s.scene == code; });
        auto it = total.sceneFrames.find(code);
        const long long n = it == total.sceneFrames.end() ? 0 : it->second;
        if (started)
            EXPECT_GE(static_cast<double>(n), even / 2) << "kamer " << code << " got " << n << " frames";
        else
            std::cout << "soak: no record saved in kamer " << code << " to start from\n";
    }
}

}  // namespace
