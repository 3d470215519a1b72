// The kitchen's scripted path (tests/scripts/paths/kitchen.path), played from
// a record saved as the cup dials' solve leaves it, so that it runs before a
// walkthrough reaches it through the close-up views.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "app/script/script.h"
#include "common/headless_game.h"

namespace kitchentest {
namespace {

TEST(KitchenPath, PlaysFromTheCupDialsSolveToTheSecondHall) {
    script::HeadlessHost host(testgame::gameLibrary(), testgame::options({}));
    game::Main& saved = host.game();
    saved.kamer = 5;
    // The path visits the stair hall, whose kitchen door is open.
    saved.trapvloer1solved = saved.trapvloer2solved = saved.trapvloer3solved = true;
    saved.kaderkeukensolved = saved.keukenkast1solved = saved.keukenkast2solved = true;
    saved.keukenkast3solved = saved.keukenlade1open = true;
    saved.saveStaat();
    host.restart();

    // Into the kitchen, then to cupboard 3's view, where the solve leaves it.
    const std::string text = R"(
frames 90
tap sceneScherm
until fadeisthere == false max 40
tap sceneScherm.button_play
until intitelscherm == false max 60
until fadeisthere == false max 20
tap sceneScherm.button_kast1
frames 40
tap sceneScherm.button_kast3
frames 40
include paths/kitchen.path
expect kamer == 6
)";
    const std::filesystem::path file = std::filesystem::path(MH_TEST_DIR) / "scripts" / "kitchen";
    script::Script s = script::parseScript(text, file);
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    std::ostringstream out;
    script::Player player(std::move(s), host, out);
    const int code = script::playHeadless(player, host);
    EXPECT_EQ(code, 0) << out.str();
    EXPECT_EQ(player.failed(), 0) << out.str();
    EXPECT_GT(player.passed(), 60) << out.str();  // the path ran whole
}

}  // namespace
}  // namespace kitchentest
