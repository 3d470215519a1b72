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
#include <set>
#include <string>
#include <variant>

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
// played from each step.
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
        if (taken.insert(p.origin).second) starts.push_back({p.origin, p.file, about});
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
