// Scripted play of the second hall and the living room from the record that
// the kitchen's open door leaves: the rooms' paths through the game and a
// visit of each, through the real hit-testing, with their restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "app/script/script.h"
#include "common/headless_game.h"
#include "platform/store/sqlite_store.h"
#include "platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using Record = std::vector<std::pair<std::string, plat::Value>>;

// The second hall as the kitchen's door leaves it: entered, nothing of it done.
const Record kFromTheKitchen = {{"kamer", game::Int{6}}, {"keukensolved", true}};

struct Outcome {
    int exitCode;
    std::string output;
};

// Launches the game on a store holding `record`, then plays the lines of
// `script` (included files relative to tests/living).
Outcome play(const Record& record, const std::string& script) {
    plat::TempFolder folder;
    {
        plat::store::SqliteStoreProvider stores(folder.path());
        auto store = stores.open("tqstaat25");
        for (const auto& [key, value] : record) store->set(key, value);
        store->close();
    }
    plat::headless::Options options;
    options.storeDir = folder.path();
    script::HeadlessHost host(testgame::gameLibrary(), options);
    const fs::path here = fs::path(MH_TEST_DIR) / "living" / "visits" / "run.script";
    script::Script parsed = script::parseScript(script, here);
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    std::ostringstream out;
    script::Player player(std::move(parsed), host, out);
    const int code = script::playHeadless(player, host);
    return {code, out.str()};
}

TEST(Paths, TheSecondHallsPathLeadsIntoTheLivingRoomsFirstEntry) {
    const Outcome run = play(kFromTheKitchen,
                             "include launch.play\n"
                             "include ../../scripts/paths/hall2.path\n"
                             "include ../../scripts/paths/living.path\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" 0 failed"), std::string::npos) << run.output;
}

TEST(Paths, AVisitOfTheSecondHallWithItsRestarts) {
    const Outcome run = play(kFromTheKitchen, "include launch.play\ninclude hall2.play\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" 0 failed"), std::string::npos) << run.output;
}

TEST(Paths, AVisitOfTheLivingRoomWithItsRestart) {
    const Outcome run = play(kFromTheKitchen,
                             "include launch.play\n"
                             "include ../../scripts/paths/hall2.path\n"
                             "include living.play\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" 0 failed"), std::string::npos) << run.output;
}

}  // namespace
