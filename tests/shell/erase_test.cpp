// The erase: the scene beneath torn down, the record reset but for the two
// settings, and the restart at the wait with the short splash.
#include "shell_fixture.h"

namespace shelltest {
namespace {

class EraseTest : public ShellTest {
protected:
    void erase() {
        ASSERT_NO_FATAL_FAILURE(openConfig());
        tap(game().configScherm, "button_erase");
        tap(game().configScherm, "button_yes");
    }
};

TEST_F(EraseTest, OverTheTitleTearsTheTitleDownWhateverKamerHolds) {
    launch({}, {{5}});
    game().kamer = 5;
    game().uitgespeeld = true;
    game().musicon = false;
    game().saveStaat();
    restart();
    game().meerhints1 = 1;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    clearAudio();
    ASSERT_NO_FATAL_FAILURE(erase());
    EXPECT_TRUE(room(0).log.empty());
    EXPECT_TRUE(stoppedAll());
    EXPECT_FALSE(game().configScherm);
    EXPECT_FALSE(game().sceneScherm);
    EXPECT_EQ(rt().frameHandlerKeys(), std::vector<plat::HandlerKey>{"PauzekeChecker"});
    EXPECT_EQ(game().backstatus, 0);
    EXPECT_TRUE(game().intitelscherm);
    EXPECT_TRUE(game().intitelschermvoorsound);
    EXPECT_TRUE(game().fromGame);
    EXPECT_EQ(game().kamer, 1);
    EXPECT_FALSE(game().uitgespeeld);
    EXPECT_FALSE(game().musicon) << "the settings survive";
    EXPECT_EQ(game().meerhints1, 1) << "so do the hint counters";
    EXPECT_EQ(stored("kamer"), plat::Value(1));
    EXPECT_EQ(stored("musicon"), plat::Value(false));

    // the new splash one frame after the title, the old title's checker gone
    frames(31);
    ASSERT_TRUE(game().sceneScherm->onStage());
    frames(10);
    tap(game().sceneScherm, "");
    frames(35);  // the title fades in by 0.025 and goes below 0.1 on the 36th frame
    EXPECT_FALSE(game().sceneScherm->need("playbal").visible());
    frames(1);
    EXPECT_TRUE(game().sceneScherm->need("playbal").visible());
    EXPECT_FALSE(game().sceneScherm->need("patternsbal").visible());
}

TEST_F(EraseTest, InAViewTearsDownThatSceneOnly) {
    launch({}, {{3, 303}});
    game().kamer = 303;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    game().kamer = 303;  // as the view would set it
    ASSERT_NO_FATAL_FAILURE(erase());
    EXPECT_EQ(room(0).log, (std::vector<std::string>{"enter 3", "tearDown 303"}));
    EXPECT_FALSE(game().sceneScherm);
    EXPECT_FALSE(game().spr_buttonhint);
    EXPECT_FALSE(game().spr_buttonconfig);
    EXPECT_FALSE(game().fadescherm);
    EXPECT_TRUE(room(0).handlers().empty());
    EXPECT_EQ(rt().frameHandlerKeys(), std::vector<plat::HandlerKey>{"PauzekeChecker"});
    // the next Play opens the bedroom's first entry
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    EXPECT_EQ(game().kamer, 1);
}

// The units' working fields go back to their start values at launch and at
// every erase, the units not current as well as the current one.
TEST_F(EraseTest, ResetsTheWorkingFieldsOfEveryUnit) {
    launch({}, {{3, 303}, {5, 501}, {7}});
    EXPECT_EQ(room(0).resets, 1);
    EXPECT_EQ(room(1).resets, 1);
    game().kamer = 5;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    ASSERT_NO_FATAL_FAILURE(erase());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(room(i).resets, 2) << "room " << i;
    EXPECT_EQ(room(1).log.back(), "tearDown 5");
}

TEST_F(EraseTest, TakesTheEndSceneOverlaysWithIt) {
    launch({}, {{8, 9, 10}});
    game().kamer = 8;
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(playFromTitle());
    game().kamer = 9;
    game().fadescherm2 = rt().createRect(0xDDFFFF, 10, 10);
    rt().stage().addChild(game().fadescherm2);
    game().fadeisthere2 = true;
    const plat::RectPtr light = game().fadescherm2;
    ASSERT_NO_FATAL_FAILURE(erase());
    EXPECT_FALSE(light->onStage());
    EXPECT_FALSE(game().fadescherm2);
    EXPECT_FALSE(game().fadeisthere2);
}

}  // namespace
}  // namespace shelltest
