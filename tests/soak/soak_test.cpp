// Random play from a fresh store and from the saved records of every scene
// that the walkthrough scripts reach. Sized for CI; the environment makes it
// longer or replays one run:
//   MH_SOAK_FRAMES  frames per start (default 1500)
//   MH_SOAK_SEED    the seed of the random input and of the game (default 1)
//   MH_SOAK_START   only the start of this name ("fresh", "bedroom.script@12")
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "resume/save_points.h"
#include "soak/soak_driver.h"

namespace {

constexpr long long kDefaultFrames = 1500;

const plat::Library& library() {
    static const plat::Library lib = plat::Library::loadDirectory(MH_ASSET_DIR);
    return lib;
}

unsigned long long envNumber(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end) ADD_FAILURE() << name << " is not a number: " << text;
    return *end ? fallback : v;
}

bool selected(const soak::Start& start) {
    const char* only = std::getenv("MH_SOAK_START");
    return !only || !*only || start.name == only;
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        harness::preferMemoryTempFolders();
        soak::installCrashNote();
    }
};

// The first and the last record that the scripts saved in each scene.
std::vector<soak::Start> savedStarts() {
    std::vector<harness::ScriptRun> runs;
    for (const auto& file : harness::walkthroughScripts())
        runs.push_back(harness::playScript(library(), file));
    std::map<int, std::vector<harness::SavePoint>> byCode;
    for (harness::SavePoint& p : harness::distinctSavePoints(runs))
        byCode[p.kamer()].push_back(std::move(p));
    std::vector<soak::Start> starts;
    for (const auto& [code, points] : byCode) {
        const std::string about = "a record saved in kamer " + std::to_string(code);
        starts.push_back({points.front().origin, points.front().file, about});
        if (points.size() > 1) starts.push_back({points.back().origin, points.back().file, about});
    }
    return starts;
}

void soakFrom(const std::vector<soak::Start>& starts) {
    const long long frames = static_cast<long long>(envNumber("MH_SOAK_FRAMES", kDefaultFrames));
    const uint64_t seed = envNumber("MH_SOAK_SEED", 1);
    soak::Coverage total;
    int played = 0;
    for (const soak::Start& start : starts) {
        if (!selected(start)) continue;
        ++played;
        soak::Driver driver(library(), start, seed);
        try {
            driver.run(frames);
        } catch (const soak::Failure& f) {
            ADD_FAILURE() << "start " << start.name << ", seed " << seed << ", frame " << f.frame
                          << ", during \"" << f.action << "\": " << f.what()
                          << "\nreplay: MH_SOAK_SEED=" << seed << " MH_SOAK_START='" << start.name
                          << "' MH_SOAK_FRAMES=" << f.frame + 1;
        }
        std::cout << "soak " << start.name << ", from " << start.about << ": "
                  << driver.coverage().summary() << '\n';
        total.add(driver.coverage());
    }
    if (played == 0) std::cout << "soak: no start here by the name in MH_SOAK_START\n";
    std::cout << "soak, all starts: " << total.summary() << '\n';
}

TEST_F(Soak, RandomPlayFromAFreshStoreKeepsTheInvariants) {
    soakFrom({{"fresh", "", "a fresh store"}});
}

TEST_F(Soak, RandomPlayFromEverySavedSceneKeepsTheInvariants) {
    const std::vector<soak::Start> starts = savedStarts();
    ASSERT_FALSE(starts.empty()) << "the walkthrough scripts saved nothing";
    soakFrom(starts);
}

}  // namespace
