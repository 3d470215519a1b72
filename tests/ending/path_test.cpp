// The end's scripted paths (tests/scripts/paths/ending*.path), played from a
// record as the front door's light fade leaves it (`uitgespeeld` saved with
// `kamer` 8), the end scene entered as that fade enters it, so that they run
// before a walkthrough reaches the front door.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/script/headless_host.h"
#include "app/script/player.h"
#include "app/script/script.h"
#include "common/headless_game.h"
#include "shell/main.h"
#include "shell/mechanics/scene_clip.h"

namespace {

// Plays `text` on the host; its includes are read beside the scripts.
void play(script::HeadlessHost& host, const std::string& text, int atLeast) {
    const std::filesystem::path file = std::filesystem::path(MH_TEST_DIR) / "scripts" / "ending";
    script::Script s = script::parseScript(text, file);
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    std::ostringstream out;
    script::Player player(std::move(s), host, out);
    EXPECT_EQ(script::playHeadless(player, host), 0) << out.str();
    EXPECT_EQ(player.failed(), 0) << out.str();
    EXPECT_GT(player.passed(), atLeast) << out.str();  // the path ran whole
}

TEST(EndingPath, PlaysFromTheEndFadeToThePatternMakerAndAfterARestartFromTheTitle) {
    script::HeadlessHost host(testgame::gameLibrary(), testgame::options({}));
    game::Main& saved = host.game();
    saved.kamer = 8;
    saved.uitgespeeld = true;
    saved.saveStaat();
    host.restart();
    play(host, R"(
frames 90
tap sceneScherm
until fadeisthere == false max 60
tap sceneScherm.button_play
until intitelscherm == false max 60
)", 0);
    // Where the third hall's end fade ends: its scene gone, the end entered.
    game::Main& m = host.game();
    game::takeDownScene(m, m.currentScene().handlers());
    m.enterScene(9);
    play(host, "include paths/ending.path\nrestart\ninclude paths/ending_title.path\n", 45);
}

}  // namespace
